#pragma once

#include "game/core/Prelude.h"

namespace game {

/// One popup's share of the open-popup count: it counts at most once, uncounts only what it counted, and uncounts
/// when its object is destroyed. A popup that is no BaseUI calls `GetNode().GetOrAdd<OpenPopupMark>().SetOpen(...)`.
class OpenPopupMark : public Component {
public:
    bool IsOpen() const { return m_isOpen; }
    void SetOpen(bool isOpen);

protected:
    void OnDestroy() override { SetOpen(false); }

private:
    bool m_isOpen = false;
};

}  // namespace game
