#pragma once

#include <array>
#include <csignal>

namespace engine {

/// While it lives, the signals that ask a program to end (an interrupt, a termination, the hang-up of a log-out) only
/// note that they came, and the main loop makes the engine quit as for the window's close button, so that the game
/// ends the way it always does. A signal that comes before the first frame quits at that frame; one that comes during
/// the end changes nothing. A signal that the program was started ignoring (under nohup, or SIGINT in a background
/// job) stays ignored. Afterwards the signals do what they did before. One lives at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether one of them has come while one lived.
    static bool HaveCome();

private:
    static constexpr std::array kSignals{SIGINT, SIGTERM, SIGHUP};
    std::array<struct sigaction, kSignals.size()> previous_{};
};

}  // namespace engine
