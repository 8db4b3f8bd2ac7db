/*
 * Builds the program's exception values and their messages. fromErrno turns a POSIX error number,
 * together with the path it concerns, into a short message in the style Windows uses. The other
 * factories put the rejected text or index into the message.
 */
#include "errors.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace kestrova {

EConvertError EConvertError::invalidInteger(std::string_view text)
{
    // For "12a" the message reads '12a' is not a valid integer value.
    return EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

EConvertError EConvertError::invalidFloat(std::string_view text)
{
    return EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

namespace {

// Windows reports a missing directory apart from a missing file; so do we.
bool parentDirectoryMissing(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code ignored;
    const auto parent = std::filesystem::path(path).parent_path();
    return !parent.empty() && !std::filesystem::exists(parent, ignored);
}

} // namespace

EInOutError EInOutError::fromErrno(int errnum, const std::string& path)
{
    switch (errnum) {
    case ENOENT: return EInOutError(parentDirectoryMissing(path) ? "Path not found" : "File not found");
    case ENOTDIR: return EInOutError("Path not found");
    case EACCES:
    case EPERM: return EInOutError("File access denied");
    case EISDIR: return EInOutError("File access denied: the name is a directory");
    case EROFS: return EInOutError("File access denied: the file system is read-only");
    case ENOSPC:
    case EDQUOT: return EInOutError("Disk full");
    case EMFILE:
    case ENFILE: return EInOutError("Too many open files");
    case EBUSY:
    case ETXTBSY: return EInOutError("File is in use by another program");
    // Any other number keeps its value and the system's own text.
    default: return EInOutError("I/O error " + std::to_string(errnum) + ": " + std::strerror(errnum));
    }
}

EListError EListError::indexOutOfBounds(long long index)
{
    // A negative index keeps its sign, so -1 shows as (-1).
    return EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace kestrova
