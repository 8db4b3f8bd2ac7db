#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// A settings (INI) file with the rules of the Windows profile functions: section and key names match without
// regard to case, blanks around names and values are ignored, a value in matching quotes is read without them,
// values are cut at 2047 characters, the first of duplicate sections or keys counts. The file is read at each
// access; reading never fails and never creates the file.
class IniFile {
public:
    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& fileName() const { return fileName_; }

    // The key's value, or `defaultValue` when the file, the section or the key is missing.
    // A key present with nothing after "=" gives the empty text.
    std::string readString(std::string_view section, std::string_view key, std::string_view defaultValue) const;

    // Replaces the key's line in place, or adds the key to its section, or the section to the file, keeping
    // every other line. Written through a temporary file and a rename. Raises EIniFileException
    // ("Unable to write to <path>") when the file cannot be written, a read-only file included.
    void writeString(std::string_view section, std::string_view key, std::string_view value);

private:
    std::string fileName_;
};

} // namespace kestrova
