/*
 * Tests LineReader, which reads a file one line at a time into a reused string. Each test writes
 * bytes into a TempDir file, drains it through readAll and compares the lines it gets. The cases
 * cover the line-end rules (CR LF, LF, a lone CR, and Ctrl+Z as the end of the file). They also
 * cover lines longer than the read buffer, read-ahead on large files, the line-count estimate,
 * open errors, and the length limits set through LineLimit.
 */
#include "common/errors.h"
#include "common/line_reader.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestrova;
using Lines = std::vector<std::string>;

namespace {
// next fills the same string on each call and returns false at the end, so each line is copied
// into the list before the next call overwrites it.
Lines readAll(const std::string& path)
{
    LineReader reader(path);
    Lines lines;
    std::string line;
    while (reader.next(line))
        lines.push_back(line);
    return lines;
}
} // namespace

struct LineCase {
    std::string_view bytes;
    Lines lines;
};

TEST(LineReader, LineRules)
{
    // The literals are split after \x1A because a hex escape would otherwise also consume the
    // following letter b. string_view keeps the embedded bytes exactly as written.
    const LineCase cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\nb", {"a", "b"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\rb\rc", {"abc"}}, // CR-only line ends: one line, the CRs dropped
        {"a\r", {"a"}},
        {"a\n\r", {"a", ""}},
        {"a\x1A"
         "b\nc",
         {"a"}}, // Ctrl+Z ends the file
        {"a\n\x1A"
         "b",
         {"a"}},
        {"\x1A", {}},
        {"\xCA\xB5\n", {"\xCA\xB5"}}, // Thai bytes pass unchanged
        {"\r\n", {""}},
        {"a\rb\r\nc\n", {"ab", "c"}}, // a lone CR inside a CR LF line
        {"ab\x1A\r\n", {"ab"}},
    };
    TempDir dir;
    for (const auto& c : cases)
        EXPECT_EQ(readAll(dir.write("f.txt", c.bytes)), c.lines) << "bytes=" << testing::PrintToString(c.bytes);
}

TEST(LineReader, ReadsLinesLongerThanItsBufferAndCrLfAcrossBufferEdges)
{
    TempDir dir;
    const std::string longLine(200000, 'x');
    // 65535 bytes of y put the CR and the LF on either side of a 64 KiB mark, so the pair can
    // straddle a buffer edge and must still read as one line end.
    const std::string crAtEdge = std::string(65535, 'y') + "\r\nz";
    EXPECT_EQ(readAll(dir.write("long.txt", longLine + "\r\nend")), (Lines{longLine, "end"}));
    EXPECT_EQ(readAll(dir.write("edge.txt", crAtEdge)), (Lines{std::string(65535, 'y'), "z"}));
}

// Files of more than a few blocks are read a block ahead on another thread; the lines are the same, and a
// reader dropped halfway stops its thread.
TEST(LineReader, LargeFilesReadAheadGiveTheSameLines)
{
    TempDir dir;
    std::string bytes;
    Lines expected;
    // Builds at least 3 MiB of numbered lines of varying length (i % 97 extra x's), ending every
    // third line with CR LF and the others with LF.
    for (int i = 0; bytes.size() < (3u << 20); ++i) {
        expected.push_back("line " + std::to_string(i) + std::string(static_cast<std::size_t>(i % 97), 'x'));
        bytes += expected.back() + (i % 3 == 0 ? "\r\n" : "\n");
    }
    // Text after the Ctrl+Z byte must not appear, and the final line, which has no line end, comes
    // out as last.
    const std::string path = dir.write("large.txt", bytes + "last\x1A" + "not read\n");
    expected.emplace_back("last");
    EXPECT_EQ(readAll(path), expected);

    // Only 1000 lines are read before the reader goes out of scope, which drops it while its
    // read-ahead may still be running.
    LineReader dropped(path);
    std::string line;
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(dropped.next(line));
    EXPECT_EQ(line, expected[999]);
}

TEST(LineReader, EstimatesTheLineCountFromTheFirstBlock)
{
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 100000; ++i)
        bytes += "0123456789\r\n";
    LineReader reader(dir.write("ids.txt", bytes));
    // 100000 lines of 12 bytes make 1,200,000 bytes. The estimate may overshoot by up to 100 lines
    // but must never fall short.
    const std::uint64_t estimate = reader.estimatedLineCount();
    EXPECT_GE(estimate, 100000u);
    EXPECT_LE(estimate, 100100u);
    std::string line;
    ASSERT_TRUE(reader.next(line)); // estimating consumes nothing
    EXPECT_EQ(line, "0123456789");
    EXPECT_EQ(LineReader(dir.write("empty.txt", "")).estimatedLineCount(), 0u);
}

TEST(LineReader, OpeningFailuresNameTheCause)
{
    TempDir dir;
    try {
        LineReader reader(dir.file("missing.txt"));
        FAIL();
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "File not found");
    }
    EXPECT_THROW(LineReader reader(dir.file("")), EInOutError);
    try {
        LineReader reader(dir.file("nodir/x.txt"));
        FAIL();
    } catch (const EInOutError& error) {
        EXPECT_STREQ(error.what(), "Path not found");
    }
}

TEST(LineReader, KeepsOnlyWhatTheLimitAllowsOfLinesOfAnyLength)
{
    TempDir dir;
    // 20,000,000 x's make lines far longer than any limit.
    const std::string huge(20'000'000, 'x'); // NOLINT(bugprone-string-constructor): lines of any length are the point
    const std::string path =
        dir.write("long.txt", huge + "\r\n12345678901234\r\n" + "a," + huge + ",c,d,e,f\n" + "ab,cdefgh,i\n\n");
    // With a single limit of 11, each line is cut to 11 bytes. With limits 2,3,1,1,1 at commas,
    // ab,cdefgh,i becomes ab,cde,i, and the f beyond the fifth field is dropped.
    const struct {
        LineLimit limit;
        Lines lines;
    } cases[] = {
        {{{11}, 0}, {"xxxxxxxxxxx", "12345678901", "a,xxxxxxxxx", "ab,cdefgh,i", ""}},
        {{{2, 3, 1, 1, 1}, ','}, {"xx", "12", "a,xxx,c,d,e", "ab,cde,i", ""}},
    };
    for (const auto& c : cases) {
        LineReader reader(path, c.limit);
        Lines lines;
        std::string line;
        while (reader.next(line)) {
            // A capacity under 1 MiB shows that the reused string was never grown to hold a 20 MB
            // line.
            EXPECT_LT(line.capacity(), 1u << 20) << "a long line is not held whole";
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.lines);
    }
}
