/*
 * Entry point of the batch tool. It installs signal handlers that remove the temporary files of
 * unfinished outputs and keeps the report functions registered for the run. It then matches the
 * first word to a command and runs it on the remaining words. A usage error is printed with the
 * command's synopsis and any other exception with its text; both give exit status 1.
 */
#include "arguments.h"
#include "commands.h"

#include "common/safe_output.h"
#include "reportfuncs/registration.h"

#include <algorithm>
#include <csignal>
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
        // Each pass prints one line of the summary. When no newline remains, find returns npos and
        // min clamps end to the size, so the last line prints whole and remove_prefix empties the
        // view.
        while (!summary.empty()) {
            const std::size_t end = std::min(summary.find('\n'), summary.size());
            out << "  " << summary.substr(0, end) << "\n";
            summary.remove_prefix(std::min(end + 1, summary.size()));
        }
        out << "\n";
    }
    out << "Outputs: a file is replaced only when complete (a failed or interrupted run leaves an earlier\n"
           "file as it was); a FIFO or a device is written to, never replaced; a symbolic link is followed;\n"
           "a file that the command reads is never written over. \"--\" ends the options, so that a\n"
           "file whose name starts with \"-\" can be named.\n\n"
           "Errors are printed on standard error and the exit status is then 1.\n";
}

// Ctrl+C or a kill takes away the temporary file of an output being written, then ends the program as the
// signal would have: the earlier file at that name stays as it was.
extern "C" void removeTemporariesAndStop(int signal)
{
    kestrova::removeTemporaryFiles();
    // Restoring the default action before raising the signal again ends the process with the
    // signal's usual status instead of entering this handler again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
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
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, removeTemporariesAndStop);
    // The report functions are registered for the whole run, as in the desktop program.
    const kestrova::ReportFunctionRegistration reportFunctions;
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        // With no words at all, help goes to standard error with status 1, as for a mistake. An
        // explicit help request prints to standard output and succeeds.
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
