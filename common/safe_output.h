#pragma once

#include "errors.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kestrova {

// An output that is refused before anything is written: the same file as an input, or a target that is
// neither a file nor something a program may write to as a stream.
class EOutputRefused : public EInOutError {
public:
    using EInOutError::EInOutError;
};

// Lists a temporary file of another kind (a spool file) for removeTemporaryFiles() while it lives.
class TemporaryFileListing {
public:
    explicit TemporaryFileListing(const std::string& path);
    ~TemporaryFileListing();
    TemporaryFileListing(const TemporaryFileListing&) = delete;
    TemporaryFileListing& operator=(const TemporaryFileListing&) = delete;

private:
    std::string path_; // the listing points at this copy's characters
    int slot_;
};

// A file the program writes for the operator, settled before the first byte:
// - a regular file (or a new name) is written to a temporary file in the same folder, which takes the file's
//   place only by commit(): a failed or killed write leaves an earlier file as it was and no partial file;
// - a symbolic link is followed, so the file it points to is replaced and the link stays;
// - a FIFO or a character device is written to directly, never replaced;
// - a directory, a block device or a socket is refused, and so is the same file as one of `inputs` (compared
//   by device and inode, so no other name for it slips through);
// - a read-only file is refused even where the user could replace it (root, a writable folder).
// Until commit() the temporary is listed for removeTemporaryFiles(), so a program stopped by a signal can take
// it away; the destructor removes it on every other path.
class SafeOutputFile {
public:
    // Whether the writer needs a file it can seek in. A direct target then gets a temporary in the system's
    // temporary folder, copied to the target by commit().
    enum class Access { Stream, Seekable };

    // Raises EOutputRefused for the refusals above and EInOutError::fromErrno for a failure to open
    // ("File access denied", "Path not found", ...).
    explicit SafeOutputFile(const std::string& target, std::span<const std::string> inputs = {},
                            Access access = Access::Stream);
    ~SafeOutputFile();
    SafeOutputFile(const SafeOutputFile&) = delete;
    SafeOutputFile& operator=(const SafeOutputFile&) = delete;

    // Where to write: an open descriptor, and the same file by name for writers that open it themselves.
    int fd() const { return fd_; }
    const std::string& writePath() const { return writePath_; }
    const std::string& target() const { return target_; }
    // True for a FIFO or character device written in place.
    bool direct() const { return direct_; }

    // Writes all of `bytes` at the descriptor; raises EInOutError with the cause ("Disk full", ...).
    void write(std::string_view bytes);

    // Puts the output in place: flushes it to the disk and renames it over the target, keeping the replaced
    // file's permissions (a new file gets 0644), or copies a seekable temporary to a direct target. Raises
    // EInOutError with the cause; the target is then as it was before.
    void commit();

private:
    void openDirect(std::span<const std::string> inputs, Access access);
    void openTemporary(const std::string& folderOf);
    void discard();

    std::string target_;                            // as the operator named it
    std::string resolved_;                          // the file behind any symbolic links
    std::string writePath_;                         // the temporary, or the target itself when written directly
    std::unique_ptr<TemporaryFileListing> listing_; // names writePath_ while it is a temporary
    int fd_ = -1;
    int targetFd_ = -1; // a direct target held open while a seekable temporary takes the bytes
    bool direct_ = false;
    bool temporary_ = false;
};

// Removes every temporary that a SafeOutputFile still holds. Safe to call from a signal handler: it only
// calls unlink.
void removeTemporaryFiles() noexcept;

} // namespace kestrova
