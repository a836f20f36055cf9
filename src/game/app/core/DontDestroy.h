#pragma once

#include "game/app/core/Prelude.h"

namespace game {

/// Keeps the object it sits on alive across scene loads.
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
