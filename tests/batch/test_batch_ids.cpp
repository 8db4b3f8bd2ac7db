/*
 * Runs the batch `ids` command and compares its output byte for byte with what the library
 * produces in-process. windowTextList builds the same run with AppendIDRun and ExportTextList into
 * a temporary file and reads it back. refusalOf captures the message that utf8ToCp874 throws for a
 * start text. Each output line is an eleven-digit ID, three further digits and CRLF.
 */
#include "batch_process.h"

#include "common/cp874.h"
#include "common/errors.h"
#include "common/files.h"
#include "slides/slides.h"

#include <gtest/gtest.h>

namespace {

// The text list the window's Generate button gives for the same beginning typed in: AppendIDRun on the code
// page 874 text.
std::string windowTextList(std::string_view start, std::int32_t increment, std::int32_t count)
{
    kestrova::QData table;
    kestrova::AppendIDRun(table, kestrova::utf8ToCp874(start), increment, count);
    const std::string path = testing::TempDir() + "kestrova-window-ids.txt";
    kestrova::ExportTextList(table, path);
    return kestrova::readWholeFile(path);
}

std::string refusalOf(std::string_view start)
{
    try {
        kestrova::utf8ToCp874(start);
    } catch (const kestrova::ECodePageError& error) {
        return error.what();
    }
    return "accepted";
}

} // namespace

TEST(BatchIds, WritesTheTextListByteForByte)
{
    const BatchResult result = runBatch("ids --start 00000000001 --inc 12345678900 --count 1");
    EXPECT_NE(result.status, 0) << "an increment past 32 bits is a usage error";

    const BatchResult run = runBatch("ids --start 00000000001 --inc 1 --count 2");
    EXPECT_EQ(run.status, 0) << run.err;
    // Two lines of 14 characters plus CRLF are 16 bytes each, 32 in all.
    EXPECT_EQ(run.out, "00000000001082\r\n00000000002061\r\n");
    EXPECT_EQ(run.out.size(), 32u);
}

TEST(BatchIds, WritesToAFileAndReportsErrorsWithStatusOne)
{
    const std::string path = testing::TempDir() + "kestrova-ids.txt";
    const BatchResult written = runBatch("ids --start 12-34 --inc 1 --count 1 -o " + path);
    EXPECT_EQ(written.status, 0) << written.err;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file{std::fopen(path.c_str(), "rb"), &std::fclose};
    ASSERT_TRUE(file);
    char bytes[64] = {};
    EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), 16u);
    // The hyphen takes a place as a zero, so "12-34" starts at 00000012034.
    EXPECT_STREQ(bytes, "00000012034213\r\n");

    const BatchResult refused = runBatch("ids --start 99999999999 --inc 1 --count 2");
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    // The second ID would pass the eleven-digit maximum, so nothing is written to standard output
    // and the whole run is refused.
    EXPECT_EQ(refused.err, "This run would reach the ID 100000000000, above the highest ID 99999999999. "
                           "Nothing was added.\n");

    // A count of zero succeeds with empty output.
    const BatchResult empty = runBatch("ids --start 1 --inc 1 --count 0");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

struct ThaiStartCase {
    std::string_view start; // UTF-8, as a terminal passes it
    // The first eleven-digit ID the run must produce.
    std::string_view firstId;
};

TEST(BatchIds, ReadsThaiStartTextsAsTheWindowDoes)
{
    const ThaiStartCase cases[] = {
        {"1ก2", "00000000102"},         // a Thai character is one non-digit, not three
        {"1234567ก", "00012345670"},    // the digits keep their places (not 01234567000)
        {"12345678ก90", "12345678090"}, // eleven characters are not cut as if they were thirteen
        {"ก๑๒", "00000000000"},         // Thai digits are not digits of an ID
    };
    for (const auto& c : cases) {
        const BatchResult run = runBatch("ids --start '" + std::string(c.start) + "' --inc 7 --count 3");
        EXPECT_EQ(run.status, 0) << c.start << ": " << run.err;
        // windowTextList converts to code page 874 before AppendIDRun, so each Thai character is a
        // single byte and a single place.
        EXPECT_EQ(run.out, windowTextList(c.start, 7, 3)) << c.start;
        EXPECT_EQ(run.out.substr(0, 11), c.firstId) << c.start;
    }
}

TEST(BatchIds, RefusesStartTextsTheListCannotHold)
{
    // Start texts that utf8ToCp874 throws on. The batch program must exit 1 with that same message
    // and a newline.
    for (const std::string_view start : {"1\U0001F600", "\xE0\xB8", "12\xFF"}) {
        const BatchResult run = runBatch("ids --start '" + std::string(start) + "' --inc 1 --count 1");
        EXPECT_EQ(run.status, 1) << start;
        EXPECT_EQ(run.out, "") << start;
        EXPECT_EQ(run.err, refusalOf(start) + "\n") << start;
    }
}

TEST(BatchHelp, DocumentsEveryCommand)
{
    const BatchResult help = runBatch("--help");
    EXPECT_EQ(help.status, 0);
    // The help must give the full usage line of the ids command, and an unknown command must exit
    // with status 1.
    EXPECT_NE(help.out.find("kestrova-batch ids --start TEXT --inc N --count N [-o FILE]"), std::string::npos);
    EXPECT_EQ(runBatch("no-such-command").status, 1);
}
