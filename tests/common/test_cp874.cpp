/*
 * Checks conversion between code page 874 and UTF-8: Thai words in both directions, every byte
 * value through a round trip, and ECodePageError for characters the code page lacks.
 */
#include "common/cp874.h"
#include "common/errors.h"

#include <gtest/gtest.h>

using namespace kestrova;

TEST(Cp874, ThaiTextConvertsBothWays)
{
    const std::string baht = "\xBA\xD2\xB7"; // "บาท"
    EXPECT_EQ(cp874ToUtf8(baht), "บาท");
    EXPECT_EQ(utf8ToCp874("บาท"), baht);
    EXPECT_EQ(utf8ToCp874("ศูนย์บาทถ้วน"), "\xC8\xD9\xB9\xC2\xEC\xBA\xD2\xB7\xB6\xE9\xC7\xB9");
    EXPECT_EQ(cp874ToUtf8("\x80\x85\xA0\xDF\xFB"), "€…\u00A0฿๛");
}

TEST(Cp874, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    // All 256 byte values, control bytes included, convert to UTF-8 and back to themselves.
    EXPECT_EQ(utf8ToCp874(cp874ToUtf8(all)), all);
}

TEST(Cp874, RefusesCharactersTheCodePageCannotHold)
{
    EXPECT_THROW(utf8ToCp874("日本"), ECodePageError);
    // A lone 0xFF byte is not valid UTF-8 and is refused the same way.
    EXPECT_THROW(utf8ToCp874("\xFF"), ECodePageError);
    // The message must quote the character and give its code point.
    for (const auto& [text, named] : {std::pair{"abcé", "\"é\" (U+00E9)"}, std::pair{"ok😀", "\"😀\" (U+1F600)"}}) {
        try {
            utf8ToCp874(text);
            ADD_FAILURE() << text;
        } catch (const ECodePageError& error) {
            EXPECT_NE(std::string(error.what()).find(named), std::string::npos) << error.what();
        }
    }
}
