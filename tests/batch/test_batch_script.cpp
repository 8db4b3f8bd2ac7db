/*
 * Runs kestrova-batch eval on expressions passed through the shell. It checks either the value
 * printed on standard output, or the line-and-column error printed on standard error with status
 * 1. The last test checks that functions lists the script functions one per line, as name,
 * category and signature separated by tabs.
 */
#include "batch_process.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct EvalCase {
    // Double quotes keep spaces and single-quoted strings together as one shell word.
    std::string arguments; // quoted for the shell
    std::string out;
};

} // namespace

TEST(BatchEval, PrintsEachTypeOfValue)
{
    // Thai text comes out as UTF-8. Floating-point values print with as many digits as they need,
    // so 0.1 + 0.2 gives 0.30000000000000004, large ones use exponent form, and booleans print as
    // True.
    const EvalCase cases[] = {
        {"\"GetNumText('th', 1234.5)\"", "หนึ่งพันสองร้อยสามสิบสี่บาทห้าสิบสตางค์\n"},
        {"\"GetNumText('en', -1234.5)\"", "ONE THOUSAND TWO HUNDRED AND THIRTY-FOUR POINT FIVE\n"},
        {"\"FormatDateEx('th', EncodeDate(1999, 12, 31))\"", "31 ธันวาคม 2542\n"},
        {"\"'ก' + 'ข'\"", "กข\n"},
        {"1 + 2", "3\n"},
        {"-2147483648", "-2147483648\n"},
        {"\"0.1 + 0.2\"", "0.30000000000000004\n"},
        {"\"FRound(1.15, 1)\"", "1.2000000000000002\n"},
        {"\"7 / 2\"", "3.5\n"},
        {"\"1E15 * 1E6\"", "1e+21\n"},
        {"\"1 < 2\"", "True\n"},
        {"\"MinutesBetween(0.25, 0.5) = 360\"", "True\n"},
        {"\"GetQRCodeImage('x', Image1)\"", ""},
    };
    for (const EvalCase& c : cases) {
        const BatchResult result = runBatch("eval " + c.arguments);
        // An empty expected output marks the one case that must fail. Image1 is undeclared when no
        // layout is loaded, and column 21 is where it starts in GetQRCodeImage('x', Image1).
        if (c.out.empty()) {
            EXPECT_EQ(result.status, 1) << c.arguments << " needs an image, and no layout is loaded";
            EXPECT_EQ(result.err, "Line 1, column 21: Undeclared identifier: 'Image1'\n");
            continue;
        }
        EXPECT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        EXPECT_EQ(result.out, c.out) << c.arguments;
    }
}

TEST(BatchEval, ErrorsGoToStandardErrorWithStatusOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"\"1 div 0\"", "Line 1, column 3: Division by zero\n"},
        {"\"StrToInt('๑')\"", "Line 1, column 1: '๑' is not a valid integer value\n"},
        {"\"Foo(1)\"", "Line 1, column 1: Undeclared identifier: 'Foo'\n"},
        {"\"1 +\"", "Line 1, column 4: Expression expected but end of file found\n"},
    };
    for (const auto& [arguments, err] : cases) {
        const BatchResult result = runBatch("eval " + arguments);
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_EQ(result.out, "") << arguments;
        EXPECT_EQ(result.err, err) << arguments;
    }
    // The string literal holds a character that code page 874 lacks.
    const BatchResult outsideTheCodePage = runBatch("eval \"'\xF0\x9F\x98\x80'\"");
    EXPECT_EQ(outsideTheCodePage.status, 1);
    EXPECT_NE(outsideTheCodePage.err, "");
    EXPECT_EQ(runBatch("eval").status, 1);
}

TEST(BatchFunctions, ListsEveryFunctionWithCategoryAndSignature)
{
    const BatchResult result = runBatch("functions");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string expectedLines[] = {
        "GetNumText\tString\tfunction GetNumText(const Lang: string; const number: double): string;",
        "FRound\tMath\tfunction FRound(const number: double; const precision: integer): double;",
        "MinutesBetween\tDateTime\tfunction MinutesBetween(const ANow: TDatetime; const AThen: TDatetime): Integer;",
        "GetQRCodeImageEx\tUtility\tprocedure GetQRCodeImageEx(const Data: string; var ppImage: TppImage; "
        "const Margin:integer;  const PixelSize:integer; const Level : integer);",
        "Copy\tString\tfunction Copy(const S: string; Index: Integer; Count: Integer): string;",
        "Round\tMath\tfunction Round(const X: Double): Integer;",
        "FormatDateTime\tDateTime\tfunction FormatDateTime(const Format: string; DateTime: TDateTime): string;",
    };
    std::istringstream lines(result.out);
    std::vector<std::string> listed;
    for (std::string line; std::getline(lines, line);)
        listed.push_back(line);
    for (const std::string& expected : expectedLines)
        EXPECT_NE(std::find(listed.begin(), listed.end(), expected), listed.end()) << expected;
    EXPECT_GE(listed.size(), 50u);
    // GetQRCodeImageEx is 16 characters long, so the first 17 characters include its tab.
    EXPECT_EQ(listed.back().substr(0, 17), "GetQRCodeImageEx\t") << "the report functions come after the library";
}
