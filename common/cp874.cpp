/*
 * Converts between code page 874 bytes and Unicode. A 256-entry table, built at compile time from
 * toUnicode, turns each byte into a code point, and appendUtf8 writes that code point as UTF-8.
 * The reverse direction decodes UTF-8 one character at a time and asks cp874Byte for the byte:
 * Thai letters by offset, the assigned bytes from 0x80 to 0xA0 by searching the table. Unassigned
 * bytes map to U+F700 plus the byte, and cp874Byte accepts exactly those code points back, so such
 * bytes survive a round trip.
 */
#include "cp874.h"

#include "errors.h"

#include <array>
#include <cstdio>

namespace kestrova {

namespace {

constexpr char32_t privateUseBase = 0xF700;

// The same test is used in both directions, so a byte either has a table character or round-trips
// through the private-use range, never both.
constexpr bool isUnassigned(unsigned char b)
{
    return (b >= 0x81 && b <= 0x84) || (b >= 0x86 && b <= 0x90) || (b >= 0x98 && b <= 0x9F) ||
           (b >= 0xDB && b <= 0xDE) || b >= 0xFC;
}

constexpr char32_t toUnicode(unsigned char b)
{
    if (b < 0x80)
        return b;
    // Checked before the switch so the default branch never offsets the unassigned bytes 0xDB–0xDE
    // and 0xFC–0xFF: 0x81 gives 0xF781, while 0xA1 reaches the default and gives 0x0E01.
    if (isUnassigned(b))
        return privateUseBase + b;
    switch (b) {
    case 0x80: return 0x20AC;
    case 0x85: return 0x2026;
    case 0x91: return 0x2018;
    case 0x92: return 0x2019;
    case 0x93: return 0x201C;
    case 0x94: return 0x201D;
    case 0x95: return 0x2022;
    case 0x96: return 0x2013;
    case 0x97: return 0x2014;
    case 0xA0: return 0x00A0;
    default: return 0x0E01 + (b - 0xA1); // Thai letters, vowels, tone marks and digits in Unicode order
    }
}

constexpr auto unicodeTable = [] {
    std::array<char32_t, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[b] = toUnicode(static_cast<unsigned char>(b));
    return table;
}();

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Code point 0x0E01 lands here and becomes E0 B8 81.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `i`, advancing it; nothing on a malformed sequence.
std::optional<char32_t> decodeUtf8(std::string_view s, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    // A stray continuation byte, or a lead of 0xF8 and above, gives length 0 and fails, as does a
    // sequence cut off by the end of the text.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > s.size())
        return std::nullopt;
    // 0x7F >> length keeps the payload bits of the lead: 0x1F, 0x0F or 0x07. For E0 B8 81 the lead
    // gives 0, then 0x38, then 0xE01.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // i moves only on success, so after a failure it still points at the bad sequence.
    i += length;
    return c;
}

std::string describe(char32_t c)
{
    char code[16];
    // At least four hex digits: 0x3B1 prints as U+03B1.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    std::string text = "\"";
    appendUtf8(text, c);
    return text + "\" (" + code + ")";
}

} // namespace

std::string cp874ToUtf8(std::string_view cp874, UnassignedBytes unassigned)
{
    std::string out;
    appendCp874AsUtf8(out, cp874, unassigned);
    return out;
}

void appendCp874AsUtf8(std::string& out, std::string_view cp874, UnassignedBytes unassigned)
{
    const bool replace = unassigned == UnassignedBytes::Replacement;
    // Every value the table or U+FFFD holds is below 0x10000, so each byte takes at most three
    // UTF-8 bytes and one reservation covers the whole text.
    out.reserve(out.size() + cp874.size() * 3);
    for (unsigned char b : cp874)
        appendUtf8(out, replace && isUnassigned(b) ? char32_t{0xFFFD} : unicodeTable[b]);
}

std::optional<unsigned char> cp874Byte(char32_t codePoint)
{
    if (codePoint < 0x80)
        return static_cast<unsigned char>(codePoint);
    // The inverse of toUnicode's offset: U+0E5B gives 0xFB, and U+0E3B to U+0E3E land on
    // unassigned bytes and have no byte.
    if (codePoint >= 0x0E01 && codePoint <= 0x0E5B) {
        const auto b = static_cast<unsigned char>(0xA1 + (codePoint - 0x0E01));
        if (!isUnassigned(b))
            return b;
        return std::nullopt;
    }
    // Only bytes that really are unassigned come back this way, so U+F7A1 is refused rather than
    // turned into 0xA1.
    if (codePoint > privateUseBase && codePoint <= privateUseBase + 0xFF &&
        isUnassigned(static_cast<unsigned char>(codePoint - privateUseBase)))
        return static_cast<unsigned char>(codePoint - privateUseBase);
    for (int b = 0x80; b <= 0xA0; ++b)
        if (unicodeTable[b] == codePoint && !isUnassigned(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    return std::nullopt;
}

std::string utf8ToCp874(std::string_view utf8)
{
    std::string out;
    // Each UTF-8 character is at least one byte and yields exactly one output byte, so the output
    // is never longer than the input.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = decodeUtf8(utf8, i);
        // Conversion stops at the first bad character; nothing partial is returned.
        if (!c)
            throw ECodePageError("The text is not valid UTF-8");
        const auto b = cp874Byte(*c);
        if (!b)
            throw ECodePageError("The character " + describe(*c) + " cannot be stored: the list holds only " +
                                 "Thai and Latin characters (code page 874)");
        out += static_cast<char>(*b);
    }
    return out;
}

} // namespace kestrova
