/*
 * Holds trials that stand alone, each started by its own public method, apart from the list log,
 * which Start runs by itself. Sprites are loaded by address at the moment of the swap, and the
 * timer is kept in a member so that a later call can stop it.
 */
#include "game/devtools/testers/SImpleTest.h"

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/ui/Ui.h"
#include "game/core/Debug.h"

namespace game::devtools {
namespace {

constexpr double kTimerSeconds = 10, kRollSeconds = 0.4;
constexpr int kNumberLimit = 9999;

// The last entry gets a comma too: a, b and c give "a,b,c,".
std::string EachFollowedByComma(const std::vector<std::string>& entries) {
    std::string line;
    for (const std::string& entry : entries) line += entry + ",";
    return line;
}

}  // namespace

void SImpleTest::Start() {
    std::vector<std::string> entries{"a", "b", "c"};
    LogList(entries);
    LogList(entries);
    entries.at(1) = "changed";
    LogList(entries);
    LogList(entries);
}

void SImpleTest::LogList(const std::vector<std::string>& entries) {
    IF_LOGS(Debug::Log(EachFollowedByComma(entries)));
}

void SImpleTest::ToFirst() {
    target->SetSprite(Assets::LoadSprite(first));
}

void SImpleTest::ToSecond() {
    target->SetSprite(Assets::LoadSprite(second));
}

void SImpleTest::PlayReward() {
    // Without this, a second call in mid-flight would leave two tweens moving the same node.
    KillTweens(*reward);
    const Vec3 end = rewardEndPos->Position();
    const float distance = glm::distance(Vec2(reward->Position()), Vec2(end));
    // At speed 1, a distance of 500 takes 500 / 1 / 1000 = 0.5 seconds.
    TweenMove(*reward, end, GetDuration(distance, speed)).SetEase(Ease::InOutExpo);
}

void SImpleTest::StartTimer() {
    _uniTimer = MakeShared<UniTimer>(TimeSpan::FromSeconds(kTimerSeconds), [] {});
    _uniTimer->Invoke();
}

void SImpleTest::StopTimer() {
    // Null until StartTimer has run once.
    if (_uniTimer) _uniTimer->Stop();
}

void SImpleTest::DoText() {
    TweenScrambledDigits(_animText->SetRichText(true), std::to_string(Random::Range(0, kNumberLimit)), kRollSeconds);
}

}  // namespace game::devtools
