/*
 * Implements the script's standard string and conversion routines as plain C++ functions and
 * registers each one under a Pascal-style heading. The parameters of each heading correspond in
 * order to the C++ parameters. A `var` parameter is a non-const reference, as in Delete and
 * Insert. Positions count from 1, and out-of-range positions or counts are clipped or ignored
 * rather than raised. A character is a one-byte string, and a routine that takes one raises
 * EConvertError for any other length.
 */
#include "internal/number_text.h"
#include "internal/standard_function.h"
#include "internal/standard_library.h"
#include "internal/text_format.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "common/text.h"

#include <algorithm>

namespace kestrova::script::internal {

namespace {

using S = TraStringFunction;

// Positions count from 1, as in Pascal; out-of-range positions and counts are clipped, not errors.
std::string copy(std::string s, std::int32_t index, std::int32_t count)
{
    // The 64-bit arithmetic keeps index - 1 from overflowing, and an index below 1 starts at the
    // first byte. Copy('abc', 0, 2) gives 'ab'. Copy('abc', 2, 10) gives 'bc' because substr clips
    // the count.
    const std::int64_t start = std::max<std::int64_t>(index, 1) - 1;
    if (start >= static_cast<std::int64_t>(s.size()) || count <= 0)
        return {};
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

std::int32_t pos(std::string sub, std::string s)
{
    // find would report an empty SubStr at offset 0; Pascal's rule is 0 instead.
    if (sub.empty())
        return 0;
    const std::size_t at = s.find(sub);
    // Turns the 0-based offset into a 1-based position: Pos('c', 'abc') is 3.
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}

std::int32_t length(std::string s)
{
    return static_cast<std::int32_t>(s.size());
}

void deleteText(std::string& s, std::int32_t index, std::int32_t count)
{
    // An index outside 1..Length leaves S unchanged. erase clips a count that runs past the end,
    // so Delete on 'abcd' at 3 for 10 leaves 'ab'.
    if (index < 1 || index > static_cast<std::int64_t>(s.size()) || count <= 0)
        return;
    s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void insertText(std::string source, std::string& s, std::int32_t index)
{
    // Clamps the index to 1..Length+1, so an index below 1 prepends and one past the end appends:
    // inserting 'x' into 'ab' at 9 gives 'abx'.
    const std::int64_t at = std::clamp<std::int64_t>(index, 1, static_cast<std::int64_t>(s.size()) + 1) - 1;
    s.insert(static_cast<std::size_t>(at), source);
}

bool isBlank(char c)
{
    // Any byte up to space counts as blank, including tab and newline. The unsigned cast keeps
    // bytes from 128 up from reading as negative and counting as blank.
    return static_cast<unsigned char>(c) <= ' ';
}

std::string trim(std::string s)
{
    return std::string(trimBlanks(s));
}

std::string trimLeft(std::string s)
{
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), isBlank));
    return s;
}

std::string trimRight(std::string s)
{
    // base() of the reverse match points just past the last non-blank byte. An all-blank string
    // has no match, so the whole string is erased.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), isBlank).base(), s.end());
    return s;
}

std::string upperCase(std::string s)
{
    return asciiUpper(s);
}

std::string lowerCase(std::string s)
{
    // Only ASCII A to Z change; every other byte passes through.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Differences of the first bytes that differ after a to z turned into A to Z, else of the lengths.
std::int32_t compareText(std::string a, std::string b)
{
    const std::string x = asciiUpper(a);
    const std::string y = asciiUpper(b);
    // The four-iterator mismatch stops at the end of the shorter string. For example, 'abc'
    // against 'ABD' gives 'C' - 'D' = -1. 'ab' against 'abc' falls through to the lengths and also
    // gives -1.
    const auto [i, j] = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    if (i != x.end() && j != y.end())
        return static_cast<unsigned char>(*i) - static_cast<unsigned char>(*j);
    return static_cast<std::int32_t>(x.size()) - static_cast<std::int32_t>(y.size());
}

std::string intToStr(std::int32_t value)
{
    return std::to_string(value);
}
std::int32_t strToInt(std::string s)
{
    return StrToInt(s);
}

std::int32_t strToIntDef(std::string s, std::int32_t fallback)
{
    try {
        return StrToInt(s);
    } catch (const EConvertError&) {
        return fallback;
    }
}

std::string floatToStr(double value)
{
    return FloatText(value);
}
double strToFloat(std::string s)
{
    return StrToFloat(s);
}
std::string formatFloatText(std::string pattern, double value)
{
    return formatFloat(pattern, value);
}
std::string format(std::string pattern, ValueArray arguments)
{
    return formatText(pattern, arguments);
}

// The language has no Char type: a character is a string of one byte.
char singleCharacter(const std::string& s)
{
    // An empty string and a string of several bytes both raise.
    if (s.size() != 1)
        throw EConvertError("'" + s + "' is not a single character");
    return s[0];
}

std::string stringOfChar(std::string ch, std::int32_t count)
{
    // A negative count gives an empty string, but Ch is still checked, so StringOfChar('ab', 0)
    // raises.
    return std::string(static_cast<std::size_t>(std::max(count, 0)), singleCharacter(ch));
}

std::string chr(std::int32_t code)
{
    // Keeps only the low 8 bits, so Chr(321) gives the same byte as Chr(65).
    return std::string(1, static_cast<char>(code & 0xFF));
}
std::int32_t ord(std::string ch)
{
    // The unsigned cast keeps Ord in 0..255.
    return static_cast<unsigned char>(singleCharacter(ch));
}

} // namespace

void registerStringFunctions(TraFunctionRegistry& r)
{
    registerStandard<S, "function Copy(const S: string; Index: Integer; Count: Integer): string;", copy>(r);
    registerStandard<S, "function Pos(const SubStr: string; const S: string): Integer;", pos>(r);
    registerStandard<S, "function Length(const S: string): Integer;", length>(r);
    // S is a `var` parameter here, so the engine passes a reference and the erase reaches the
    // caller's variable; Insert works the same way.
    registerStandard<S, "procedure Delete(var S: string; Index: Integer; Count: Integer);", deleteText>(r);
    registerStandard<S, "procedure Insert(const Source: string; var S: string; Index: Integer);", insertText>(r);
    registerStandard<S, "function Trim(const S: string): string;", trim>(r);
    registerStandard<S, "function TrimLeft(const S: string): string;", trimLeft>(r);
    registerStandard<S, "function TrimRight(const S: string): string;", trimRight>(r);
    registerStandard<S, "function UpperCase(const S: string): string;", upperCase>(r);
    registerStandard<S, "function LowerCase(const S: string): string;", lowerCase>(r);
    registerStandard<S, "function CompareText(const S1: string; const S2: string): Integer;", compareText>(r);
    registerStandard<S, "function IntToStr(Value: Integer): string;", intToStr>(r);
    registerStandard<S, "function StrToInt(const S: string): Integer;", strToInt>(r);
    registerStandard<S, "function StrToIntDef(const S: string; Default: Integer): Integer;", strToIntDef>(r);
    registerStandard<S, "function FloatToStr(Value: Double): string;", floatToStr>(r);
    registerStandard<S, "function StrToFloat(const S: string): Double;", strToFloat>(r);
    registerStandard<S, "function FormatFloat(const Format: string; Value: Double): string;", formatFloatText>(r);
    registerStandard<S, "function Format(const Format: string; const Args: array of const): string;", format>(r);
    registerStandard<S, "function StringOfChar(const Ch: string; Count: Integer): string;", stringOfChar>(r);
    registerStandard<S, "function Chr(X: Integer): string;", chr>(r);
    registerStandard<S, "function Ord(const Ch: string): Integer;", ord>(r);
}

} // namespace kestrova::script::internal
