#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Prelude.h"

namespace game {

/// One spot of the world map, which its housing quest turns from a ruin into its restored look.
class QuestObject : public Component {
public:
    /// Shows the look that the save calls for.
    void Init();
    int QuestOrder() const { return questOrder; }
    Vec3 GetQuestMarkPos() const { return QuestMark->Position(); }
    /// The ruin floats away while the restored look fades in. A second call takes over from the first.
    Task<> PlayChangeAreaAnim();

    void SetBeforeObj(Ref<Node> go) { Before = std::move(go); }
    void SetAfterObj(Ref<Node> go) { After = std::move(go); }
    void SetArea(std::string category) { AreaName = std::move(category); }

    /// The category and the order of its quest.
    std::string AreaName;
    int questOrder = 0;
    Ref<Node> Before, After;
    std::vector<Ref<SpriteRenderer>> BeforeSprites, AfterSprites;
    /// Where the quest mark floats and the camera aims.
    Ref<Node> QuestMark;
    /// Raised as the change begins, for the template's sparkles.
    Signal<> changing;

private:
    /// How far the ruin rises, in world units.
    static constexpr float offsetY = 2;
    static constexpr float fadeinoutTime = 2;

    Task<> PlayMoveAsync(CancellationToken token);
    Task<> PlayAlphaAsync(CancellationToken token);
    void ShowLook(bool isRestored);

    CancellationSource moveCancelToken, alphaCancelToken;
};

}  // namespace game
