#pragma once

#include <optional>

// The program takes no arguments but the two every command-line program answers: -h or --help,
// and -v or --version, spelled so on every system. Both are answered before anything else
// happens: no display is needed, and neither the instance lock nor the settings are touched.
// Other arguments, Qt's own options among them, are ignored.
namespace rori::CommandLine {

// The exit status when an argument was answered; nullopt when the program is to run.
[[nodiscard]] std::optional<int> answer(int argc, char *argv[]);

} // namespace rori::CommandLine
