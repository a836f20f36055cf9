#pragma once

#include "game/core/Prelude.h"

namespace game {

/// A one-shot delay in scaled frame time that can be stopped and started over. A run ends with its timer.
class UniTimer : public Object {
public:
    UniTimer(TimeSpan refreshInterval, Action onFinish);
    explicit UniTimer(Action onFinish) : UniTimer(TimeSpan(), std::move(onFinish)) {}

    /// Starts a run unless IsRunning. A negative interval is logged as an error and never finishes.
    void Invoke();
    void Stop();
    void Restart();
    /// Stays true after the action has run, until Stop.
    bool IsRunning() const { return _isRunning; }
    /// True while the action is still to come.
    bool IsPending() const { return _run.IsRunning(); }
    /// Now less the end that was planned at construction, so negative while that lies ahead.
    TimeSpan GetRemainTime() const { return DateTime::Now() - _endTime; }

private:
    Task<> Run();

    TimeSpan _refreshInterval;
    Action _onFinish;
    DateTime _endTime;
    Task<> _run;
    bool _isRunning = false;
};

}  // namespace game
