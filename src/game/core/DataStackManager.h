#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/core/Singleton.h"

namespace game {

/// Holds one context object of each type, through which the components of a scene find each other.
class DataStackManager : public Singleton<DataStackManager> {
public:
    /// Replaces the object of the same type.
    template <class T>
    void Push(const Shared<T>& dataStack) {
        m_DataStackTable[typeid(T)] = dataStack.Std();
    }
    /// Empty when none is stored.
    template <class T>
    Shared<T> Find() const {
        const auto found = m_DataStackTable.find(typeid(T));
        return found == m_DataStackTable.end() ? nullptr : std::static_pointer_cast<T>(found->second);
    }
    template <class T>
    Shared<T> Pop() {
        Shared<T> dataStack = Find<T>();
        m_DataStackTable.erase(typeid(T));
        return dataStack;
    }
    void Clear() { m_DataStackTable.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> m_DataStackTable;
};

}  // namespace game
