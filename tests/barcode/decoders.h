#pragma once

#include <QImage>
#include <array>
#include <cstdio>
#include <memory>
#include <string>

// Real decoders read what the tests draw: zbarimg (zbar-tools) for linear codes and QR, dmtxread (dmtx-utils)
// for Data Matrix. Each gives the symbol's bytes as they were encoded, or "" when it finds nothing.

inline std::string commandOutput(const std::string& command)
{
    std::unique_ptr<std::FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string output;
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0)
        output.append(buffer.data(), n);
    return output;
}

// zbarimg ends each symbol with a newline; -Sbinary keeps byte-mode data as bytes instead of guessing a charset.
inline std::string zbarDecode(const std::string& imageFile)
{
    std::string text = commandOutput("zbarimg --raw -q -Sbinary '" + imageFile + "' 2>/dev/null");
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

inline std::string dmtxDecode(const std::string& imageFile)
{
    return commandOutput("dmtxread --milliseconds=5000 '" + imageFile + "' 2>/dev/null");
}
