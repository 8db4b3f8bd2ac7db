#include "report/report.h"

#include <cstdint>
#include <string_view>

using namespace kestrova::report;

// Any text either reads as a layout or is refused as "Invalid Template Format"; what reads must write and
// read back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TppReport report = readTemplateText(text);
        const std::string written = writeTemplateText(report);
        if (writeTemplateText(readTemplateText(written)) != written)
            __builtin_trap();
    } catch (const EInvalidTemplateError&) {
    }
    return 0;
}
