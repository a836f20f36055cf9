// The small steps that the board's panels, popups and overlays have in common.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/player/InfoManager.h"

namespace game {
class ItemIconManage;
class ProgressBar;
}  // namespace game

namespace game::panels {

/// With less time left than this, no ad is offered to shorten a wait.
inline constexpr double kShortestWaitForAd = 80;

inline InfoManager& Player() {
    return *InfoManager::Instance();
}
inline UserData& User() {
    return *Player().UserData;
}
/// Whether the player's order wave has reached this one.
bool HasReachedWave(int wave);
/// Whether the period's allowance of ads for cool-downs and cooking is not used up.
bool HasAdSkipsLeft();

/// From now until a moment given in ticks.
TimeSpan TimeLeft(std::int64_t endTicks);
/// How much of a wait of `seconds` has passed.
float Progress(std::int64_t endTicks, double seconds);
int JewelsToSkip(std::int64_t endTicks);
/// Pays, or else tells the player that the jewels do not suffice.
bool TrySpendJewels(int price);
/// Lets the gauge run to full in step with a cook.
void RunCookGauge(ProgressBar& bar, const CookerItem& cook);

/// Reports `step` to the tutorial when it is the one after `previous`.
void ReportIfDue(TutorialType previous, TutorialType step);
/// The same, but opens it. True when it did.
bool OpenIfDue(TutorialType previous, TutorialType step);

void Toast(const std::string& key);
void PlaySound(const std::string& clip);
void RefreshOrders();
/// Has the cell's item view, if any, follow its record.
void RedrawItemView(int slotIndex);

void Show(const Component& element, bool isShown = true);
inline void Hide(const Component& element) {
    Show(element, false);
}
void SetKey(Text& label, const std::string& key);
/// The number, or the word for "free".
void SetPrice(Text& label, int price, bool isFree);
/// Red when the player cannot pay the jewels.
void TintPrice(Text& label, int jewels, Color affordable);
Sprite ItemSprite(int itemIndex);
/// The dish of each recipe of a cooker, in table order.
std::vector<int> DishesOf(int cookerIndex);
/// Shows an item on a card with its information mark; an unknown index gives the question mark.
void ShowListedItem(ItemIconManage& cell, int itemIndex);
/// Shows a fade at each end beyond which the list goes on; within `margin` of an end counts as there.
void ShowScrollFades(const ScrollRect& list, Node& top, Node& bottom, float margin);

/// Of the element's rectangle, in the world.
Vec3 CenterOf(const Node& element);
Vec2 SizeOf(const Node& element);
inline Vec3 CenterOf(const Component& element) {
    return CenterOf(element.GetNode());
}
inline Vec2 SizeOf(const Component& element) {
    return SizeOf(element.GetNode());
}

}  // namespace game::panels
