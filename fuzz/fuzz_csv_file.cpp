#include "common/errors.h"
#include "fuzz_file.h"
#include "slides/slides.h"

// A CSV file either imports whole or stops with the list error; no other failure is allowed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    kestrova::QData table;
    try {
        kestrova::ImportSpecimenCSV(table, writeFuzzFile(data, size, "specimens.csv"));
    } catch (const kestrova::EListError&) {
        table.PostPendingEdit();
    }
    for (std::size_t row = 0; row < table.recordCount(); ++row)
        if (table.record(row).get(kestrova::Field::SPECIMENNO).size() > 20)
            __builtin_trap();
    return 0;
}
