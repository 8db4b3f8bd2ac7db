/*
 * Small file helpers over POSIX and stdio: a read-only test from stat, a write that goes through
 * SafeOutputFile and its commit, a binary read of a whole file, and the running program's
 * directory.
 */
#include "files.h"

#include "errors.h"
#include "safe_output.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace fs = std::filesystem;

bool isReadOnlyFile(const fs::path& path)
{
    struct stat info {};
    // A failed stat, such as for a missing file, gives false, and only a regular file can count as
    // read-only.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

void writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    SafeOutputFile file(path.string());
    file.write(bytes);
    file.commit();
}

std::string readWholeFile(const fs::path& path)
{
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw EInOutError::fromErrno(errno, path.string());
    std::string content;
    char buffer[1 << 15];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        content.append(buffer, n);
    // A zero from fread means either end or error, and ferror tells them apart; errno may be left
    // at 0 by a stdio failure, so EIO is reported then.
    if (std::ferror(file.get()))
        throw EInOutError::fromErrno(errno == 0 ? EIO : errno, path.string());
    return content;
}

std::string executableDirectory()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the current directory is used.
    const fs::path directory = error ? fs::current_path() : exe.parent_path();
    std::string text = directory.string();
    // A root path "/" already ends with the separator and is not given a second one.
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace kestrova
