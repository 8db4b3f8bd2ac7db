/*
 * Tests SafeOutputFile, which writes through a temporary file and replaces the target only on
 * commit. The helpers list stray names left in the folder, write and commit in one step, and read
 * a FIFO on another thread while a write runs. The cases cover dropping a file without commit,
 * keeping the target's permissions, following symbolic links, and writing FIFOs and devices in
 * place. They also cover refusing inputs, directories, sockets and read-only files, and removing
 * temporaries through removeTemporaryFiles.
 */
#include "temp_dir.h"

#include "common/files.h"
#include "common/safe_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using kestrova::EInOutError;
using kestrova::EOutputRefused;
using kestrova::readWholeFile;
using kestrova::SafeOutputFile;

namespace fs = std::filesystem;

namespace {

// What is left in the folder besides the names given: a temporary that outlived its writer.
std::vector<std::string> strayFiles(const TempDir& dir, std::initializer_list<std::string_view> expected)
{
    std::vector<std::string> stray;
    // Every name in the test's folder that is not in the expected list counts as stray.
    for (const auto& entry : fs::directory_iterator(fs::path(dir.file("")).parent_path())) {
        const std::string name = entry.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) == expected.end())
            stray.push_back(name);
    }
    return stray;
}

void writeAndCommit(const std::string& target, std::string_view bytes,
                    SafeOutputFile::Access access = SafeOutputFile::Access::Stream)
{
    // The empty braces pass no input files, so nothing is refused as an input.
    SafeOutputFile file(target, {}, access);
    file.write(bytes);
    file.commit();
}

// What a FIFO receives while `write` runs.
std::string readFifoWhile(const std::string& fifo, const std::function<void()>& write)
{
    // Opening a FIFO for reading blocks until a writer opens it, so the read runs on another
    // thread while write runs on this one. get then waits for the reader to finish.
    auto reader = std::async(std::launch::async, [&] { return readWholeFile(fifo); });
    write();
    return reader.get();
}

} // namespace

TEST(SafeOutputFile, ReplacesAFileOnlyWhenCommitted)
{
    TempDir dir;
    const std::string target = dir.write("list.txt", "old");
    ::chmod(target.c_str(), 0600);
    {
        SafeOutputFile file(target);
        file.write("half");
        // Before commit the target still holds its old bytes, because the write goes to a
        // temporary.
        EXPECT_EQ(readWholeFile(target), "old");
    } // dropped without commit: a failed or cancelled write
    EXPECT_EQ(readWholeFile(target), "old");
    // The temporary of the dropped file must be gone, leaving only list.txt.
    EXPECT_EQ(strayFiles(dir, {"list.txt"}), std::vector<std::string>{});

    writeAndCommit(target, "new");
    EXPECT_EQ(readWholeFile(target), "new");
    // The replacement keeps the 0600 mode set on the old file.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(strayFiles(dir, {"list.txt"}), std::vector<std::string>{});

    // A target that does not exist yet is created on commit.
    writeAndCommit(dir.file("fresh.txt"), "made");
    EXPECT_EQ(readWholeFile(dir.file("fresh.txt")), "made");
}

TEST(SafeOutputFile, FollowsSymbolicLinks)
{
    TempDir dir;
    const std::string real = dir.write("real.txt", "old");
    fs::create_symlink("real.txt", dir.file("link.txt"));
    fs::create_symlink("link.txt", dir.file("chain.txt"));
    fs::create_symlink("later.txt", dir.file("dangling.txt"));

    // Writing through chain.txt leaves both links in place and changes real.txt, at the end of the
    // chain.
    writeAndCommit(dir.file("chain.txt"), "through two links");
    EXPECT_TRUE(fs::is_symlink(dir.file("chain.txt")));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.txt")));
    EXPECT_EQ(readWholeFile(real), "through two links");

    // Writing through a dangling link creates the file it names, later.txt.
    writeAndCommit(dir.file("dangling.txt"), "made where it points");
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.txt")));
    EXPECT_EQ(readWholeFile(dir.file("later.txt")), "made where it points");

    fs::create_symlink("loop.txt", dir.file("loop.txt"));
    // A link that points to itself cannot be resolved and is refused at construction.
    EXPECT_THROW(SafeOutputFile(dir.file("loop.txt")), EInOutError);
}

