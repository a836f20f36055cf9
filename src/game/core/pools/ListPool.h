#pragma once

#include <functional>
#include <vector>

#include "game/core/Debug.h"

namespace game::Pellwick::Outline {

/// Keeps plain objects for reuse; the one released last is handed out first.
template <class T>
class ObjectPool {
public:
    using Callback = std::function<void(T&)>;

    ObjectPool(Callback actionOnGet, Callback actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    Shared<T> Get() {
        if (m_Stack.empty()) {
            m_Stack.push_back(MakeShared<T>());
            ++m_countAll;
        }
        const Shared<T> element = m_Stack.back();
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }
    /// Releasing the same object twice in a row is logged and changes nothing.
    void Release(Shared<T> element) {
        if (!m_Stack.empty() && m_Stack.back() == element) {
            return Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
        }
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

    int countAll() const { return m_countAll; }
    int countActive() const { return countAll() - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

private:
    std::vector<Shared<T>> m_Stack;
    Callback m_ActionOnGet;
    Callback m_ActionOnRelease;
    int m_countAll = 0;
};

/// Lends out empty lists that keep their capacity.
template <class T>
class ListPool {
public:
    static Shared<std::vector<T>> Get() { return Engine::System<ListPool>().s_ListPool.Get(); }
    static void Release(Shared<std::vector<T>> toRelease) {
        Engine::System<ListPool>().s_ListPool.Release(std::move(toRelease));
    }

private:
    ObjectPool<std::vector<T>> s_ListPool{nullptr, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace game::Pellwick::Outline
