#include "script_test_helpers.h"

#include <set>

using namespace kestrova::script;

TEST(StandardLibrary, StringFunctions)
{
    // Copy is 1-based: index 0 still starts at the first character, index 4 of 'abc' gives '', and
    // a negative count gives ''. Pos gives 0 for an empty or absent substring. FormatFloat rounds
    // -3.25 to -3.3 and drops the sign when every shown digit is zero. With three ';' sections,
    // the second formats negatives without a sign and the third replaces zero. In Format, %f
    // defaults to two decimals, %n adds thousands separators and %x prints uppercase hex. Chr
    // keeps only the low byte, so 256 + 66 gives 'B'.
    expectAll({
        {"Copy('abcdef', 2, 3)", "'bcd'"},
        {"Copy('abc', 0, 2)", "'ab'"},
        {"Copy('abc', 3, 100)", "'c'"},
        {"Copy('abc', 4, 1)", "''"},
        {"Copy('abc', 1, -1)", "''"},
        {"Pos('cd', 'abcdcd')", "3"},
        {"Pos('x', 'abc')", "0"},
        {"Pos('', 'abc')", "0"},
        {"Length('')", "0"},
        {"Length(#0'ab')", "3"},
        {"Trim(#9' a b '#13#10)", "'a b'"},
        {"TrimLeft('  a ')", "'a '"},
        {"TrimRight('  a ')", "'  a'"},
        {"UpperCase('abc'#161'z')", "'ABC\xa1Z'"},
        {"LowerCase('ABC')", "'abc'"},
        {"CompareText('abc', 'ABD')", "-1"},
        {"CompareText('abc', 'AB')", "1"},
        {"CompareText('abc', 'ABC')", "0"},
        {"IntToStr(-12)", "'-12'"},
        {"StrToInt('0042')", "42"},
        {"StrToInt('4x')", "error: Line 1, column 1: '4x' is not a valid integer value"},
        {"StrToIntDef('4x', -1)", "-1"},
        {"FloatToStr(0.1 + 0.2)", "'0.3'"},
        {"FloatToStr(1E15)", "'1E15'"},
        {"StrToFloat('2.5')", "2.5d"},
        {"FormatFloat('0.00', 2.675)", "'2.68'"},
        {"FormatFloat('#,##0.00', 1234567.891)", "'1,234,567.89'"},
        {"FormatFloat('0.##', 1.5)", "'1.5'"},
        {"FormatFloat('#.##', 0.5)", "'.5'"},
        {"FormatFloat('000', 7)", "'007'"},
        {"FormatFloat('0.00', -0.001)", "'0.00'"},
        {"FormatFloat('0.0 ''baht''', -3.25)", "'-3.3 baht'"},
        {"FormatFloat('0.00;(0.00);zero', -3)", "'(3.00)'"},
        {"FormatFloat('0.00;(0.00);zero', 0)", "'zero'"},
        {"Format('%s has %d items at %.2f (%f) %n %x %5s|%-3d|%%', ['box', 3, 1.005, 2, 1234.5, 255, 'ab', 7])",
         "'box has 3 items at 1.01 (2.00) 1,234.50 FF    ab|7  |%'"},
        {"Format('%d', ['x'])", "error: Line 1, column 1: Format '%d' invalid or incompatible with argument"},
        {"Format('%s %s', ['x'])", "error: Line 1, column 1: Format '%s %s' invalid or incompatible with argument"},
        {"StringOfChar('-', 3)", "'---'"},
        {"StringOfChar('ab', 3)", "error: Line 1, column 1: 'ab' is not a single character"},
        {"Chr(65) + Chr(256 + 66)", "'AB'"},
        {"Ord('A')", "65"},
        {"Ord(#200)", "200"},
    });
}

// Delete and Insert change the variable passed to them. Delete(s, 2, 2) on 'abcdef' removes 'bc',
// and Insert at 3 goes before the third character. A position past the end appends, and Delete at
// index 0 leaves the string alone.
TEST(StandardLibrary, DeleteAndInsertChangeTheirVarArgument)
{
    ScriptModule module(R"(
        function F: string;
        var s: string;
        begin
          s := 'abcdef';
          Delete(s, 2, 2);      { adef }
          Insert('XY', s, 3);   { adXYef }
          Insert('!', s, 100);  { adXYef! }
          Delete(s, 0, 1);
          Result := s;
        end;)");
    EXPECT_EQ(module.call("F").asString(), "adXYef!");
}

