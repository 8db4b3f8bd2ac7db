#include "fuzz_file.h"
#include "slides/slides.h"

// Every record holds at most 11 ID characters with the check digits of exactly those characters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kestrova::QData table;
    kestrova::ImportIDFile(table, writeFuzzFile(data, size, "ids.txt"));
    for (std::size_t row = 0; row < table.recordCount(); ++row) {
        const auto& record = table.record(row);
        const auto id = record.get(kestrova::Field::ID);
        if (id.size() > 11 || record.get(kestrova::Field::CRC) != kestrova::CheckDigits(id))
            __builtin_trap();
    }
    if (table.state() != kestrova::DataSetState::Browse)
        __builtin_trap();
    return 0;
}
