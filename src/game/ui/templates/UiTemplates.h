// The templates of the shared popups and the HUD.
#pragma once

#include "game/core/Prelude.h"

namespace game {

class LanguagePopup;
class UI_TopManage;
class UIManager;

/// "Common_Popup", "RewardListCaution", "ToastMessage", "Loading_popup" and "TouchBlock".
void RegisterUiTemplates();

/// The language popup, hidden, as a child of the settings popup's root.
LanguagePopup& AddLanguagePopup(Node& parent);

/// The HUD's top bar, which a full-screen page may have a copy of.
UI_TopManage& AddTopBar(Node& parent);
/// Adds the HUD's canvas to the in-game scene.
void AddHud(Node& sceneRoot);
/// Adds the UIManager with its hint hand and its empty `_popupCanvas`. The scene's popups go below that node, and
/// their folders assign the manager's fields.
UIManager& AddUIManager(Node& sceneRoot);

}  // namespace game