TEST(StandardLibrary, MathFunctions)
{
    // Round sends halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. It
    // fails for 1E10, which lies outside the Integer range. Abs keeps its argument's type, while
    // Power returns a Double even for the whole result 1024.
    expectAll({
        {"Round(2.5)", "2"},
        {"Round(3.5)", "4"},
        {"Round(-2.5)", "-2"},
        {"Round(2.6)", "3"},
        {"Round(1E10)", "error: Line 1, column 1: Invalid floating point operation"},
        {"Trunc(-2.7)", "-2"},
        {"Ceil(2.1)", "3"},
        {"Floor(-2.1)", "-3"},
        {"Frac(2.75)", "0.75d"},
        {"Int(-2.75)", "-2d"},
        {"Abs(-3)", "3"},
        {"Abs(-2.5)", "2.5d"},
        {"IntToStr(Abs(-3))", "'3'"},
        {"Power(2, 10)", "1024d"},
        {"Sqrt(2.25)", "1.5d"},
        {"Sqrt(-1)", "error: Line 1, column 1: Invalid floating point operation"},
        {"Min(3, 2)", "2"},
        {"Max(3, 2.5)", "3d"},
    });
}

TEST(StandardLibrary, DateTimeFunctions)
{
    // Dates are Doubles counting days from 30 December 1899 (day 0), with the time as the
    // fraction, so noon is 0.5. In the mixed line, hour 18 gives 1800, plus minute 1 and second 7,
    // making 1808. DayOfWeek counts Sunday as 1, so Tuesday 45356 is 3. Dates print and parse as
    // dd/mm/yyyy with '/' only; 28 February 2024 plus two days is 1 March, since 2024 is a leap
    // year.
    expectAll({
        {"EncodeDate(2024, 3, 5)", "45356d"},
        {"EncodeDate(1899, 12, 30)", "0d"},
        {"EncodeDate(2023, 2, 29)", "error: Line 1, column 1: Invalid argument to date encode"},
        {"EncodeTime(12, 0, 0, 0)", "0.5d"},
        {"EncodeTime(24, 0, 0, 0)", "error: Line 1, column 1: Invalid argument to time encode"},
        {"YearOf(45356) * 10000 + MonthOf(45356) * 100 + DayOf(45356)", "20240305"},
        {"HourOf(0.75) * 100 + MinuteOf(0.75 + 1 / 1440) + SecondOf(0.5 + 7 / 86400)", "1808"},
        {"DayOfWeek(45356)", "3"},
        {"DayOfWeek(0)", "7"},
        {"DateToStr(IncDay(EncodeDate(2024, 2, 28), 2))", "'01/03/2024'"},
        {"TimeToStr(EncodeTime(9, 5, 7, 0))", "'09:05:07'"},
        {"DateTimeToStr(45356)", "'05/03/2024'"},
        {"DateTimeToStr(45356.75)", "'05/03/2024 18:00:00'"},
        {"FormatDateTime('dddd d mmmm yyyy, ddd dd mmm yy', 45356)", "'Tuesday 5 March 2024, Tue 05 Mar 24'"},
        {"FormatDateTime('h:nn am/pm, hh:mm:ss.zzz, ''quoted d''', 45356.75 + 1 / 86400000)",
         "'6:00 pm, 06:00:00.001, quoted d'"},
        {"FormatDateTime('hh:mm', 0.5 + 5 / 1440)", "'12:05'"},
        {"FormatDateTime('d/m/yyyy', -1.25)", "'29/12/1899'"},
        {"StrToDate('5/3/2024')", "45356d"},
        {"StrToDate('31/2/2024')", "error: Line 1, column 1: '31/2/2024' is not a valid date"},
        {"StrToDate('5-3-2024')", "error: Line 1, column 1: '5-3-2024' is not a valid date"},
        {"Now - Date < 1", "True"},
        {"Time < 1", "True"},
    });
}

// Each registry entry must use one of the four categories, and its signature must parse back to
// the entry's own name; at least 40 entries are expected.
TEST(StandardLibrary, EveryFunctionIsListedUnderItsCategoryWithASignatureThatParses)
{
    const std::set<std::string> categories{"String", "Math", "DateTime", "Utility"};
    const auto entries = TraFunctionRegistry::instance().entries();
    EXPECT_GE(entries.size(), 40u);
    for (const FunctionEntry& entry : entries) {
        EXPECT_TRUE(categories.contains(entry.category)) << entry.name;
        EXPECT_EQ(parseSignature(entry.signature).name, entry.name);
    }
}
