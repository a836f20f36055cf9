#pragma once

#include <variant>
#include <vector>

#include "game/core/transformer/TransformerCollector.h"

namespace game {

/// How a curved move is wound up on arrival.
enum class eBazierResultType : int {
    eBazierResultType_Parent = 0,
    eBazierResultType_QuestIndex = 1,
    eBazierResultType_Action = 2,
};

/// Moves and scales nodes along key frames. Value 0 is the start and value i is reached `fTimeList[i]` seconds later;
/// with fewer than two values, or another number of times, nothing happens. A new animation takes the node over from
/// a running one of its kind, which still ends on time and runs its action.
class MoveAnimationManage : public Component {
public:
    /// By result type: the board cell to end in, the order that the item was for, or an action. None does nothing.
    using BazierResult = std::variant<std::monostate, Ref<Node>, int, Action>;

    void SetTransformerEvent_Vector3(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                     const std::vector<float>& fTimeList, Action pAction);
    void SetTransformerEvent_Vector2(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                     const std::vector<float>& fTimeList, Action pAction);
    /// After the start the points come in threes: two control points and the segment's end.
    void SetTransformerEvent_Bazier4(Ref<Node> pMoveObject, const std::vector<Vec3>& vPosList,
                                     const std::vector<float>& fTimeList, eBazierResultType eType, Action pAction,
                                     BazierResult pObject = {});
    void SetTransformerEvent_Scalar(Ref<Node> pObject, const std::vector<float>& fValueList,
                                    const std::vector<float>& fTimeList, Action pAction);
    /// Timers belong to TimerManager; this starts none.
    void SetTransformerEvent_Timer() {}

    void OnDone_TransformerEvent_Vector2(const TransformerEvent& eventValue);
    void OnDone_TransformerEvent_Vector3(const TransformerEvent& eventValue);
    void OnDone_TransformerEvent_Bazier4(const TransformerEvent& eventValue);
    void OnDone_TransformerEvent_Scalar(const TransformerEvent& eventValue);
    void OnDone_TransformerEvent_Timer(const TransformerEvent& eventValue);

protected:
    void Update() override;

private:
    /// The running animations of one kind, at most one for each node.
    using Running = std::vector<std::pair<Ref<Node>, Shared<Transformer>>>;
    using Done = void (MoveAnimationManage::*)(const TransformerEvent&);

    void Play(Running& running, Ref<Node> node, Shared<Transformer> transformer, Done done);
    /// Puts the nodes whose animations are complete on their last key frames, and runs this key frame's action.
    static void Finish(Running& running, const TransformerEvent& last);

    TransformerCollector m_pTransformerCollector;
    Running m_pTransformer_byGameObject_Vector2;
    Running m_pTransformer_byGameObject_Vector3;
    Running m_pTransformer_byGameObject_Bazier4;
    Running m_pTransformer_byGameObject_Scalar;
    Running m_pTransformer_byGameObject_Timer;
};

}  // namespace game
