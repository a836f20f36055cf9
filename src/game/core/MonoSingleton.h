#pragma once

#include "engine/base/TypeName.h"
#include "game/core/Prelude.h"

namespace game {

/// The base of a manager component that a scene places. The first one to wake survives scene loads; a later copy is
/// destroyed with its object.
template <class T>
class MonoSingleton : public Component {
public:
    /// Looks through the loaded scenes when no instance is known, and makes a bare one when they have none.
    static Ref<T> Instance() {
        if (!_instace) _instace = Engine::Current().FindComponent<T>();
        if (!_instace) _instace = Node::Create(FullTypeName(typeid(T))).Add<T>();
        return _instace;
    }
    /// The known instance, without looking for or making one.
    static Ref<T> Existing() { return _instace; }

protected:
    void Awake() override {
        if (_instace && _instace.Get() != this) return GetNode().Destroy();
        _instace = static_cast<T*>(this);
        // Below a scene's root it stays with its scene: surviving would keep the whole scene alive.
        if (!GetNode().Parent()) GetNode().DontDestroyOnLoad();
    }

private:
    static inline Ref<T> _instace;
};

}  // namespace game
