#pragma once

#include <string_view>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

/// The screen that covers the in-game scene while it starts. It shows the player's id, to be quoted to support.
class LoadingManage : public Component {
public:
    // Each replaces the dots of the loading line.
    void AddOneDot() { ShowLine("."); }
    void AddTwoDot() { ShowLine(".."); }
    void AddThreeDot() { ShowLine("..."); }
    void ResetText() { ShowLine(""); }
    void CopyUID();

    Ref<Text> m_pText_Loading;
    Ref<Text> m_pUserID;
    Ref<Text> m_pVersion;

protected:
    void Start() override;

private:
    void ShowLine(std::string_view dots);
};

/// The identity service's id of the signed-in user; empty when there is none.
std::string SignedInUserId();

}  // namespace game
