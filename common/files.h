#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kestrova {

// True when the file exists and carries no write permission for its owner: the read-only attribute,
// honoured even for root, who could write anyway.
bool isReadOnlyFile(const std::filesystem::path& path);

// Writes `bytes` to a temporary file beside `path` and renames it over `path`, so that a failure or a crash
// never leaves a half-written file. Raises EInOutError naming the cause; the old file is then untouched.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file; raises EInOutError ("File not found", ...).
std::string readWholeFile(const std::filesystem::path& path);

// The directory of the running executable, ending with the path separator.
std::string executableDirectory();

} // namespace kestrova
