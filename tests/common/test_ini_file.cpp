/*
 * Tests IniFile, which reads and writes string values by section and key. The cases cover the
 * reading rules for case, spaces, quotes, comments and duplicates, a cap on value length, a
 * missing file that must not be created, writes that keep every other line and the line endings,
 * and writes that fail.
 */
#include "common/errors.h"
#include "common/files.h"
#include "common/ini_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kestrova;

struct IniReadCase {
    std::string_view content;
    std::string_view expected; // value of TemplateFile in section default, "Form.rtm" by default
};

TEST(IniFile, ReadRules)
{
    // Section and key names match regardless of case, spaces around names and values are trimmed,
    // and a value loses a matching pair of quotes but keeps a mismatched one. Only the first value
    // of a key counts, and only the first [default] section is searched: in the second-to-last
    // case the key sits in a repeated section and is not found.
    const IniReadCase cases[] = {
        {"[default]\r\nTemplateFile=A.rtm\r\n", "A.rtm"},
        {"[DEFAULT]\ntemplatefile=A.rtm\n", "A.rtm"},
        {"  [ default ]  \n  TemplateFile  =  A.rtm  \n", "A.rtm"},
        {"[default]\nTemplateFile=\n", ""},
        {"[default]\nTemplateFile=\"  A.rtm \"\n", "  A.rtm "},
        {"[default]\nTemplateFile='A.rtm'\n", "A.rtm"},
        {"[default]\nTemplateFile=\"A.rtm'\n", "\"A.rtm'"},
        {"[default]\nTemplateFile=sub/A.rtm", "sub/A.rtm"},
        {"[default]\nTemplateFile=A\nTemplateFile=B\n", "A"},
        {"[other]\nTemplateFile=A\n", "Form.rtm"},
        {"[default]\nBarcodeTemplateFile=B\n", "Form.rtm"},
        {"TemplateFile=A\n", "Form.rtm"},
        {"[default]\n;TemplateFile=A\n", "Form.rtm"},
        {"[default]\nx=1\n[default]\nTemplateFile=A\n", "Form.rtm"},
        {"", "Form.rtm"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        IniFile ini(dir.write("config.ini", c.content));
        EXPECT_EQ(ini.readString("default", "TemplateFile", "Form.rtm"), c.expected)
            << "content=" << testing::PrintToString(c.content);
    }
}

TEST(IniFile, ValuesAreCutAt2047Characters)
{
    TempDir dir;
    IniFile ini(dir.write("config.ini", "[default]\nTemplateFile=" + std::string(3000, 'a') + "\n"));
    EXPECT_EQ(ini.readString("default", "TemplateFile", ""), std::string(2047, 'a'));
}

TEST(IniFile, AMissingFileGivesTheDefaultAndIsNotCreated)
{
    TempDir dir;
    IniFile ini(dir.file("config.ini"));
    EXPECT_EQ(ini.readString("default", "TemplateFile", "Form.rtm"), "Form.rtm");
    EXPECT_FALSE(std::filesystem::exists(dir.file("config.ini")));
}

struct IniWriteCase {
    std::string_view before;
    std::string_view after;
};

TEST(IniFile, WritingReplacesInPlaceAndKeepsEveryOtherLine)
{
    // The written key takes the spelling TemplateFile when it replaces templatefile. A new key
    // goes after the last entry of its section, before the blank line. A new section is added at
    // the end in the file's own line ending, after an unterminated last line has been ended.
    const IniWriteCase cases[] = {
        {"", "[default]\r\nTemplateFile=New.rtm\r\n"},
        {"; settings\r\n[default]\r\ntemplatefile = Old.rtm\r\nBarcodeTemplateFile=B.rtm\r\n",
         "; settings\r\n[default]\r\nTemplateFile=New.rtm\r\nBarcodeTemplateFile=B.rtm\r\n"},
        {"[default]\nBarcodeTemplateFile=B.rtm\n\n[other]\nx=1\n",
         "[default]\nBarcodeTemplateFile=B.rtm\nTemplateFile=New.rtm\n\n[other]\nx=1\n"},
        {"[other]\r\nx=1", "[other]\r\nx=1\r\n[default]\r\nTemplateFile=New.rtm\r\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        IniFile ini(dir.write("config.ini", c.before));
        ini.writeString("default", "TemplateFile", "New.rtm");
        EXPECT_EQ(readWholeFile(ini.fileName()), c.after) << "before=" << testing::PrintToString(c.before);
        EXPECT_EQ(ini.readString("default", "TemplateFile", ""), "New.rtm");
    }
}

TEST(IniFile, AFailedWriteNamesTheFileAndChangesNothing)
{
    TempDir dir;
    const std::string readOnly = dir.write("config.ini", "[default]\nTemplateFile=Old.rtm\n");
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read);
    // A path below an ordinary file, which can never be created.
    const std::string unreachable = dir.write("plain-file", "") + "/config.ini";

    for (const std::string& path : {readOnly, unreachable}) {
        IniFile ini(path);
        try {
            ini.writeString("default", "TemplateFile", "New.rtm");
            FAIL() << path;
        } catch (const EIniFileException& error) {
            EXPECT_EQ(error.what(), "Unable to write to " + path);
        }
    }
    EXPECT_EQ(readWholeFile(readOnly), "[default]\nTemplateFile=Old.rtm\n");
    // The directory holds only config.ini and plain-file, so a failed write leaves no temporary
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("")), {}), 2) << "a temporary file was left";
}
