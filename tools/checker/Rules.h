#pragma once

#include "tools/checker/RowCheck.h"

namespace game::checker {

void CheckItems(Findings& findings);
/// Every item of the catalogue can be made or received.
void CheckSources(Findings& findings);
void CheckProgress(Findings& findings);
void CheckRewards(Findings& findings);
void CheckStory(Findings& findings);
void CheckDefine(Findings& findings);

// These two play the game on paper, and may assume that the rules above hold.
void CheckTutorial(Findings& findings);
void CheckNoDeadEnd(Findings& findings);

}  // namespace game::checker
