#pragma once

#include "common/errors.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::batch {

// A mistake on the command line; main prints it with the command's usage.
class UsageError : public KestrovaError {
public:
    using KestrovaError::KestrovaError;
};

// The words after the command name: "--name value" options and plain positional words; every word after "--"
// is positional.
class Arguments {
public:
    // `valueOptions` take a value ("--start 5" or "--start=5"); `flagOptions` stand alone ("--verbose").
    Arguments(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions,
              const std::vector<std::string>& flagOptions = {});

    std::optional<std::string> option(const std::string& name) const;
    std::string required(const std::string& name) const;
    // A required option that becomes table text: the argument (UTF-8, the locale's encoding) in code page 874,
    // as the window stores typed text. A character the code page cannot hold raises ECodePageError with the
    // window's message.
    std::string tableText(const std::string& name) const;
    bool flag(const std::string& name) const;
    // A whole number in the 32-bit signed range.
    std::int32_t integer(const std::string& name) const;
    std::optional<std::int32_t> optionalInteger(const std::string& name) const;

    const std::vector<std::string>& positional() const { return positional_; }

private:
    std::map<std::string, std::string> options_;
    std::vector<std::string> flags_;
    std::vector<std::string> positional_;
};

} // namespace kestrova::batch
