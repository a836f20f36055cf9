#include "game/board/BoardContext.h"

#include "engine/base/Log.h"
#include "platform/Services.h"

namespace game::board_context {

void RunReported(const Action& body) {
    try {
        body();
    } catch (const std::exception& error) {
        Log::Warning(error.what());
        platform::Services::Current().CrashLog().Log(error.what());
    }
}

}  // namespace game::board_context
