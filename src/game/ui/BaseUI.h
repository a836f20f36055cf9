#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "game/core/Prelude.h"
#include "game/ui/AnimationEvent.h"

namespace engine {
class Animator;
}

namespace game {

/// The base of every popup and full-screen panel. SetActive shows and hides its container and keeps the count of open
/// popups. With an animator the hide ends only when the closing clip does, and until then the popup takes no input.
class BaseUI : public Component {
public:
    /// Does nothing when the popup already is that way; a closing popup still counts as shown.
    virtual void SetActive(bool active);
    bool IsClosing() const { return m_isClosing; }
    /// Cuts a running closing clip short, so that the popup can be shown again at once.
    void FinishClosing();
    Ref<Node> UIContainer() const { return _uiContainer; }

    /// After the container went on, and off. Overrides call these base versions, which keep the count.
    virtual void OnActive();
    virtual void OnInactive();

    void OnAnimationEvent(eUiAnimationEvent animationEvent);
    virtual void OnCustomAnimationEvent(const std::string& /*animationEvent*/) {}
    virtual void OnEnableStart() {}
    virtual void OnEnableComplete() {}
    virtual void OnDisableStart() {}
    /// Ends the hide: switches the container off and calls OnInactive.
    virtual void OnDisableComplete();

    Ref<Node> _uiContainer;
    /// Optional. Its node also carries an AnimationEvent.
    Ref<Animator> _uiActiveAnimator;
    /// For popups that are made anew for each showing.
    bool _destroyOnDisable = false;

protected:
    /// Overrides of these two call the base versions.
    void Awake() override;
    void OnDisable() override;
    /// Has each of these buttons hide the popup, and do nothing else.
    void CloseWith(std::initializer_list<Ref<Button>> buttons);

private:
    void Show();
    void Hide();
    void SetClosing(bool isClosing);

    bool m_isClosing = false;
};

}  // namespace game
