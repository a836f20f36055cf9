#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/core/TimerManager.h"
#include "game/core/TimerType.h"
#include "game/shop/Countdown.h"

namespace game {

/// A section of the shop that starts afresh each period: a countdown and one cell for each slot.
template <class Item>
class TimedPanel : public Component {
public:
    virtual void Init() {
        int slot = 0;
        for (const Ref<Item>& item : _items) item->Init(++slot);
    }
    void Refresh() {
        for (const Ref<Item>& item : _items) item->Refresh();
    }
    /// For the sections that sell for jewels.
    void RefreshRedDot() {
        for (const Ref<Item>& item : _items) item->RefreshRedDot();
    }

    Ref<Text> _timer;
    /// In slot order.
    std::vector<Ref<Item>> _items;

protected:
    explicit TimedPanel(TimerType period) : m_period(period) {}
    void Update() override {
        _timer->SetText(CountdownText(TimerManager::Instance()->GetRemainTime_byTimerType(m_period)));
    }

private:
    TimerType m_period;
};

}  // namespace game
