// The widget kit that all templates are built from, with the engine headers that they need. See docs/screens.md.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/ui/Ui.h"
#include "game/ui/kit/Buttons.h"
#include "game/ui/kit/Effects.h"
#include "game/ui/kit/Popup.h"
#include "game/ui/kit/Rewards.h"
#include "game/ui/kit/StripedGauge.h"
#include "game/ui/kit/Style.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/states/UI_State_Group.h"

namespace game::kit {

/// Enters a template in the catalogue, where AddressableManager finds it by this name.
inline void Register(const std::string& name, Template::Builder build) {
    Assets::RegisterTemplate("Prefabs/" + name + ".prefab", "prefabs_ui", std::move(build));
}

}  // namespace game::kit
