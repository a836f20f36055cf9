#pragma once

#include <string>

#include "engine/ui/UiFwd.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

/// A line of text that the player types after tapping it. Return or a press elsewhere ends the editing.
class InputField final : public Selectable {
public:
    enum class Content { Any, Integer, Decimal };

    /// Shows the text, and the caret while editing.
    Ref<Text> label;
    /// Active while the text is empty; optional.
    Ref<Node> placeholder;
    Content content = Content::Any;
    /// In characters; 0 for no limit.
    int characterLimit = 0;
    Signal<const std::string&> onValueChanged;

    const std::string& GetText() const { return text_; }
    /// Raises onValueChanged when the text changes.
    void SetText(std::string text);

    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(std::string_view key) override;
    void OnTextInput(std::string_view text) override;

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

private:
    bool Accepts(std::string_view character, const std::string& after) const;
    void Show();

    std::string text_;
    Ref<Node> caret_;
    double blinkStart_ = 0;
    bool focused_ = false;
};

}  // namespace engine
