/*
 * Checks expression evaluation over the standard library through expectAll, whose output shows
 * each result's type: quoted text, a bare integer, a double with a d suffix, True or False, or
 * "error:" followed by the message. The cases cover literals, operator precedence, 32-bit
 * wraparound, checked division, implicit conversions, and short-circuit and/or.
 */
#include "script_test_helpers.h"

// An integer literal beyond 32 bits becomes a double, so 2147483648 prints with a d.
TEST(ScriptExpressions, LiteralsAsInPascal)
{
    expectAll({
        {"12", "12"},
        {"-2.5", "-2.5d"},
        {"1.5E-5", "1.5e-05d"},
        {"$FF", "255"},
        {"'it''s'", "'it's'"},
        {"'a'#13#10'b'", "'a\r\nb'"},
        {"#$41#66", "'AB'"},
        {"''", "''"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"2147483648", "2147483648d"},
        {"True", "True"},
        {"false", "False"},
    });
}

// Relational operators bind more loosely than and, or and xor, so "3 > 2 xor 1 > 2" reads as 3 >
// (2 xor 1) and fails at the second '>' in column 13. -8 shr 28 shifts the 32-bit pattern without
// sign, giving 15.
TEST(ScriptExpressions, PrecedenceOfPascalOperators)
{
    expectAll({
        {"2 + 3 * 4", "14"},
        {"(2 + 3) * 4", "20"},
        {"-2 * 3", "-6"},
        {"7 div 2 * 2", "6"},
        {"7 mod 3 + 1", "2"},
        {"1 + 2 = 3", "True"},
        {"not False and False", "False"},
        {"not (False and False)", "True"},
        {"1 < 2 = True", "error: Line 1, column 7: Missing operator or semicolon"},
        {"(1 < 2) = True", "True"},
        {"3 > 2 xor 1 > 2", "error: Line 1, column 13: Missing operator or semicolon"},
        {"(3 > 2) xor (1 > 2)", "True"},
        {"1 shl 4 or 1", "17"},
        {"$F0 and $3C", "48"},
        {"-8 shr 28", "15"},
        {"not 0", "-1"},
    });
}

// 65536 * 65536 is 2^32, which wraps to 0. div and mod truncate toward zero, so -7 div 2 is -3 and
// -7 mod 2 is -1.
TEST(ScriptExpressions, IntegersWrapAt32BitsAndDivisionIsChecked)
{
    expectAll({
        {"2147483647 + 1", "-2147483648"},
        {"-2147483648 - 1", "2147483647"},
        {"65536 * 65536", "0"},
        {"-7 div 2", "-3"},
        {"-7 mod 2", "-1"},
        {"1 div 0", "error: Line 1, column 3: Division by zero"},
        {"1 mod 0", "error: Line 1, column 3: Division by zero"},
        {"(-2147483647 - 1) div -1", "error: Line 1, column 19: Integer overflow"},
        {"1 / 0", "error: Line 1, column 3: Floating point division by zero"},
        {"0 / 0", "error: Line 1, column 3: Invalid floating point operation"},
        {"1E308 * 10", "error: Line 1, column 7: Floating point overflow"},
    });
}

// '10' < '9' holds because strings compare character by character, not as numbers.
TEST(ScriptExpressions, ImplicitConversionsAndMixedTypes)
{
    expectAll({
        {"7 / 2", "3.5d"},
        {"1 + 0.5", "1.5d"},
        {"'ab' + 'cd'", "'abcd'"},
        {"'10' < '9'", "True"},
        {"'a' < 'b'", "True"},
        {"#200 > 'z'", "True"},
        {"2 = 2.0", "True"},
        {"False < True", "True"},
        {"'a' + 1", "error: Line 1, column 5: Operator not applicable to this operand type"},
        {"1 + 'a'", "error: Line 1, column 3: Operator not applicable to this operand type"},
        {"7.0 div 2", "error: Line 1, column 5: Operator not applicable to this operand type"},
        {"nil = nil", "True"},
    });
}

// The right side would divide by zero, so a result without an error shows that side was never
// evaluated.
TEST(ScriptExpressions, AndOrStopAsSoonAsTheLeftSideDecides)
{
    expectAll({
        {"False and (1 div 0 = 0)", "False"},
        {"True or (1 div 0 = 0)", "True"},
        {"True and (1 div 0 = 0)", "error: Line 1, column 13: Division by zero"},
    });
}
