/*
 * Launches kestrova-batch through the shell and hands back its exit status, standard output and
 * standard error. Standard output is read through a pipe, and standard error is redirected to a
 * temporary file that is read back and removed afterwards.
 */
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs kestrova-batch with the given argument text (already quoted for the shell) and collects its output.
struct BatchResult {
    // Ends as the exit code, or -1 when the process did not exit normally.
    int status = -1;
    std::string out;
    std::string err;
};

inline BatchResult runBatch(const std::string& arguments)
{
    static int calls = 0;
    // The process ID plus a per-call counter keep each call's error file apart, both within one
    // test process and across test processes.
    const std::string errFile = "/tmp/kestrova-batch-err-" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    BatchResult result;
    const std::string command = std::string(KESTROVA_BATCH) + " " + arguments + " 2>" + errFile;
    struct Closer {
        int* status;
        // pclose returns the child's wait status, which is stored for decoding once the pipe
        // closes.
        void operator()(std::FILE* f) const { *status = pclose(f); }
    };
    {
        // The inner scope closes the pipe, waiting for the child, before its status and error file
        // are read.
        std::unique_ptr<std::FILE, Closer> pipe(popen(command.c_str(), "r"), Closer{&result.status});
        std::array<char, 4096> buffer{};
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
            result.out.append(buffer.data(), n);
    }
    result.status = WIFEXITED(result.status) ? WEXITSTATUS(result.status) : -1;
    if (std::unique_ptr<std::FILE, decltype(&std::fclose)> err{std::fopen(errFile.c_str(), "rb"), &std::fclose}) {
        std::array<char, 4096> buffer{};
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), err.get())) > 0)
            result.err.append(buffer.data(), n);
    }
    std::remove(errFile.c_str());
    return result;
}

// The shipped layouts, copied beside kestrova-batch by the build.
inline std::string layout(const char* name)
{
    // Resolves a layout file beside the batch executable.
    return (std::filesystem::path(KESTROVA_BATCH).parent_path() / name).string();
}

inline std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}
