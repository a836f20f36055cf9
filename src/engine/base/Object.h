#pragma once

#include <type_traits>

#include "engine/base/Ptr.h"

namespace engine {

class Object;

/// Tells whether an Object still lives, without keeping it alive. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : flag_(other.flag_) {
        if (flag_) ++flag_->holders;
    }
    Lifetime(Lifetime&& other) noexcept : flag_(std::exchange(other.flag_, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(flag_, other.flag_);
        return *this;
    }
    ~Lifetime() {
        if (flag_ && --flag_->holders == 0) delete flag_;
    }

    bool IsAlive() const { return flag_ && flag_->alive; }
    /// False for a lifetime that watches no object: something without an owner never loses it.
    bool HasEnded() const { return flag_ && !flag_->alive; }
    friend bool operator==(const Lifetime&, const Lifetime&) = default;

private:
    friend class Object;
    struct Flag {
        int holders = 1;
        bool alive = true;
    };
    Flag* flag_ = nullptr;
};

/// The base of everything that can be referred to weakly and can own tasks, tweens and event handlers.
class Object {
public:
    Object() { lifetime_.flag_ = new Lifetime::Flag; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLifetime(); }

    const Lifetime& GetLifetime() const { return lifetime_; }

protected:
    /// From here on every Ref to this object is empty.
    void EndLifetime() { lifetime_.flag_->alive = false; }

private:
    Lifetime lifetime_;
};

/// A weak handle to an Object: it tests as empty once the object is destroyed, and using an empty one throws.
/// Made implicitly from `this` or a reference; T may be incomplete wherever it is only stored and tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : object_(object), lifetime_(object ? object->GetLifetime() : Lifetime()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return lifetime_.IsAlive() ? object_ : nullptr; }
    T* operator->() const {
        if (!lifetime_.IsAlive()) ThrowNullReference(typeid(T*));
        return object_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return lifetime_.IsAlive(); }
    /// The same object as a more derived type; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace engine
