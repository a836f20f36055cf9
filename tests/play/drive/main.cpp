/*
 * Runs the game by text commands from standard input, with the answers on standard output. The
 * options are parsed first, then completed with the start time and a data folder, and only then is
 * the driver built from them and handed to the command loop. An exception on the way ends the
 * process with a failure code and a message on standard error.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/StandardError.h"
#include "tests/play/Driver.h"
#include "tests/play/DriverCommands.h"
#include "tests/support/TempFolder.h"

#ifdef QUINDLEBROOK_DEV_TOOLS
#include "game/devtools/DevToolsOption.h"
#endif

namespace {

constexpr const char* kCommands = R"(Commands, one a line; positions are logical pixels from the top left:
  wait SECONDS | suspend SECONDS (time passes without frames, as in a sleeping device)
  tap X Y | drag X1 Y1 X2 Y2 [SECONDS] (a quick swipe, or one that moves for so long)
  wheel N | key NAME | type TEXT | focus on|off
  tap-node PATH_END | tap-text TEXT | ui | store KEY | shot FILE | errors | autoplay WAVE | quit)";

void Drive(game::DriverOptions options, const std::string& now) {
    if (!now.empty()) {
        const std::optional<engine::DateTime> parsed = engine::DateTime::Parse(now);
        if (!parsed) throw std::invalid_argument("--now needs a time such as 2027-01-04T10:00:00");
        options.now = *parsed;
    }
    // Never the player's own folder, unless it is asked for.
    std::optional<TempFolder> scratch;
    // The folder is created only when none was given. scratch is declared before driver and so
    // destroyed after it, which keeps the folder there while the driver shuts down.
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace().Path();
    game::Driver driver(options);
    game::RunDriverCommands(driver, std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    game::DriverOptions options;
    std::string now;

    CLI::App app("Plays Quindlebrook without a display, on a virtual clock", "quindlebrook-drive");
    app.add_option("--data-dir", options.dataFolder, "Where saves are kept (default: a temporary folder)");
    app.add_option("--seed", options.seed, "Of the random generator (default: 1)");
    app.add_option("--now", now, "The local time at the start (default: 2027-01-04T10:00:00)");
    app.add_option("--language", options.language, "The device's language (default: English)");
    app.add_option("--backend", options.backendUrl, "The backend's address (default: a local one)");
#ifdef QUINDLEBROOK_DEV_TOOLS
    game::devtools::AddDevToolsOption(app, options.start);
#endif
    app.footer(kCommands);
    // The macro returns from main by itself for --help or a bad option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        Drive(options, now);
    } catch (const std::exception& error) {
        engine::WriteToStandardError({"quindlebrook-drive: ", error.what(), "\n"});
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
