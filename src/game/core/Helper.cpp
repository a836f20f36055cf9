/*
 * Works out costs, cooking times, element rectangles, node lookups and dates for several parts of
 * the game. The functions keep no state between calls. RefreshContentSize is the one coroutine
 * among them and needs a frame to pass before it is done.
 */
#include "game/core/Helper.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "game/core/utils/ValueUtil.h"

namespace game::Helper {
namespace {

constexpr float kSecondsPerJewel = 60;
constexpr float kSecondsPerCookBoost = 5;
constexpr double kLevelOneCookingSeconds = 10;
constexpr int kFirstCookerLevel = 4;
constexpr int kCookerLevelsPerStep = 10;

DateTime BaseTime() {
    return DateTime(1970, 1, 1, 9);
}

int StartedPeriods(float seconds, float period) {
    // Rounds up: with a period of 60, 60 seconds count as 1 and 61 as 2, while 0 costs nothing.
    return ValueUtil::ToInt(std::ceil(seconds / period), false);
}

}  // namespace

int GetTimeSkipCostJewel(float fTime) {
    return StartedPeriods(fTime, kSecondsPerJewel);
}

int GetCookBoostCost(float time) {
    return StartedPeriods(time, kSecondsPerCookBoost);
}

double GetCookingTime(const std::vector<int>& pIngredientList, int m_nCookerLevel) {
    double seconds = 0;
    // Each level doubles the time: levels 1, 2 and 3 add 10, 20 and 40 seconds, and an empty list
    // gives 0.
    for (const int level : pIngredientList) seconds += kLevelOneCookingSeconds * std::exp2(level - 1.0);
    // Whole steps only, so no cooker of the present catalogue is faster than another.
    const int64_t factor = 1 - (int64_t{m_nCookerLevel} - kFirstCookerLevel) / kCookerLevelsPerStep;
    return seconds * static_cast<double>(factor);
}

Rect GetWorldRect(const Node& rectTransform) {
    // Only the corner goes through the full transform. The size is merely scaled, so for a turned
    // element the result is not its bounding box.
    const Vec2 corner = rectTransform.LocalToWorld().Apply(rectTransform.LocalRect().Min());
    const Vec2 size = rectTransform.Size() * Vec2(rectTransform.WorldScale());
    return {corner.x, corner.y, size.x, size.y};
}

Task<> RefreshContentSize(ContentSizeFitter& sizeFitter) {
    // The fit has to stay off across a frame, and the caller must keep the fitter alive until
    // then.
    sizeFitter.SetFits(kAxisY, false);
    co_await NextFrame();
    sizeFitter.SetFits(kAxisY, true);
}

Ref<Node> FindChildGameObject(Ref<Node> go, std::string_view Name) {
    // An empty node is caught here because RecursiveFindGameObject dereferences its argument.
    return go ? RecursiveFindGameObject(go, Name) : nullptr;
}

Ref<Node> RecursiveFindGameObject(Ref<Node> go, std::string_view name) {
    return go->FindDescendant(name);
}

Ref<Node> FindParentGameObject(Ref<Node> go, std::string_view Name) {
    Ref<Node> ancestor = go ? go->Parent() : nullptr;
    while (ancestor && ancestor->Name() != Name) ancestor = ancestor->Parent();
    return ancestor;
}

DateTime IntToDateTime(int nUnixTime) {
    return BaseTime() + TimeSpan(SecondToTicks(nUnixTime));
}

uint32_t DateTimeToInt(DateTime dtDate) {
    // The division drops fractions of a second.
    return static_cast<uint32_t>((dtDate - BaseTime()).Ticks() / TimeSpan::kTicksPerSecond);
}

DateTime GetNextWeekDay(DateTime start, DayOfWeek dayOfWeek) {
    const DateTime tomorrow = start.Date().AddDays(1);
    // Adding 7 keeps the remainder from going negative. From a Wednesday to the next Wednesday,
    // tomorrow is Thursday, (3 - 4 + 7) % 7 is 6, and 1 + 6 makes 7 days; asking for Thursday adds
    // 0 and gives tomorrow.
    return tomorrow.AddDays((static_cast<int>(dayOfWeek) - static_cast<int>(tomorrow.Weekday()) + 7) % 7);
}

}  // namespace game::Helper
