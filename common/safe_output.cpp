#include "safe_output.h"

#include "files.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kestrova {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuseInput(const std::string& target, const std::string& input)
{
    throw EOutputRefused("Cannot write to " + target + ": it is the input file " + input + "; nothing was written");
}

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int maxLinks = 40;

// The file a chain of symbolic links ends at; the name itself when it is no link. A dangling link gives the
// name it points to, so that the new file is made there and the link keeps pointing at it.
std::string resolveLinks(const std::string& name)
{
    fs::path path = name;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path.string();
        if (links == maxLinks)
            throw EInOutError::fromErrno(ELOOP, name);
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            throw EInOutError::fromErrno(error.value(), name);
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
}

bool writeAll(int fd, const char* bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0) {
            bytes += written;
            size -= static_cast<std::size_t>(written);
        }
    }
    return true;
}

// Copies a whole file from its start to another descriptor.
bool copyAll(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) != 0)
        return false;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got == 0;
        if (!writeAll(to, buffer, static_cast<std::size_t>(got)))
            return false;
    }
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Holds back the signals that stop a program (their handlers remove the listed temporaries) while it lives.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            ::sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &before_);
    }
    ~SignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_{};
};

// Refuses an output that is one of the inputs: the same device and inode, whatever names lead to it.
void refuseInputs(const struct stat& output, std::span<const std::string> inputs, const std::string& target)
{
    for (const std::string& input : inputs) {
        struct stat read {};
        if (::stat(input.c_str(), &read) == 0 && read.st_dev == output.st_dev && read.st_ino == output.st_ino)
            refuseInput(target, input);
    }
}

} // namespace

SafeOutputFile::SafeOutputFile(const std::string& target, std::span<const std::string> inputs, Access access)
    : target_(target)
{
    if (target.empty())
        throw EInOutError::fromErrno(ENOENT, target);
    resolved_ = resolveLinks(target);
    struct stat info {};
    if (::stat(resolved_.c_str(), &info) != 0) {
        if (errno != ENOENT)
            throw EInOutError::fromErrno(errno, target);
        openTemporary(folderOf(resolved_));
        return;
    }
    // Checked before anything is opened: opening a FIFO for writing may wait for a reader.
    refuseInputs(info, inputs, target);
    if (S_ISDIR(info.st_mode))
        throw EInOutError::fromErrno(EISDIR, target);
    if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
        openDirect(inputs, access);
        return;
    }
    if (!S_ISREG(info.st_mode))
        throw EOutputRefused("Cannot write to " + target +
                             ": it is neither a file, a FIFO nor a character device; nothing was written");
    if (isReadOnlyFile(resolved_))
        throw EInOutError::fromErrno(EACCES, target);
    openTemporary(folderOf(resolved_));
}

SafeOutputFile::~SafeOutputFile()
{
    discard();
    closeFd(targetFd_);
}

void SafeOutputFile::openDirect(std::span<const std::string> inputs, Access access)
{
    direct_ = true;
    const int fd = ::open(resolved_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw EInOutError::fromErrno(errno, target_);
    // The same check again on what was opened, in case the name was swapped meanwhile.
    struct stat opened {};
    try {
        ::fstat(fd, &opened);
        refuseInputs(opened, inputs, target_);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (access == Access::Stream) {
        fd_ = fd;
        writePath_ = resolved_;
        return;
    }
    targetFd_ = fd;
    const char* tmp = std::getenv("TMPDIR");
    openTemporary(tmp && *tmp ? std::string(tmp) + "/" : std::string("/tmp/"));
}

void SafeOutputFile::openTemporary(const std::string& folder)
{
    writePath_ = folder + fs::path(resolved_).filename().string() + ".XXXXXX";
    // A signal between making the file and listing it would leave it behind.
    const SignalsHeld held;
    fd_ = ::mkostemp(writePath_.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw EInOutError::fromErrno(errno, target_);
    temporary_ = true;
    listing_ = std::make_unique<TemporaryFileListing>(writePath_);
}

void SafeOutputFile::discard()
{
    if (temporary_) {
        // Removed before it leaves the list, so that no signal in between can leave it behind.
        ::unlink(writePath_.c_str());
        listing_.reset();
        temporary_ = false;
    }
    closeFd(fd_);
}

void SafeOutputFile::write(std::string_view bytes)
{
    if (!writeAll(fd_, bytes.data(), bytes.size()))
        throw EInOutError::fromErrno(errno, target_);
}

void SafeOutputFile::commit()
{
    const auto failure = [this] {
        const int errnum = errno != 0 ? errno : EIO;
        discard();
        return EInOutError::fromErrno(errnum, target_);
    };
    errno = 0;
    if (direct_ && !temporary_) {
        closeFd(fd_);
        return;
    }
    if (direct_) {
        if (!copyAll(fd_, targetFd_))
            throw failure();
        discard();
        closeFd(targetFd_);
        return;
    }
    struct stat old {};
    // A replaced file keeps its permissions; a new one gets the usual 0644.
    ::fchmod(fd_, ::stat(resolved_.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (::fsync(fd_) != 0)
        throw failure();
    if (::close(std::exchange(fd_, -1)) != 0)
        throw failure();
    if (::rename(writePath_.c_str(), resolved_.c_str()) != 0)
        throw failure();
    listing_.reset();
    temporary_ = false;
}

} // namespace kestrova
