#pragma once

#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"

/// The small rules that board, panels, shop and the player's state share.
namespace game::Helper {

inline constexpr int kBoardColumns = 7;
inline constexpr int kBoardRows = 9;

// Neither checks that the slot lies on the board.
inline int GetSlotIndex(int x, int y) {
    return x + y * kBoardColumns;
}
inline glm::ivec2 GetSlotXY(int nSlotIndex) {
    return {nSlotIndex % kBoardColumns, nSlotIndex / kBoardColumns};
}

/// One jewel for each started minute.
int GetTimeSkipCostJewel(float fTime);
/// One boost for each started five seconds.
int GetCookBoostCost(float time);
/// In seconds, from the levels of the ingredients.
double GetCookingTime(const std::vector<int>& pIngredientList, int m_nCookerLevel);

/// Starts at the element's lower left corner, wherever turning or mirroring has put that.
Rect GetWorldRect(const Node& rectTransform);
/// Has the fitter work out its height anew in the next frame.
Task<> RefreshContentSize(ContentSizeFitter& sizeFitter);

/// Depth first below `go`, which may be empty.
Ref<Node> FindChildGameObject(Ref<Node> go, std::string_view Name);
Ref<Node> RecursiveFindGameObject(Ref<Node> go, std::string_view name);
/// The nearest ancestor of that name; `go` may be empty.
Ref<Node> FindParentGameObject(Ref<Node> go, std::string_view Name);

// These two count seconds from 1970-01-01 09:00, whatever the time zone.
DateTime IntToDateTime(int nUnixTime);
uint32_t DateTimeToInt(DateTime dtDate);
inline int64_t SecondToTicks(int second) {
    return second * TimeSpan::kTicksPerSecond;
}
/// 00:00 of the next such weekday; a whole week on when `start` is one already.
DateTime GetNextWeekDay(DateTime start, DayOfWeek dayOfWeek);

}  // namespace game::Helper
