#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "engine/audio/Mixer.h"
#include "engine/base/StandardError.h"
#include "engine/host/Display.h"
#include "engine/host/MainLoop.h"
#include "engine/host/QuitSignals.h"
#include "engine/text/Localization.h"
#include "game/boot/Game.h"
#include "game/boot/Heap.h"

#ifdef QUINDLEBROOK_DEV_TOOLS
#include "game/devtools/DevToolsOption.h"
#endif

namespace {

constexpr int kSmallestSide = 180, kLargestSide = 8192;

std::string DeviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const locale = std::getenv(variable);
        if (locale && *locale) return engine::Localization::LanguageOfLocale(locale);
    }
    return engine::Localization::kFallbackLanguage;
}

void Play(const game::GameOptions& options, const engine::Display::Options& window) {
    // A signal to end, even while the game starts or finishes, then ends it as the close button does.
    const engine::QuitSignals signals;
    const game::Game game(options);
    engine::Display display(window);
    engine::Engine::System<engine::Mixer>().OpenDevice();
    engine::RunMainLoop(display);
}

/// A standard descriptor that came closed would go to the next file opened, such as the data folder's lock, and what
/// is told on standard error would land in it; the null device holds the place instead. Opening takes the lowest free
/// descriptor, which is this one, since those below it are open by then.
void FillClosedStandardDescriptors() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDWR);
        if (opened > descriptor) close(opened);
    }
}

}  // namespace

int main(int argc, char** argv) {
    FillClosedStandardDescriptors();
    game::SetUpHeap();
    game::GameOptions options{.deviceLanguage = DeviceLanguage()};
    std::vector<int> size;

    CLI::App app("Quindlebrook, a cat-cafe merge game", "quindlebrook");
    app.add_option("--data-dir", options.services.dataFolder,
                   "Where saves are kept (default: $XDG_DATA_HOME/quindlebrook)")
        ->option_text("DIR");
    app.add_option("--backend", options.services.backendUrl, "The backend's address (default: a local one)")
        ->option_text("URL");
    app.add_option("--size", size, "The window's size (default: fits the screen)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kSmallestSide, kLargestSide))
        ->option_text("WxH");
#ifdef QUINDLEBROOK_DEV_TOOLS
    game::devtools::AddDevToolsOption(app, options.start);
#endif
    app.set_version_flag("--version", "Quindlebrook " QUINDLEBROOK_VERSION);
    CLI11_PARSE(app, argc, argv);

    engine::Display::Options window{.title = "Quindlebrook", .icon = "guide_smile"};
    if (!size.empty()) window.size = {size.at(0), size.at(1)};
    // Past a file size limit a write then fails, and the store tells the player, instead of the game being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    // A library's write to a pipe whose reader has gone then fails, instead of ending the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Play(options, window);
    } catch (const std::exception& error) {
        engine::WriteToStandardError({"quindlebrook: ", error.what(), "\n"});
        std::string text = error.what();
        if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
        engine::Display::ShowError(window.title, text);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
