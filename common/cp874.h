#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrova {

// Text inside the program is code page 874 (Windows Thai), one byte per character. These convert at the
// edges: widgets, PDF text, workbook cells, template files.

// What a byte that the code page leaves unassigned becomes.
enum class UnassignedBytes {
    PrivateUse,  // U+F700 + byte, which comes back unchanged through utf8ToCp874
    Replacement, // U+FFFD, for a reader outside the program, which would show a private-use character as nothing
};

// Every byte has a character, so this never fails.
std::string cp874ToUtf8(std::string_view cp874, UnassignedBytes unassigned = UnassignedBytes::PrivateUse);
// The same, added to the end of `out`: a long export converts every cell without a string of its own.
void appendCp874AsUtf8(std::string& out, std::string_view cp874,
                       UnassignedBytes unassigned = UnassignedBytes::PrivateUse);

// The code page 874 byte of a character, or nothing when the code page cannot hold it.
std::optional<unsigned char> cp874Byte(char32_t codePoint);

// Raises ECodePageError naming the first character that code page 874 cannot hold (or invalid UTF-8).
std::string utf8ToCp874(std::string_view utf8);

} // namespace kestrova
