#pragma once

#include "game/core/Prelude.h"

namespace game {

/// Lets its node outlive the scene that made it.
class DontDestroy : public Component {
public:
    Ref<DontDestroy> Instance() const { return m_pInstance; }

protected:
    void Awake() override {
        m_pInstance = this;
        GetNode().DontDestroyOnLoad();
    }

private:
    Ref<DontDestroy> m_pInstance;
};

}  // namespace game
