/*
 * Splits the command-line words into valued options, flags and positional words in one pass, then
 * answers lookups on them. The typed getters all go through required, so a missing option and a
 * malformed number both surface as a UsageError that names the option.
 */
#include "arguments.h"

#include "common/cp874.h"
#include "common/numbers.h"

#include <algorithm>

namespace kestrova::batch {

namespace {
bool contains(const std::vector<std::string>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}
} // namespace

Arguments::Arguments(const std::vector<std::string>& words, const std::vector<std::string>& valueOptions,
                     const std::vector<std::string>& flagOptions)
{
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--") {
            // Ends the options, so that a file whose name starts with "-" can be named.
            positional_.insert(positional_.end(), words.begin() + static_cast<std::ptrdiff_t>(i) + 1, words.end());
            break;
        }
        // An empty word, a lone "-", a word that does not start with "-" and a negative number
        // such as "-5" are all positional, not options.
        if (word.size() < 2 || word[0] != '-' || (word[1] >= '0' && word[1] <= '9')) {
            positional_.push_back(word);
            continue;
        }
        const std::size_t equals = word.find('=');
        const std::string name = word.substr(0, equals);
        // A flag written with "=value" falls through to the value-option check; unless it is also
        // a value option, it is reported as unknown.
        if (contains(flagOptions, name) && equals == std::string::npos) {
            flags_.push_back(name);
        } else if (contains(valueOptions, name)) {
            // "--start=5" and "--start 5" both store "5"; the second form takes the next word even
            // when it starts with "-". A repeated option keeps its last value.
            if (equals != std::string::npos)
                options_[name] = word.substr(equals + 1);
            else if (i + 1 < words.size())
                options_[name] = words[++i];
            else
                throw UsageError("The option " + name + " needs a value");
        } else {
            throw UsageError("Unknown option " + name);
        }
    }
}

std::optional<std::string> Arguments::option(const std::string& name) const
{
    const auto found = options_.find(name);
    return found == options_.end() ? std::nullopt : std::optional(found->second);
}

std::string Arguments::required(const std::string& name) const
{
    if (auto value = option(name))
        return *value;
    throw UsageError("The option " + name + " is required");
}

std::string Arguments::tableText(const std::string& name) const
{
    return utf8ToCp874(required(name));
}

bool Arguments::flag(const std::string& name) const
{
    return contains(flags_, name);
}

std::int32_t Arguments::integer(const std::string& name) const
{
    const std::string text = required(name);
    try {
        return StrToInt(text);
    } catch (const EConvertError&) {
        throw UsageError("The option " + name + " needs a whole number from -2147483648 to 2147483647, not '" + text +
                         "'");
    }
}

std::optional<std::int32_t> Arguments::optionalInteger(const std::string& name) const
{
    // Presence is checked first, so an absent option yields nullopt instead of the required-option
    // error.
    return option(name) ? std::optional(integer(name)) : std::nullopt;
}

} // namespace kestrova::batch
