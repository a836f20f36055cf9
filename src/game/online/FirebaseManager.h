#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/SingletonMono.h"
#include "platform/identity/Identity.h"
#include "platform/reporting/EventLog.h"

namespace platform {
class IdentityService;
}

namespace game {

/// The one road for analytics events, and the holder of the signed-in user. Nothing that the player typed belongs in
/// an event. The senders are static, so they work before the instance exists.
class FirebaseManager : public SingletonMono<FirebaseManager> {
public:
    /// One named value of an event: `{"LEVEL", 3}`.
    using Parameter = platform::EventParameter;
    using Parameters = std::vector<Parameter>;

    /// "INITIAL_LAUNCH_FUNNEL" is sent only in the device's first session.
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& parameterValue);
    static void LogEvent(const std::string& eventName, Parameters parameters);
    /// One step of "INITIAL_LAUNCH_FUNNEL".
    static void LogLaunchStep(const std::string& step);
    /// One step of "LOGIN_FLOW_CHECK".
    static void LogLoginStep(const std::string& step);
    static void LogOutGameQuestClear();
    static void LogOutGameQuestWaveClear();

    static bool IsFirstSession();
    static Parameters GetSkipTicketParams(int amount, const std::string& where);
    static Parameters GetOutGameQuestParams();

    bool IsFirebaseInit() const { return m_isStarted; }
    Ptr<platform::IdentityService> GetFirebaseAuth() const { return auth; }
    void SetFirebaseAuth(Ptr<platform::IdentityService> value) { auth = value; }
    const platform::IdentityUser& GetFirebaseUser() const { return user; }
    void SetFirebaseUser(platform::IdentityUser value) { user = std::move(value); }

    Ptr<platform::IdentityService> auth;
    /// Not valid before the sign-in.
    platform::IdentityUser user;

protected:
    void Start() override { m_isStarted = true; }

private:
    bool m_isStarted = false;
};

}  // namespace game
