/*
 * Implements FormatFloat and Format for scripts. formatFloat splits a pattern on unquoted
 * semicolons and picks the section for a positive, negative or zero value. readPattern turns that
 * section into a NumberPattern of literal prefix, digit rules and literal suffix. applyPattern
 * renders the number with fixedText, then trims decimals and pads integer digits by those rules.
 * formatText scans %-specifiers, renders each argument in order through formatOne and pads it to
 * the requested width.
 */
#include "internal/text_format.h"

#include "common/errors.h"
#include "internal/number_text.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kestrova::script::internal {

namespace {

// One section of a FormatFloat pattern, split into the text before the number, the number's shape and the
// text after it.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minimumIntegerDigits = 0;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool thousands = false;
};

bool isPlaceholder(char c)
{
    return c == '0' || c == '#';
}

NumberPattern readPattern(std::string_view section)
{
    NumberPattern pattern;
    // inNumber turns on at the first placeholder or point, afterNumber once a literal follows the
    // number, and afterPoint at the decimal point.
    bool inNumber = false;
    bool afterNumber = false;
    bool afterPoint = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        // Literals seen before the number go to the prefix; everything after the number starts
        // goes to the suffix.
        std::string& literal = afterNumber || inNumber ? pattern.suffix : pattern.prefix;
        if (c == '"' || c == '\'') {
            const std::size_t close = section.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? section.size() : close;
            // Copies quoted text without its quotes; an unclosed quote runs to the end. Setting i
            // to the closing quote lets the loop step past it.
            literal += section.substr(i + 1, end - i - 1);
            i = end;
            afterNumber = afterNumber || inNumber;
        } else if (!afterNumber && (isPlaceholder(c) || (c == '.' && !afterPoint) || (c == ',' && inNumber))) {
            inNumber = true;
            if (c == '.')
                afterPoint = true;
            else if (c == ',')
                pattern.thousands = !afterPoint;
            else if (afterPoint && c == '0')
                pattern.minimumDecimals = ++pattern.maximumDecimals;
            else if (afterPoint)
                ++pattern.maximumDecimals;
            else if (c == '0')
                ++pattern.minimumIntegerDigits;
        } else {
            afterNumber = afterNumber || inNumber;
            literal += c;
        }
    }
    return pattern;
}

std::vector<std::string_view> sections(std::string_view pattern)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (quote) {
            // Inside quotes, only the same quote character closes them, so a ';' in quoted text
            // does not split.
            quote = pattern[i] == quote ? 0 : quote;
        } else if (pattern[i] == '"' || pattern[i] == '\'') {
            quote = pattern[i];
        } else if (pattern[i] == ';') {
            parts.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // There is always at least one section; an empty pattern yields one empty section.
    parts.push_back(pattern.substr(start));
    return parts;
}

std::string applyPattern(const NumberPattern& pattern, double magnitude)
{
    std::string number = fixedText(magnitude, pattern.maximumDecimals, pattern.thousands);
    const std::size_t point = number.find('.');
    if (point != std::string::npos) {
        std::size_t last = number.size();
        // Strips trailing zeros down to the minimum and drops a bare point. With "0.##", 1.5
        // renders "1.50" and becomes "1.5", while 2 renders "2.00" and becomes "2".
        while (last > point + 1 + static_cast<std::size_t>(pattern.minimumDecimals) && number[last - 1] == '0')
            --last;
        number.resize(last == point + 1 ? point : last);
    }
    const std::size_t integerDigits =
        std::count_if(number.begin(), number.begin() + std::min(point, number.size()), [](char c) { return c != ','; });
    // A pattern with no '0' before the point drops a lone leading zero: "#.##" gives 0.5 as ".5".
    if (number.starts_with("0") && integerDigits == 1 && pattern.minimumIntegerDigits == 0)
        number.erase(0, 1);
    else if (integerDigits < static_cast<std::size_t>(pattern.minimumIntegerDigits))
        number.insert(0, static_cast<std::size_t>(pattern.minimumIntegerDigits) - integerDigits, '0');
    return pattern.prefix + number + pattern.suffix;
}

