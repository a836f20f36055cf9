#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/core/Prelude.h"
#include "game/ui/states/eStateList.h"

namespace game {

struct SerializableStateGroupClass {
    eStateList StateIndex;
};

/// Switches the look of a UI element by passing a state to the state components of the nodes that it lists.
/// Nothing is applied before the first ChangeState. A template describes the looks like this:
///
///     using enum eStateList;
///     card.Add<UI_State_Group>().ShowOnlyIn(tick, {Complete}).Colors(title, {{Normal, kCocoa}, {Complete, kLeaf}});
class UI_State_Group : public Component {
public:
    template <class Value>
    using ByState = std::initializer_list<std::pair<eStateList, Value>>;

    /// Reaches inactive nodes too, and applies the current state again when asked to.
    void ChangeState(eStateList State);
    eStateList GetCurrentState() const { return m_eStateList; }
    /// Lists anew the nodes that have a state component: this one and the active ones below.
    void GetStateObject();

    // For templates. Each lists the node and adds entries to its state component of that kind.
    /// On in these states and off in all others.
    UI_State_Group& ShowOnlyIn(Node& node, std::initializer_list<eStateList> states);
    /// Off in these states and on in all others.
    UI_State_Group& HideOnlyIn(Node& node, std::initializer_list<eStateList> states);
    UI_State_Group& Actives(Node& node, ByState<bool> entries);
    UI_State_Group& Colors(Node& node, ByState<Color> entries);
    /// By sprite name.
    UI_State_Group& Sprites(Node& node, ByState<std::string_view> entries);
    UI_State_Group& Positions(Node& node, ByState<Vec2> entries);
    /// The node's graphic, and those below it, turn grey in the Disable state.
    UI_State_Group& GreyWhenDisabled(Node& node);
    /// Lists the node and answers its state component of this kind, which is added if need be.
    template <class State>
    State& Drive(Node& node) {
        List(node);
        return node.GetOrAdd<State>();
    }

    std::vector<Ref<Node>> m_pStateGameObject;

private:
    void List(Node& node);
    UI_State_Group& SwitchIn(Node& node, std::initializer_list<eStateList> states, bool active);

    eStateList m_eStateList = eStateList::Normal;
};

}  // namespace game