TEST(SafeOutputFile, WritesFifosAndDevicesInPlace)
{
    // Both access modes are run against a FIFO and against two character devices.
    for (const auto access : {SafeOutputFile::Access::Stream, SafeOutputFile::Access::Seekable}) {
        TempDir dir;
        const std::string fifo = dir.file("pipe");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        EXPECT_EQ(readFifoWhile(fifo, [&] { writeAndCommit(fifo, "streamed", access); }), "streamed");
        EXPECT_TRUE(fs::is_fifo(fifo));
        EXPECT_EQ(strayFiles(dir, {"pipe"}), std::vector<std::string>{});

        writeAndCommit("/dev/null", "nothing", access);
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        // /dev/full rejects every write, so the failure surfaces as EInOutError and the device
        // itself is left as it was.
        EXPECT_THROW(writeAndCommit("/dev/full", "too much", access), EInOutError);
        EXPECT_TRUE(fs::is_character_file("/dev/full"));
    }
}

TEST(SafeOutputFile, RefusesWhatCannotBeReplaced)
{
    TempDir dir;
    const std::string input = dir.write("input.csv", "specimens");
    // A hard link and a symbolic link to the input are both recognised as the input, and the
    // message names the input's own path.
    fs::create_hard_link(input, dir.file("other-name.csv"));
    fs::create_symlink("input.csv", dir.file("link.csv"));
    const std::string readOnly = dir.write("locked.txt", "kept");
    ::chmod(readOnly.c_str(), 0444);
    fs::create_directory(dir.file("folder"));
    const std::string socketPath = dir.file("socket");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying one byte less than the field leaves room for the terminating zero, which the
    // zero-initialised address already holds.
    socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const std::vector<std::string> inputs{input};
    const struct {
        std::string target;
        std::string message;
    } cases[] = {
        {input, "Cannot write to " + input + ": it is the input file " + input + "; nothing was written"},
        {dir.file("other-name.csv"),
         "Cannot write to " + dir.file("other-name.csv") + ": it is the input file " + input + "; nothing was written"},
        {dir.file("link.csv"),
         "Cannot write to " + dir.file("link.csv") + ": it is the input file " + input + "; nothing was written"},
        {readOnly, "File access denied"},
        {dir.file("folder"), "File access denied: the name is a directory"},
        {dir.file("missing/list.txt"), "Path not found"},
        {"", "File not found"},
        {socketPath, "Cannot write to " + socketPath +
                         ": it is neither a file, a FIFO nor a character device; nothing was written"},
    };
    for (const auto& c : cases) {
        try {
            SafeOutputFile file(c.target, inputs);
            ADD_FAILURE() << c.target << " was accepted";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    ::close(sock);
    EXPECT_EQ(readWholeFile(input), "specimens");
    EXPECT_EQ(readWholeFile(readOnly), "kept");
    // The loop above caught the input case as EInOutError, so for both checks to pass,
    // EOutputRefused must derive from EInOutError.
    EXPECT_THROW(SafeOutputFile(input, inputs), EOutputRefused);
    // None of the refusals may leave a temporary behind.
    EXPECT_EQ(strayFiles(dir, {"input.csv", "other-name.csv", "link.csv", "locked.txt", "folder", "socket"}),
              std::vector<std::string>{});
}

TEST(SafeOutputFile, TemporariesCanBeRemovedFromASignalHandler)
{
    TempDir dir;
    const std::string target = dir.write("book.xlsx", "old");
    SafeOutputFile file(target);
    file.write("half a workbook");
    // While the file is open and uncommitted, its temporary is the one stray name.
    ASSERT_EQ(strayFiles(dir, {"book.xlsx"}).size(), 1U);
    // Called directly here, as a signal handler would call it. The uncommitted temporary goes, and
    // the target keeps its old bytes.
    kestrova::removeTemporaryFiles();
    EXPECT_EQ(strayFiles(dir, {"book.xlsx"}), std::vector<std::string>{});
    EXPECT_EQ(readWholeFile(target), "old");
}
