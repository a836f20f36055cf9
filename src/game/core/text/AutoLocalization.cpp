/*
 * Looks the key up in Start, so set it before then.
 */
#include "game/core/text/AutoLocalization.h"

#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void AutoLocalization::Start() {
    GetComponent<Text>()->SetText(Localization::Get(key));
}

}  // namespace game
