#include "files.h"

#include "errors.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace fs = std::filesystem;

bool isReadOnlyFile(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & S_IWUSR) == 0;
}

namespace {

struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void writeFileAtomically(const fs::path& path, std::string_view bytes)
{
    const std::string target = path.string();
    std::string temporary = target + ".XXXXXX";
    FdCloser file{::mkstemp(temporary.data())};
    if (file.fd < 0)
        throw EInOutError::fromErrno(errno, target);
    const auto failure = [&] {
        const int errnum = errno;
        ::unlink(temporary.c_str());
        return EInOutError::fromErrno(errnum, target);
    };
    if (!writeAll(file.fd, bytes))
        throw failure();
    struct stat old {};
    // Keep the permissions of the file being replaced; a new file gets the usual 0644.
    ::fchmod(file.fd, ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (::fsync(file.fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0)
        throw failure();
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
    if (std::ferror(file.get()))
        throw EInOutError::fromErrno(errno == 0 ? EIO : errno, path.string());
    return content;
}

std::string executableDirectory()
{
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    const fs::path directory = error ? fs::current_path() : exe.parent_path();
    std::string text = directory.string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

} // namespace kestrova