[[noreturn]] void invalidFormat(std::string_view format)
{
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

std::string pad(std::string text, int width, bool left)
{
    if (static_cast<int>(text.size()) >= width)
        return text;
    const std::string fill(static_cast<std::size_t>(width) - text.size(), ' ');
    return left ? text + fill : fill + text;
}

std::string formatOne(char type, int precision, const Value& argument, std::string_view format)
{
    switch (type) {
    case 'd':
        if (!argument.isInteger())
            invalidFormat(format);
        return std::to_string(argument.asInteger());
    case 'x': {
        if (!argument.isInteger())
            invalidFormat(format);
        char hex[16];
        // 16 bytes fit the 8 hex digits of any 32-bit value plus the terminator. A negative value
        // prints as its two's-complement bits, so -1 gives FFFFFFFF.
        std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(argument.asInteger()));
        return hex;
    }
    case 'f':
    case 'n':
        if (!argument.isDouble() && !argument.isInteger())
            invalidFormat(format);
        // 'f' and 'n' default to 2 decimals, 'n' also groups thousands, and an Integer argument
        // widens through asDouble.
        return fixedText(argument.asDouble(), precision < 0 ? 2 : precision, type == 'n');
    case 's':
        if (!argument.isString())
            invalidFormat(format);
        // For 's', a precision cuts the text to that many bytes.
        return precision < 0 ? argument.asString() : argument.asString().substr(0, static_cast<std::size_t>(precision));
    default: invalidFormat(format);
    }
}

} // namespace

std::string formatText(std::string_view format, const ValueArray& arguments)
{
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // "%%" writes one percent sign. A '%' at the very end moves i past the text and raises
        // below.
        if (++i < format.size() && format[i] == '%') {
            out += '%';
            continue;
        }
        // A specifier reads as %[-][width][.precision]type, and '-' pads on the right.
        const bool left = i < format.size() && format[i] == '-';
        i += left;
        int width = 0;
        for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
            width = std::min(width * 10 + (format[i] - '0'), 1000);
        int precision = -1;
        if (i < format.size() && format[i] == '.') {
            precision = 0;
            for (++i; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
                precision = std::min(precision * 10 + (format[i] - '0'), 1000);
        }
        // Raises when the type letter is missing or when there are fewer arguments than
        // specifiers.
        if (i >= format.size() || next >= arguments.size())
            invalidFormat(format);
        // Setting bit 0x20 folds an ASCII capital to lower case, so 'D' acts as 'd'.
        const char type = static_cast<char>(format[i] | 0x20); // specifiers ignore case
        out += pad(formatOne(type, precision, arguments[next++], format), width, left);
    }
    return out;
}

} // namespace kestrova::script::internal

namespace kestrova::script {

std::string formatFloat(std::string_view pattern, double value)
{
    const std::vector<std::string_view> parts = internal::sections(pattern);
    // In a "positive;negative;zero" pattern, the zero section applies only when it is present and
    // non-empty.
    if (value == 0 && parts.size() >= 3 && !parts[2].empty())
        return internal::applyPattern(internal::readPattern(parts[2]), 0);
    if (value < 0 && parts.size() >= 2 && !parts[1].empty())
        return internal::applyPattern(internal::readPattern(parts[1]), -value);
    const std::string text = internal::applyPattern(internal::readPattern(parts[0]), value < 0 ? -value : value);
    // A minus sign is added only when the text shows a nonzero digit, so -0.001 with "0.00" gives
    // "0.00", not "-0.00".
    const bool showsDigit = text.find_first_of("123456789") != std::string::npos;
    return value < 0 && showsDigit ? "-" + text : text;
}

} // namespace kestrova::script
