#pragma once

#include <string>

#include "game/core/SingletonMono.h"

namespace game {

/// Sends attribution events by name. Only events that AdjustEventToken lists go out. The
/// senders are static, so they work before the instance exists.
class AdjustManager : public SingletonMono<AdjustManager> {
public:
    static void LogEvent(const std::string& eventName);
    static void LogEvent_Purchase(const std::string& currencyCode, float value);
    /// The game has no screens that a link could lead to.
    static void DeferredDeepLinkCallback(const std::string& /*url*/) {}

protected:
    void Start() override;
};

}  // namespace game
