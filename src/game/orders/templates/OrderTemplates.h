#pragma once

#include "game/core/Prelude.h"

// The layouts of the order strip and of its popups.
namespace game {

class Quest_QuestLargeManage;

/// The cafe's wall and counter, with the strip on it.
void BuildOrderStrip(Node& canvas);
void RegisterOrderTemplates();

/// Above the strip's lower edge: the far edge of the counter, behind which the guests stand.
inline constexpr float kCounterTop = 104;
Quest_QuestLargeManage& AddOrderCard(Node& parent);
void BuildServedEffect(Node& root);
void BuildWavePopup(Node& root);
void BuildDailyMissionPopup(Node& root);
void BuildDailyMissionRow(Node& root);

}  // namespace game
