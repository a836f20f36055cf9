/*
 * Plays key frame animations on nodes. Each setter builds a transformer whose last key frame
 * carries the caller's action, and Play files it in the list of its kind, adds it to the collector
 * and starts it. Update advances the collector and then copies the current values onto the nodes.
 * When an animation ends, its OnDone handler calls Finish, which sets the final value, drops the
 * entry and runs the action; curved moves then deliver their result. The kinds have separate
 * lists, so a node can move and scale at once.
 */
#include "game/ui/motion/MoveAnimationManage.h"

#include "game/board/Slot.h"
#include "game/core/transformer/Transformer_Bazier4.h"
#include "game/core/transformer/Transformer_Scalar.h"
#include "game/core/transformer/Transformer_Vector2.h"
#include "game/core/transformer/Transformer_Vector3.h"
#include "game/player/InfoManager.h"

namespace game {
namespace {

/// Empty when the lists make no animation.
template <class Kind, class Event, class Value>
Shared<Transformer> MakeTransformer(const std::vector<Value>& values, const std::vector<float>& times, Action action,
                                    std::vector<std::any> parameters = {}) {
    // Play returns at once on the null result, so the action of a rejected animation doesn't run
    // either.
    if (values.size() < 2 || values.size() != times.size()) return nullptr;
    // The first value is the starting state and no event, so the first time is never read. Values
    // A, B, C with times 0, 0.5, 1 give an event for B at 0.5 and one for C at 1.
    const Shared<Transformer> transformer = MakeShared<Kind>(values.front());
    for (size_t i = 1; i + 1 < values.size(); ++i) transformer->AddEvent(Event(times[i], values[i]));
    // Only the last key frame carries the parameters and the action, since they belong to the
    // arrival.
    Event last(times.back(), values.back(), std::move(parameters));
    last.Parameter = std::move(action);
    transformer->AddEvent(std::move(last));
    return transformer;
}

void Apply(const Transformer& transformer, Node& node) {
    using enum eTransformerEventType;
    switch (transformer.GetTransformerEventType()) {
        case eTransformerEventType_Scalar: node.SetLocalScale(transformer.GetCurScalar()); break;
        // A flat move puts the node at z 0, whatever depth it had before.
        case eTransformerEventType_Vector2: node.SetPosition({transformer.GetCurVector2(), 0}); break;
        case eTransformerEventType_Vector3:
        case eTransformerEventType_Bazier4: node.SetPosition(transformer.GetCurVector3()); break;
        default: break;
    }
}

void LandInCell(Ref<Node> moved, Ref<Node> cell) {
    // Either reference may be empty by the time the move ends; the slot is then left as it is.
    if (!moved || !cell) return;
    moved->SetParent(cell);
    cell->GetComponent<Slot>()->SetProcess(false);
}

}  // namespace

void MoveAnimationManage::SetTransformerEvent_Vector3(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                                      const std::vector<float>& fTimeList, Action pAction) {
    Play(m_pTransformer_byGameObject_Vector3, pMoveObject,
         MakeTransformer<Transformer_Vector3, TransformerEvent_Vector3>(vPosList, fTimeList, pAction),
         &MoveAnimationManage::OnDone_TransformerEvent_Vector3);
}

void MoveAnimationManage::SetTransformerEvent_Vector2(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                                      const std::vector<float>& fTimeList, Action pAction) {
    // Building the 2D points drops the z of each position.
    const std::vector<Vec2> points(vPosList.begin(), vPosList.end());
    Play(m_pTransformer_byGameObject_Vector2, pMoveObject,
         MakeTransformer<Transformer_Vector2, TransformerEvent_Vector2>(points, fTimeList, pAction),
         &MoveAnimationManage::OnDone_TransformerEvent_Vector2);
}

void MoveAnimationManage::SetTransformerEvent_Bazier4(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                                      const std::vector<float>& fTimeList, eBazierResultType eType,
                                                      Action pAction, BazierResult pObject) {
    // OnDone_TransformerEvent_Bazier4 reads these three back by position and exact type, so order
    // and types must change in both places together.
    Play(m_pTransformer_byGameObject_Bazier4, pMoveObject,
         MakeTransformer<Transformer_Bazier4, TransformerEvent_Vector3>(vPosList, fTimeList, pAction,
                                                                        {eType, pMoveObject, pObject}),
         &MoveAnimationManage::OnDone_TransformerEvent_Bazier4);
}

void MoveAnimationManage::SetTransformerEvent_Scalar(Ref<Node> pObject, const std::vector<float>& fValueList,
                                                     const std::vector<float>& fTimeList, Action pAction) {
    const auto transformer =
        MakeTransformer<Transformer_Scalar, TransformerEvent_Scalar>(fValueList, fTimeList, pAction);
    // This must be asked before Play, which erases the old entry.
    const bool takesOver =
        std::ranges::count(m_pTransformer_byGameObject_Scalar, pObject, &Running::value_type::first) > 0;
    // The old animation may have stopped at a scale in between, so the node goes back to 1 first.
    // Rejected lists leave the scale untouched.
    if (transformer && takesOver) pObject->SetLocalScale(1);
    Play(m_pTransformer_byGameObject_Scalar, pObject, transformer,
         &MoveAnimationManage::OnDone_TransformerEvent_Scalar);
}

void MoveAnimationManage::Play(Running& running, Ref<Node> node, Shared<Transformer> transformer, Done done) {
    if (!transformer) return;
    // Otherwise two entries would write to the same node in Update. The older transformer stays in
    // the collector, which is why it still ends and runs its action.
    std::erase_if(running, [&](const auto& entry) { return entry.first == node; });
    running.emplace_back(node, transformer);
    m_pTransformerCollector.AddTransformer(transformer);
    // `done` must be the handler that finishes this same list, or the completed entry would never
    // be removed from it.
    transformer->SetCallback(nullptr, std::bind_front(done, this));
    transformer->OnPlay();
}

void MoveAnimationManage::Finish(Running& running, const TransformerEvent& last) {
    // The handlers are called from the collector's update, before Update copies values. An entry
    // erased here misses that copy, so without this step the node would stop at the previous
    // frame's value.
    for (const auto& [node, transformer] : running) {
        if (node && transformer->IsComplete()) Apply(*transformer, *node);
    }
    // Entries go before the action runs, because the action may start another animation and so
    // change this very list.
    std::erase_if(running, [](const auto& entry) { return entry.second->IsComplete(); });
    // The pointer form of any_cast gives null instead of throwing when no action is stored.
    if (const auto* action = std::any_cast<Action>(&last.Parameter); action && *action) (*action)();
}

void MoveAnimationManage::OnDone_TransformerEvent_Vector2(const TransformerEvent& eventValue) {
    Finish(m_pTransformer_byGameObject_Vector2, eventValue);
}

void MoveAnimationManage::OnDone_TransformerEvent_Vector3(const TransformerEvent& eventValue) {
    Finish(m_pTransformer_byGameObject_Vector3, eventValue);
}

void MoveAnimationManage::OnDone_TransformerEvent_Scalar(const TransformerEvent& eventValue) {
    Finish(m_pTransformer_byGameObject_Scalar, eventValue);
}

void MoveAnimationManage::OnDone_TransformerEvent_Timer(const TransformerEvent& eventValue) {
    Finish(m_pTransformer_byGameObject_Timer, eventValue);
}

void MoveAnimationManage::OnDone_TransformerEvent_Bazier4(const TransformerEvent& eventValue) {
    // The caller's action therefore runs before the result is delivered, and the node is already
    // on its last point when it gets a new parent.
    Finish(m_pTransformer_byGameObject_Bazier4, eventValue);
    if (eventValue.Parameters.empty()) return;
    const auto result = std::any_cast<BazierResult>(eventValue.Parameters.at(2));
    // This is the default result: the move has nothing to wind up beyond its action.
    if (std::holds_alternative<std::monostate>(result)) return;

    using enum eBazierResultType;
    // The type must match what the variant holds, for example an int for QuestIndex; std::get
    // throws on another alternative.
    switch (std::any_cast<eBazierResultType>(eventValue.Parameters.at(0))) {
        case eBazierResultType_Parent:
            return LandInCell(std::any_cast<Ref<Node>>(eventValue.Parameters.at(1)), std::get<Ref<Node>>(result));
        case eBazierResultType_QuestIndex:
            return InfoManager::Instance()->Quest->CheckQuestItemMoveDone(std::get<int>(result));
        case eBazierResultType_Action: return std::get<Action>(result)();
    }
}

void MoveAnimationManage::Update() {
    // Completed animations leave their lists during this call, so the loop below sees only the
    // ones still running.
    m_pTransformerCollector.Update(Time::DeltaTime());
    for (const Running* running : {&m_pTransformer_byGameObject_Bazier4, &m_pTransformer_byGameObject_Scalar,
                                   &m_pTransformer_byGameObject_Vector2, &m_pTransformer_byGameObject_Vector3}) {
        for (const auto& [node, transformer] : *running) {
            // An animation whose node is gone keeps running without it, so its action still comes
            // on time.
            if (node) Apply(*transformer, *node);
        }
    }
}

}  // namespace game
