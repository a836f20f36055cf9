#include "engine/host/QuitSignals.h"

#include <atomic>

namespace engine {
namespace {

// Set by a handler on whichever thread takes the signal, so it must be lock-free to be safe there.
std::atomic<bool> hasCome = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void Note(int /*signal*/) {
    hasCome.store(true);
}

}  // namespace

QuitSignals::QuitSignals() {
    hasCome = false;
    struct sigaction action{};
    action.sa_handler = Note;
    // The store's writer and the network go on as if nothing had come.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous_[i]);
        // Whoever started the game asked for it to go on through this signal.
        if (previous_[i].sa_handler != SIG_IGN) sigaction(kSignals[i], &action, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool QuitSignals::HaveCome() {
    return hasCome.load();
}

}  // namespace engine
