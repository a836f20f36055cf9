/*
 * Runs an action after a delay, as a task held in _run. Invoke sets the running mark and starts
 * the task; Stop ends the task and clears the mark.
 */
#include "game/core/UniTimer.h"

#include "game/core/Debug.h"

namespace game {

UniTimer::UniTimer(TimeSpan refreshInterval, Action onFinish)
    : _refreshInterval(refreshInterval), _onFinish(std::move(onFinish)), _endTime(DateTime::Now() + refreshInterval) {}

void UniTimer::Invoke() {
    if (_isRunning) return;
    _isRunning = true;
    if (_refreshInterval < TimeSpan())
        return Debug::LogErrorFormat("A timer cannot wait {} s", _refreshInterval.TotalSeconds());
    _run = Run();
}

void UniTimer::Stop() {
    _run.Stop();
    _isRunning = false;
}

void UniTimer::Restart() {
    // The mark outlasts a finished run, so without Stop, Invoke would return at once.
    Stop();
    Invoke();
}

Task<> UniTimer::Run() {
    co_await Delay(_refreshInterval.TotalSeconds());
    // A copy, because the action may replace its own timer.
    if (const Action onFinish = _onFinish) RunLogged(onFinish, "UniTimer");
}

}  // namespace game
