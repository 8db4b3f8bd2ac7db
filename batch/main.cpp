#include "arguments.h"
#include "commands.h"

#include "reportfuncs/registration.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace kestrova::batch;

namespace {

void printHelp(std::ostream& out)
{
    out << "kestrova-batch: the slide list operations of Kestrova without a window.\n\n"
           "Usage:\n";
    for (const Command& command : commands())
        out << "  kestrova-batch " << command.usage << "\n";
    out << "  kestrova-batch --help\n\n";
    for (const Command& command : commands()) {
        out << command.name << ":\n";
        std::string_view summary = command.summary;
        while (!summary.empty()) {
            const std::size_t end = std::min(summary.find('\n'), summary.size());
            out << "  " << summary.substr(0, end) << "\n";
            summary.remove_prefix(std::min(end + 1, summary.size()));
        }
        out << "\n";
    }
    out << "Errors are printed on standard error and the exit status is then 1.\n";
}

const Command* findCommand(const std::string& name)
{
    for (const Command& command : commands())
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // The report functions are registered for the whole run, as in the desktop program.
    const kestrova::ReportFunctionRegistration reportFunctions;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        printHelp(words.empty() ? std::cerr : std::cout);
        return words.empty() ? 1 : 0;
    }
    const Command* command = findCommand(words[0]);
    if (!command) {
        std::cerr << "kestrova-batch: unknown command '" << words[0] << "'; see kestrova-batch --help\n";
        return 1;
    }
    try {
        return command->run({words.begin() + 1, words.end()});
    } catch (const UsageError& error) {
        std::cerr << "kestrova-batch " << command->name << ": " << error.what() << "\nUsage: kestrova-batch "
                  << command->usage << "\n";
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
    }
    return 1;
}
