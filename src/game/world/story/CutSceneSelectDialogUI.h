#pragma once

#include "game/data/story/CutSceneInfo.h"
#include "game/ui/BaseUI.h"

namespace game {

/// A cutscene's choice between two answers, each of which leads to a shot of its own.
class CutSceneSelectDialogUI : public BaseUI {
public:
    void Reset();
    /// Fills the first option if it is free, or else the second.
    void Setup(const CutSceneInfo::Info& sequence);
    void OnClickFirstOption() { Choose(_firstNextOrder); }
    void OnClickSecondOption() { Choose(_secondNextOrder); }

    Ref<Button> _firstOptionButton;
    Ref<Text> _firstText;
    Ref<Button> _secondOptionButton;
    Ref<Text> _secondText;

protected:
    void Start() override;

private:
    void Choose(int nextOrder);

    bool _firstOccupied = false;
    int _firstNextOrder = -1;
    int _secondNextOrder = -1;
};

}  // namespace game
