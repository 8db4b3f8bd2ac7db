#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrova::batch {

// One command of kestrova-batch. `run` gets the words after the command name and returns the exit status;
// errors are raised as exceptions and reported by main.
struct Command {
    std::string_view name;
    std::string_view usage;   // the synopsis line, after "kestrova-batch "
    std::string_view summary; // what it does, a few lines for --help
    int (*run)(const std::vector<std::string>& words);
};

// Every command, in the order --help lists them.
std::span<const Command> commands();

int runIds(const std::vector<std::string>& words);
int runImport(const std::vector<std::string>& words);
int runQr(const std::vector<std::string>& words);
int runFunctions(const std::vector<std::string>& words);
int runEval(const std::vector<std::string>& words);
int runPrint(const std::vector<std::string>& words);

} // namespace kestrova::batch
