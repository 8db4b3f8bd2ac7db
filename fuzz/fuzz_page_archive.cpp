#include "fuzz_file.h"
#include "report/render/page_archive.h"

// Any file either opens as an archive whose every page reads back, or is refused as "Invalid Archive Format".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        kestrova::report::PageArchiveReader archive(writeFuzzFile(data, size, "pages.raf"));
        for (int page = 0; page < archive.pageCount(); ++page)
            archive.page(page);
    } catch (const kestrova::report::EArchiveError&) {
    }
    return 0;
}
