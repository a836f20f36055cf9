#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Thrown when an empty Ptr, Shared or Ref is used.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// `pointerType` is the type of a pointer to the missing thing, which may be an incomplete type.
[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// A pointer that may be empty and owns nothing, for things that outlive their users (table rows, singletons).
/// Using an empty one throws.
template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(T* pointer) : pointer_(pointer) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ptr(Ptr<U> other) : pointer_(other.Get()) {}

    T* Get() const { return pointer_; }
    T* operator->() const {
        if (!pointer_) ThrowNullReference(typeid(T*));
        return pointer_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }
    friend bool operator==(Ptr, Ptr) = default;

private:
    T* pointer_ = nullptr;
};

/// Shared ownership that throws when used empty; for records that several places hold and change.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer_(std::move(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : pointer_(other.Std()) {}

    T* Get() const { return pointer_.get(); }
    const std::shared_ptr<T>& Std() const { return pointer_; }
    T* operator->() const {
        if (!pointer_) ThrowNullReference(typeid(T*));
        return pointer_.get();
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return pointer_ != nullptr; }
    friend bool operator==(const Shared&, const Shared&) = default;

private:
    std::shared_ptr<T> pointer_;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
