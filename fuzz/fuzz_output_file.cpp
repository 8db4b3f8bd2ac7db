#include "common/errors.h"
#include "common/files.h"
#include "common/safe_output.h"

#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using kestrova::SafeOutputFile;

namespace {

[[noreturn]] void broken()
{
    __builtin_trap();
}

// The kinds of target an operator (or an attacker) can name.
enum class Target : std::uint8_t { New, Existing, ReadOnly, Link, Dangling, Folder, Fifo, Device, Input, Missing };
constexpr int targetKinds = 10;

// Lays out a fresh folder with one target of the kind; returns its name.
std::string makeTarget(const fs::path& folder, Target kind)
{
    const fs::path old = folder / "old.txt";
    kestrova::writeFileAtomically(old, "old");
    const fs::path target = folder / "target";
    switch (kind) {
    case Target::New: break;
    case Target::Existing: fs::copy_file(old, target); break;
    case Target::ReadOnly:
        fs::copy_file(old, target);
        fs::permissions(target, fs::perms::owner_read);
        break;
    case Target::Link: fs::create_symlink("old.txt", target); break;
    case Target::Dangling: fs::create_symlink("later.txt", target); break;
    case Target::Folder: fs::create_directory(target); break;
    case Target::Fifo: ::mkfifo(target.c_str(), 0600); break;
    case Target::Device: return "/dev/null";
    case Target::Input: fs::create_hard_link(old, target); break;
    case Target::Missing: return (folder / "no" / "target").string();
    }
    return target.string();
}

std::size_t entries(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

} // namespace

// Whatever the target and whether or not the write is committed: a device or FIFO is never replaced, a link stays
// a link, an input or a refused target keeps its bytes, a committed file holds exactly what was written, an
// uncommitted one what it held before, and no temporary file stays behind.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const auto kind = static_cast<Target>(data[0] % targetKinds);
    const bool commit = (data[1] & 1) != 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);

    const fs::path folder = fs::temp_directory_path() / ("kestrova-fuzz-out-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directory(folder);
    const std::string target = makeTarget(folder, kind);
    const std::size_t before = entries(folder);
    // A reader held open, so that opening the FIFO for writing does not wait; it takes whatever comes.
    const int reader = kind == Target::Fifo ? ::open(target.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const std::string inputs[] = {(folder / "old.txt").string()};
    bool written = false;
    try {
        SafeOutputFile file(target, inputs);
        // Only what a pipe takes without a reader draining it.
        file.write(kind == Target::Fifo ? bytes.substr(0, 4096) : bytes);
        if (commit) {
            file.commit();
            written = true;
        }
    } catch (const kestrova::EInOutError&) {
    }
    if (reader >= 0)
        ::close(reader);

    const bool refused = kind == Target::ReadOnly || kind == Target::Folder || kind == Target::Input ||
                         kind == Target::Missing || kind == Target::Link;
    if (written && refused)
        broken();
    if (kind == Target::Fifo && !fs::is_fifo(target))
        broken();
    if (!fs::is_character_file("/dev/null"))
        broken();
    if ((kind == Target::Link || kind == Target::Dangling) && !fs::is_symlink(target))
        broken();
    if (kestrova::readWholeFile(folder / "old.txt") != "old")
        broken();
    if (kind == Target::Existing && kestrova::readWholeFile(target) != (written ? bytes : "old"))
        broken();
    if ((kind == Target::New || kind == Target::Dangling) && written &&
        kestrova::readWholeFile(kind == Target::New ? target : (folder / "later.txt").string()) != bytes)
        broken();
    if (entries(folder) != before + ((kind == Target::New || kind == Target::Dangling) && written ? 1 : 0))
        broken();
    fs::remove_all(folder);
    return 0;
}
