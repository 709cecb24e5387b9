#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"

namespace engine {

/// One line of text that the player types or pastes. A tap gives it the keyboard; Return or a touch elsewhere ends
/// that.
class InputField : public Component, public PointerHandler, public Paintable {
public:
    /// Shows the text as it is, never as markup. It slides sideways to keep the caret in view, so it should cover a
    /// parent that has a ClipRect.
    Ref<Text> label;
    ObjectRef placeholder;   ///< Optional. Active while the field is empty.
    int characterLimit = 0;  ///< 0 for none.
    Event<const std::string&> onChanged;

    std::string text() const { return encodeUtf8(text_); }
    /// Control characters are dropped, and so is whatever exceeds the limit.
    void setText(std::string_view text);

    bool isFocused() const { return focused_; }
    void setFocused(bool focused);

    void onPointerDown(const PointerEvent& event) override;
    /// Draws the caret.
    void paint(DrawList& list, float opacity) override;

protected:
    void onWake() override { show(); }
    void onDisabled() override { setFocused(false); }

private:
    void onFrame() override;

    void press(const input::Key& key);
    /// Puts the text in place of the characters from `from` up to `to`, and the caret after it.
    void replace(std::size_t from, std::size_t to, std::string_view text);
    void moveCaret(std::size_t to);
    void show();
    float caretX(std::size_t index) const;

    std::u32string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double caretMovedAt_ = 0;
};

/// Whether the key went down in this frame as a command, and not as a letter for the field that has the keyboard.
bool shortcutWentDown(std::string_view key);

}  // namespace engine
