#pragma once

#include "engine/base/TypeName.h"
#include "game/core/Prelude.h"

namespace game {

/// The base of a manager component that the code creates, on an object of its own that survives scene loads.
template <class T>
class SingletonMono : public Component {
public:
    /// Makes the instance unless a live one exists.
    static Ref<T> CreateInstance() {
        if (instance) return instance;
        Node& node = Node::Create(SimpleTypeName(typeid(T)));
        instance = node.Add<T>();
        node.DontDestroyOnLoad();
        return instance;
    }
    /// Empty before CreateInstance.
    static Ref<T> Instance() { return instance; }

protected:
    /// Runs inside CreateInstance, before Instance answers the new component.
    virtual void OnInitialize() {}

    void Awake() override {
        if (instance) Component::Destroy();
        OnInitialize();
    }

private:
    static inline Ref<T> instance;
};

}  // namespace game
