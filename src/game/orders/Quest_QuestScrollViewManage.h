#pragma once

#include "engine/ui/UiFwd.h"
#include "game/ui/UI_MonoBehaviour.h"

namespace game {

/// Lets a claim hold the order strip still while items fly to a card.
class Quest_QuestScrollViewManage : public UI_MonoBehaviour {
public:
    void SetScrollAvailable(bool isAvailable);

protected:
    void Start() override;

private:
    Ref<ScrollRect> m_pScrollRect;
};

}  // namespace game
