#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <unistd.h>

// The fuzzer's bytes as a file, since the parsers under test read files.
inline std::string writeFuzzFile(const std::uint8_t* data, std::size_t size, const char* name)
{
    const std::string path = "/tmp/kestrova-fuzz-" + std::to_string(getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}
