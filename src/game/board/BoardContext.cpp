/*
 * Runs a callback and turns a std::exception into log entries; anything else that is thrown passes
 * through.
 */
#include "game/board/BoardContext.h"

#include "game/core/Debug.h"
#include "platform/Services.h"

namespace game::board_context {

void RunReported(const Action& body) {
    try {
        body();
    } catch (const std::exception& error) {
        IF_LOGS(Debug::LogWarning(error.what()));
        platform::Services::Current().CrashLog().Log(error.what());
    }
}

}  // namespace game::board_context
