/*
 * Edits one line of text from the frame's input events and keeps the label and the caret in step
 * with it. Key presses, typing and setText end in replace or moveCaret; replace is where the text
 * changes, and it hands over to moveCaret, which restarts the blink and has show refill and slide
 * the label. The caret is an index into the decoded text, from 0 to its length, so it counts
 * characters and not bytes.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float caretWidth = 4;

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

}  // namespace

void InputField::setText(std::string_view text) { replace(0, text_.size(), text); }

void InputField::setFocused(bool focused) {
    focused_ = focused;
    moveCaret(focused ? text_.size() : 0);
}

bool shortcutWentDown(std::string_view key) {
    return input::keyWentDown(key) && std::ranges::none_of(findComponents<InputField>(), &InputField::isFocused);
}

void InputField::onPointerDown(const PointerEvent& event) {
    focused_ = true;
    const float x = pointIn(label->object(), event.position).value_or(Vec2{0}).x;
    // Counting the letters whose middle lies left of the tap gives the caret index. For a letter
    // at 10 with width 8, a tap at 13 lands before it and one at 15 after it. This needs one
    // letter per character, which holds because show turns markup off.
    const auto isBefore = [&](const Letter& letter) { return letter.pen.x + letter.width / 2 < x; };
    moveCaret(std::ranges::count_if(label->layout().letters, isBefore));
}

void InputField::onFrame() {
    for (const input::Event& event : input::events()) {
        // Tested again for each event, because Return or a press elsewhere may end the focus
        // halfway through the frame's events.
        if (!focused_) return;
        if (const auto* typing = std::get_if<input::Typing>(&event)) {
            replace(caret_, caret_, typing->text);
        } else if (const auto* key = std::get_if<input::Key>(&event)) {
            press(*key);
        } else if (const auto* pointer = std::get_if<input::Pointer>(&event)) {
            const bool isDown = pointer->kind == input::Pointer::Kind::Down;
            if (isDown && topmostAt(pointer->position) != ObjectRef(object())) setFocused(false);
        }
    }
}

void InputField::press(const input::Key& key) {
    // Both stop at the ends of the text, so backspace at 0 and delete at the end replace an empty
    // range.
    const std::size_t before = caret_ - (caret_ > 0), after = caret_ + (caret_ < text_.size());
    if (key.name == "v" && key.control) replace(caret_, caret_, desktop::clipboard());
    if (key.name == "backspace") replace(key.control ? 0 : before, caret_, "");
    if (key.name == "delete") replace(caret_, after, "");
    if (key.name == "left") moveCaret(before);
    if (key.name == "right") moveCaret(after);
    if (key.name == "home") moveCaret(0);
    if (key.name == "end") moveCaret(text_.size());
    if (key.name == "return" || key.name == "escape") setFocused(false);
}

void InputField::replace(std::size_t from, std::size_t to, std::string_view text) {
    std::u32string added = decodeUtf8(text);
    std::erase_if(added, isControl);
    if (characterLimit > 0) {
        // Characters outside the replaced range count first. With a limit of 5, putting "xyz" over
        // the "b" of "abcd" keeps 3 and cuts the addition to "xy". The maximum with 0 matters when
        // the text is already over the limit, as a negative count would turn into a huge one.
        const int kept = int(text_.size() - (to - from));
        added = added.substr(0, std::max(characterLimit - kept, 0));
    }
    const bool changed = text_.compare(from, to - from, added) != 0;
    text_.replace(from, to - from, added);
    // Comes before onChanged, so listeners find the label and the caret up to date.
    moveCaret(focused_ ? from + added.size() : 0);
    if (changed) onChanged(this->text());
}

void InputField::moveCaret(std::size_t to) {
    caret_ = to;
    caretMovedAt_ = clock::playTime();
    show();
}

void InputField::show() {
    if (placeholder) placeholder->setActive(text_.empty());
    if (!label) return;
    label->style.markup = label->style.wrap = false;
    label->style.minSize = 0;
    label->style.horizontal = Align::Start;
    label->setText(text());

    // Slide no further than the caret needs, and leave no gap after the text.
    Object& line = label->object();
    float slide = 0;
    if (focused_) {
        const Rect rect = line.rect();
        const float right = rect.max.x - caretWidth, caret = caretX(caret_);
        // With edges at 0 and 100 and a text 150 wide, a caret at the end slides the line to -54.
        // Moving it back to 120 changes nothing, and moving it to 40 slides the line to -40, which
        // puts the caret at the left edge.
        slide = std::max({line.anchoring().position.x, rect.min.x - caret, right - caretX(text_.size())});
        slide = std::min({slide, right - caret, 0.f});
    }
    line.setAnchoredPosition({slide, line.anchoring().position.y});
}

float InputField::caretX(std::size_t index) const {
    if (index == 0) return label->object().rect().min.x;
    const Letter& previous = label->layout().letters.at(index - 1);
    return previous.pen.x + previous.width;
}

void InputField::paint(DrawList& list, float opacity) {
    // Shown for the first 0.55 of every second since the caret last moved, so it stays visible
    // while the player types.
    if (!focused_ || std::fmod(clock::playTime() - caretMovedAt_, 1) > 0.55) return;
    const Object& line = label->object();
    const Vec2 middle{caretX(caret_), line.rect().centre().y}, half{caretWidth / 2, label->style.size * 0.6f};
    list.add(nullptr, quadOf(line.worldMatrix(), {middle - half, middle + half}, label->color.withAlpha(opacity)));
}

}  // namespace engine
