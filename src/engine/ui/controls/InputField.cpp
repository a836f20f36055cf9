/*
 * Keeps a UTF-8 string that is edited only at its end. Being selected in the EventSystem starts
 * the editing, and keys and typed text are ignored without it. Edits go through SetText, which
 * stores the string, redraws with Show and only then raises onValueChanged.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double kBlinkPeriod = 1;
constexpr float kCaretWidth = 3;

// UTF-8 continuation bytes have the form 10xxxxxx. In C3 A9, one accented letter, only C3 starts a
// character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    onValueChanged.Raise(text_);
}

void InputField::OnSelect() {
    focused_ = AcceptsInput();
    Show();
}

void InputField::OnDeselect() {
    if (std::exchange(focused_, false)) Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // The flag is cleared first, so an OnDeselect that follows finds nothing left to do.
    if (std::exchange(focused_, false)) EventSystem::SetSelected(nullptr);
}

void InputField::OnKey(std::string_view key) {
    if (!focused_) return;
    if (key == Key::Return) EventSystem::SetSelected(nullptr);
    if (key != Key::Backspace || text_.empty()) return;
    // Steps back over continuation bytes, so that a character of several bytes goes as a whole.
    size_t last = text_.size() - 1;
    while (last > 0 && !StartsCharacter(text_[last])) --last;
    SetText(text_.substr(0, last));
}

void InputField::OnTextInput(std::string_view text) {
    if (!focused_) return;
    std::string edited = text_;
    for (size_t begin = 0, end = 1; begin < text.size(); begin = end++) {
        while (end < text.size() && !StartsCharacter(text[end])) ++end;
        const std::string_view character = text.substr(begin, end - begin);
        // Each character is judged against what was accepted before it: "1.2.3" typed into an
        // empty Decimal field gives "1.23".
        if (Accepts(character, edited)) edited += character;
    }
    SetText(std::move(edited));
}

bool InputField::Accepts(std::string_view character, const std::string& after) const {
    // Counts characters, not bytes.
    if (characterLimit > 0 && std::ranges::count_if(after, StartsCharacter) >= characterLimit) return false;
    const auto lead = static_cast<unsigned char>(character.front());
    if (content == Content::Any) return lead >= ' ';
    if (lead == '-') return after.empty();
    if (lead == '.') return content == Content::Decimal && after.find('.') == std::string::npos;
    return lead >= '0' && lead <= '9';
}

void InputField::Show() {
    if (placeholder) placeholder->SetActive(text_.empty());
    if (!label) return;
    // What the player types is never markup.
    label->SetRichText(false).SetText(text_);
    if (focused_ && !caret_) {
        caret_ = label->GetNode().AddChild("Caret").SetSize({kCaretWidth, label->FontSize()});
        caret_->Add<Image>(label->GetColor()).SetRaycastTarget(false);
    }
    if (caret_) caret_->SetActive(focused_);
    if (focused_) caret_->SetLocalPosition({label->EndPoint() + Vec2(kCaretWidth, 0), 0});
    // Restarting the blink keeps the caret lit for half a period after each change.
    blinkStart_ = Time::Now();
}

void InputField::Update() {
    if (!focused_ || !caret_) return;
    caret_->SetActive(std::fmod(Time::Now() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2);
}

}  // namespace engine
