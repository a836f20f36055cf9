#pragma once

#include "game/core/SystemLanguage.h"
#include "game/ui/BaseUI.h"

namespace game {

/// Offers the eleven languages. A new one takes effect at the next start, so confirming it saves and quits.
class LanguagePopup : public BaseUI {
public:
    void ChangeLanguage(SystemLanguage language);
    void OnActive() override;
    void OnInactive() override;

    Ref<Node> _root;
    Ref<Button> _closeButton;
    Ref<Button> _krButton, _jpButton, _chtButton, _enButton, _frButton, _deButton, _esButton, _ptButton, _thButton,
        _idButton, _viButton;

    /// A language, its button, and its own name for itself.
    struct Choice {
        SystemLanguage language;
        Ref<Button> LanguagePopup::* button;
        const char* nativeName;
    };
    static const std::vector<Choice>& Choices();

protected:
    void Start() override;
};

}  // namespace game
