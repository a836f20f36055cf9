// Reward types lie below the tables, because icons and amount texts need them too.
#pragma once

#include "game/app/core/RewardType.h"
