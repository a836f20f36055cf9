#pragma once

/// The items, orders and level that the tutorial is written around. The content checker holds the tables to them.
namespace game::TutorialItems {

/// The fruit basket is built up from its first level to the fourth, and so is the drink dispenser.
inline constexpr int kBasket1 = 100001, kBasket2 = 100002, kBasket3 = 100003, kBasket = 100004;
inline constexpr int kDispenser1 = 110001, kDispenser2 = 110002, kDispenser3 = 110003, kDispenser = 110004;
inline constexpr int kBlueberry = 101001, kStrawberry = 101002, kApple = 101003, kBananas = 101004;
inline constexpr int kBlenderPart = 10003, kBlender = 10004, kFirstDish = 20001;

/// The orders whose needed item the player is asked to look up.
inline constexpr int kExplainedOrder = 3, kFirstDishOrder = 20;

/// The first level with a reward, at which the level pass is taught.
inline constexpr int kFirstRewardLevel = 2;

}  // namespace game::TutorialItems
