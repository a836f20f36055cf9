#pragma once

#include <memory>

#include "game/core/Prelude.h"

namespace game {

/// The base of a manager that is a plain object. It lives from CreateInstance until the engine shuts down.
/// A manager with a private constructor befriends this class.
template <class T>
class Singleton : public Object {
public:
    /// Makes the instance unless it exists.
    static Ptr<T> CreateInstance() {
        if (m_pInstnace) return Instance();
        Engine::AtShutdown([] { m_pInstnace.reset(); });
        m_pInstnace.reset(new T());
        return Instance();
    }
    /// Empty before CreateInstance.
    static Ptr<T> Instance() { return static_cast<T*>(m_pInstnace.get()); }

private:
    static inline std::unique_ptr<Object> m_pInstnace;
};

}  // namespace game
