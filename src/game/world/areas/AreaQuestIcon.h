#pragma once

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

namespace game {

class AreaObject;

/// The bubble that floats over the spot of the current housing quest and opens its popup.
class AreaQuestIcon : public Component {
public:
    /// Moves to the current quest's spot in this area and shows its picture; nothing after the last quest.
    void SetIcon(Ref<AreaObject> area);
    /// In the world. It also shows the mark.
    void SetPosition(Vec3 pos);
    Vec3 GetQuestIconPos() const { return GetNode().Position(); }
    void OpenHousingQuestPopup();

    Ref<Button> _button;
    Ref<Image> _questThumbnail;

protected:
    void Awake() override;

private:
    Ref<AreaObject> _currentAreaObject;
};

}  // namespace game
