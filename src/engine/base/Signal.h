#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

using Action = std::function<void()>;

/// A list of handlers that are called in the order they were added. Raising walks a copy of the list, so a handler
/// may add, remove and rebind freely; a handler whose receiver has been destroyed is skipped.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Handler handler) { Append({{}, std::move(handler)}); }
    void Add(const Object* receiver, Handler handler) { Append({receiver->GetLifetime(), std::move(handler)}); }
    /// `signal.Add(this, &Popup::OnClose)`
    template <class T, class Base, class... Params>
    void Add(T* receiver, void (Base::*method)(Params...)) {
        Add(receiver, Handler(std::bind_front(method, receiver)));
    }
    /// Replaces the handlers that code added earlier by this one.
    template <class... Binding>
    void Set(Binding&&... binding) {
        RemoveAll();
        Add(std::forward<Binding>(binding)...);
    }
    /// For templates: binds a handler that RemoveAll and Set spare.
    template <class... Binding>
    void AddPersistent(Binding&&... binding) {
        Add(std::forward<Binding>(binding)...);
        entries_.back().persistent = true;
    }

    /// Removes every handler that was added for this receiver.
    void Remove(const Object* receiver) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.receiver == receiver->GetLifetime(); });
    }
    /// Removes only the one that was added last.
    void RemoveLast(const Object* receiver) {
        const auto last = std::find_if(entries_.rbegin(), entries_.rend(),
                                       [&](const Entry& entry) { return entry.receiver == receiver->GetLifetime(); });
        if (last != entries_.rend()) entries_.erase(std::next(last).base());
    }
    void RemoveAll() {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.persistent; });
    }
    bool IsEmpty() const { return entries_.empty(); }

    void Raise(Args... args) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (entry.handler && !entry.receiver.HasEnded()) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Lifetime receiver;
        Handler handler;
        bool persistent = false;
    };

    void Append(Entry entry) {
        std::erase_if(entries_, [](const Entry& old) { return old.receiver.HasEnded(); });
        entries_.push_back(std::move(entry));
    }

    std::vector<Entry> entries_;
};

}  // namespace engine
