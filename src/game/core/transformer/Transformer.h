#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "game/core/transformer/TransformerEvent.h"

namespace game {

enum class eTransformerState : int {
    eTransformerState_Playing = 0,
    eTransformerState_Pause = 1,
    eTransformerState_Stop = 2,
    eTransformerState_Complete = 3,
};

enum class eTransformerEventType : int {
    eTransformerEventType_None = 0,
    eTransformerEventType_Bazier4 = 1,
    eTransformerEventType_Color = 2,
    eTransformerEventType_Scalar = 3,
    eTransformerEventType_Timer = 4,
    eTransformerEventType_Vector2 = 5,
    eTransformerEventType_Vector3 = 6,
};

/// Hears of each key frame as it is reached, except the final one.
using OnOneEventDone = std::function<void(int key, const TransformerEvent& eventValue)>;
/// Told the last key frame.
using OnCompleteEventDone = std::function<void(const TransformerEvent& eventValue)>;

/// A list of key frames that its owner plays by calling Update. The subclasses give the key frames a value.
/// A callback may reset, replay, replace or destroy the transformer that is calling it.
class Transformer : public Object {
public:
    /// Key frames are not sorted: add them in time order. `AddEvent(TransformerEvent_Scalar(0.3, 1))`
    template <std::derived_from<TransformerEvent> Event>
    void AddEvent(Event eventValue) {
        m_EventList.push_back(MakeShared<Event>(std::move(eventValue)));
    }
    virtual void Update(double deltaTime) = 0;

    /// Starts, resumes after a pause, or restarts after completion. Key frames at time 0 pass inside the call.
    void OnPlay();
    void OnPause();
    /// Rewinds; key frames, callbacks and the loop flag stay.
    void OnStop();
    /// Rewinds and keeps only the start key frame.
    void OnResetEvent();
    void OnResetCallback() { SetCallback(nullptr, nullptr); }
    /// Both resets, to reuse the transformer for another animation.
    void OnReset();

    void SetCallback(OnOneEventDone onOneEventDone, OnCompleteEventDone onCompleteEventDone);
    void SetLoop(bool IsLoop) { m_IsLoop = IsLoop; }
    bool GetLoop() const { return m_IsLoop; }
    eTransformerEventType GetTransformerEventType() const { return m_eTransformerType; }
    double GetCurTime() const { return m_fTime; }
    eTransformerState GetCurrTransformerState() const { return m_eTransformerState; }
    bool IsPlaying() const { return m_eTransformerState == eTransformerState::eTransformerState_Playing; }
    bool IsComplete() const { return m_eTransformerState == eTransformerState::eTransformerState_Complete; }

    virtual float GetCurScalar() const { return 0; }
    virtual Vec2 GetCurVector2() const { return {}; }
    virtual Vec3 GetCurVector3() const { return {}; }
    virtual Color GetCurColor() const { return Color::Black(); }

    /// The value between two key frames at the current time.
    template <class Value>
    Value CalcuLinear(Value prev, double prevTime, Value cur, double curTime) const {
        return curTime == prevTime ? cur : LerpUnclamped(prev, cur, Progress(prevTime, curTime));
    }
    /// The point of a cubic segment at the current time.
    Vec3 CalcuBazier4(Vec3 first, Vec3 second, Vec3 third, Vec3 fourth, double PrevEventTime,
                      double CurEventTime) const;

protected:
    Transformer(eTransformerEventType type, Shared<TransformerEvent> start);

    /// Passes the key frames that are due. True when the transformer still lives and plays afterwards.
    bool Update_Inner(double deltaTime);
    virtual void PrePlay() {}
    virtual void PreStop() {}
    /// A key frame other than the last was passed; the index still names it.
    virtual void OneEventDone() {}
    virtual void ComplteEventDone() {}

    /// Throws when the key frame is of another kind.
    template <class Event>
    static const Event& As(const Shared<TransformerEvent>& event) {
        return dynamic_cast<const Event&>(*event);
    }

    std::vector<Shared<TransformerEvent>> m_EventList;
    /// The last key frame passed, and the next one to reach with its index.
    Shared<TransformerEvent> m_pPrevEvent;
    Shared<TransformerEvent> m_pCurEvent;
    int m_nEventIndex = 0;

private:
    float Progress(double from, double to) const;
    void PassEvent();
    void Complete();

    eTransformerEventType m_eTransformerType;
    eTransformerState m_eTransformerState = eTransformerState::eTransformerState_Stop;
    double m_fTime = 0;
    bool m_IsLoop = false;
    OnOneEventDone m_OnOneEventDone;
    OnCompleteEventDone m_OnCompleteEventDone;
};

}  // namespace game
