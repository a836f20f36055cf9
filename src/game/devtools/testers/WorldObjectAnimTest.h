#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace game::devtools {

/// Rehearses a restoration: the ruins rise, shrink and fade while the restored spots fade in.
class WorldObjectAnimTest : public Component {
public:
    /// Undoes one rehearsal.
    void ResetWorldObject();
    void GoForQuestMark() { buttonObj->SetPosition(questMark->Position()); }
    void PlayChangeAreaAnim();

    Ref<Node> GoBefore, GoAfter;
    std::vector<Ref<SpriteRenderer>> BeforeSprites, AfterSprites;
    Ref<Node> buttonObj, questMark;

private:
    Task<> LiftRuins();
    Task<> CrossFade();
};

}  // namespace game::devtools
