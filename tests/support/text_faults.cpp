#include "support/text_faults.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"

namespace support {

std::vector<std::string> textFaults() {
    std::vector<std::string> faults;
    for (const engine::Text* text : engine::findComponents<engine::Text>()) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("{} {}: {}", text->object().path(), fault, text->text()));
        };
        // What is typed into a field may be longer than the field.
        const auto field = text->object().componentInParents<engine::InputField>();
        if (text->layout().overflows && !(field && field->label.get() == text)) report("overflows");
        if (text->layout().lacksGlyph) report("lacks a glyph");
        // A button's label is read at a glance; on two lines it shrinks to half its size. So is the label beside a
        // switch's box.
        const engine::ObjectRef holder = text->object().parent();
        const bool labelsAButton = text->object().name == "Text" && holder && holder->component<engine::Button>();
        const bool labelsASwitch =
            holder && holder->component<engine::Toggle>() && text->style.horizontal == engine::Align::Start;
        if ((labelsAButton || labelsASwitch) && text->layout().lineCount > 1) report("wraps in its button");
        // A panel's title stands alone in its ribbon or its header, and says at a glance where the player is.
        const bool titlesAPanel =
            text->object().name == "Title" && holder && (holder->name == "Ribbon" || holder->name == "Header");
        if (titlesAPanel && (text->layout().lineCount > 1 || text->layout().fontSize < text->style.size)) {
            report(fmt::format("stands at {:.0f} of {:.0f} on {} lines", text->layout().fontSize, text->style.size,
                               text->layout().lineCount));
        }
    }
    return faults;
}

}  // namespace support
