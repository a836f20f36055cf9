// The engine's everyday vocabulary, which the game's code uses without qualification.
#pragma once

#include "engine/async/Wait.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ptr.h"
#include "engine/base/Signal.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game {
using namespace engine;
}  // namespace game
