#include "common/line_reader.h"
#include "fuzz_file.h"

#include <algorithm>

// No line may hold a line end or Ctrl+Z, and the lines never hold more bytes than the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kestrova::LineReader reader(writeFuzzFile(data, size, "lines.txt"));
    std::string line;
    std::size_t total = 0;
    while (reader.next(line)) {
        if (std::any_of(line.begin(), line.end(), [](char c) { return c == '\n' || c == 26; }))
            __builtin_trap();
        total += line.size();
    }
    if (total > size)
        __builtin_trap();
    return 0;
}
