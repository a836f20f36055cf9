/*
 * Keeps a list of nodes and passes each new state to all the state components on them. The
 * template methods fill that list through Drive, which also adds the component that their entries
 * go to. Entries are only appended and the first match counts, so for the same state an earlier
 * call wins over a later one.
 */
#include "game/ui/states/UI_State_Group.h"

#include "engine/ui/Graphic.h"
#include "game/ui/states/UIStateGrayScale.h"
#include "game/ui/states/UI_State_Active.h"
#include "game/ui/states/UI_State_Color.h"
#include "game/ui/states/UI_State_Position.h"
#include "game/ui/states/UI_State_Sprite.h"

namespace game {

void UI_State_Group::ChangeState(eStateList State) {
    m_eStateList = State;
    // Goes through a copy, so that a component whose change leads to new listings does not disturb
    // the loop.
    for (const Ref<Node>& node : std::vector(m_pStateGameObject)) {
        if (!node) continue;
        for (const auto& component : node->GetComponents<UI_State_Base>()) component->ChangeState(State);
    }
}

void UI_State_Group::GetStateObject() {
    // Nodes that a template listed but that are inactive now drop out here and get no further
    // states.
    m_pStateGameObject.clear();
    for (const auto& component : GetNode().GetComponentsInChildren<UI_State_Base>()) List(component->GetNode());
}

void UI_State_Group::List(Node& node) {
    // A node with two state components would otherwise be listed twice and get each state twice.
    if (std::ranges::count(m_pStateGameObject, Ref<Node>(node)) == 0) m_pStateGameObject.emplace_back(node);
}

UI_State_Group& UI_State_Group::ShowOnlyIn(Node& node, std::initializer_list<eStateList> states) {
    return SwitchIn(node, states, true);
}

UI_State_Group& UI_State_Group::HideOnlyIn(Node& node, std::initializer_list<eStateList> states) {
    return SwitchIn(node, states, false);
}

UI_State_Group& UI_State_Group::SwitchIn(Node& node, std::initializer_list<eStateList> states, bool active) {
    auto& entries = Drive<UI_State_Active>(node).UI_Active;
    const auto add = [&](eStateList state) {
        // With Complete listed, ShowOnlyIn gives true == true, on, for Complete and false == true,
        // off, for Normal; HideOnlyIn compares with false and turns both round.
        entries.push_back({state, (std::ranges::count(states, state) > 0) == active});
    };
    // Each state needs its own entry, as one without leaves the node unchanged. A state added
    // outside this range must be added below, like the last two.
    for (int value = 0; value <= static_cast<int>(eStateList::Index_20); ++value) add(static_cast<eStateList>(value));
    add(eStateList::Index_101);
    add(eStateList::Index_102);
    return *this;
}

UI_State_Group& UI_State_Group::Actives(Node& node, ByState<bool> entries) {
    for (const auto& [state, active] : entries) Drive<UI_State_Active>(node).UI_Active.push_back({state, active});
    return *this;
}

UI_State_Group& UI_State_Group::Colors(Node& node, ByState<Color> entries) {
    for (const auto& [state, color] : entries) Drive<UI_State_Color>(node).UI_Color.push_back({state, color});
    return *this;
}

UI_State_Group& UI_State_Group::Sprites(Node& node, ByState<std::string_view> entries) {
    for (const auto& [state, name] : entries)
        Drive<UI_State_Sprite>(node).UI_Image.push_back({state, Sprite::Named(name)});
    return *this;
}

UI_State_Group& UI_State_Group::Positions(Node& node, ByState<Vec2> entries) {
    for (const auto& [state, position] : entries) {
        Drive<UI_State_Position>(node).UI_Position.push_back({state, Vec3(position, 0)});
    }
    return *this;
}

UI_State_Group& UI_State_Group::GreyWhenDisabled(Node& node) {
    // No entries are needed, because the component tests for Disable itself.
    for (const auto& graphic : node.GetComponentsInChildren<Graphic>(true)) Drive<UIStateGrayScale>(graphic->GetNode());
    return *this;
}

}  // namespace game
