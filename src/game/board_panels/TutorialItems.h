#pragma once

/// The items that tutorial steps are about.
namespace game::TutorialItems {

inline constexpr int kFirstGenerator = 100004;
inline constexpr int kSecondGenerator = 110004;
inline constexpr int kFirstDish = 20001;

}  // namespace game::TutorialItems
