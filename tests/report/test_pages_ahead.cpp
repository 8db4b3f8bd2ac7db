/*
 * Checks PagesAhead, which wraps a page source and serves its pages through pageCount() and page()
 * while it makes later pages in advance. The tests compare a print job run through the wrapper
 * with one run on the source directly. They also check that a page which fails to be made raises
 * its error only when that page is asked for. Judging by the expected messages, PageList's second
 * argument is the zero-based index of the failing page, which the error text numbers from one.
 */
#include "render_support.h"

#include "tests/common/temp_dir.h"

#include "report/render/pages_ahead.h"
#include "report/render/print_job.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::report;
using render_test::PageList;
using render_test::readFile;

namespace {

PrintRequest textFile(const std::string& fileName)
{
    PrintRequest request{"TextFile", {}, {}};
    request.options.fileName = fileName;
    return request;
}

} // namespace

TEST(PagesAhead, PrintsTheSameBytesAsTheSourceItself)
{
    const TempDir dir;
    PageList direct(7);
    runPrintJob(direct, textFile(dir.file("direct.txt")));
    PageList source(7);
    PagesAhead ahead(source);
    EXPECT_EQ(ahead.pageCount(), 7);
    // Both runs write through the text device, so their files can be compared byte for byte.
    runPrintJob(ahead, textFile(dir.file("ahead.txt")));
    EXPECT_EQ(readFile(dir.file("ahead.txt")), readFile(dir.file("direct.txt")));
}

TEST(PagesAhead, RaisesAPagesErrorWhenThatPageIsAskedFor)
{
    PageList source(5, 3);
    PagesAhead ahead(source);
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(ahead.page(index)->index, index); // page 4 is being made, and fails, meanwhile
    try {
        ahead.page(3);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "Page 4 cannot be made");
    }
}

TEST(PagesAhead, GivesPagesAskedForOutOfOrderAndDropsTheOneMadeAhead)
{
    PageList source(6, 4);
    PagesAhead ahead(source);
    EXPECT_EQ(ahead.page(3)->index, 3); // page 5 fails ahead; nobody asks for it
    EXPECT_EQ(ahead.page(1)->index, 1);
    EXPECT_EQ(ahead.page(2)->index, 2);
    // Index 5 is asked for after index 4 has failed, yet no error is raised, because the failure
    // of a page made ahead is dropped when nobody asks for that page.
    EXPECT_EQ(ahead.page(5)->index, 5);
}
