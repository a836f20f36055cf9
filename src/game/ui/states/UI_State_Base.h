#pragma once

#include <vector>

#include "game/core/Prelude.h"
#include "game/ui/states/eStateList.h"

namespace game {

/// Gives its own node one aspect of a look, such as its colour, for each state that concerns it.
class UI_State_Base : public Component {
public:
    /// A state without an entry leaves the node as it is.
    virtual void ChangeState(eStateList State) = 0;

protected:
    /// The first entry for the state, if any.
    template <class Entry>
    static Ptr<const Entry> FindEntry(const std::vector<Entry>& entries, eStateList state) {
        const auto found = std::ranges::find(entries, state, &Entry::StateIndex);
        return found == entries.end() ? nullptr : &*found;
    }
};

}  // namespace game
