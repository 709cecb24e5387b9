/*
 * Finds objects by the tail of their path and reads the texts a player can see. Lookups and
 * listings walk the tree depth first from the root objects, parent before children. Both leave out
 * everything under an inactive object, but go on below one that is active and merely not visible.
 */
#include "drive/sight.h"

#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace drive {
namespace {

using engine::Object;

std::string_view plainName(std::string_view name) {
    constexpr std::string_view mark = "(Clone)";
    while (name.ends_with(mark)) name.remove_suffix(mark.size());
    return name;
}

// Matches from the last part upwards, each step against the direct parent. "Panel/big button"
// first compares "big button" with the object, then "Panel" with its parent; a root with parts
// still to match fails. Whole names are compared, so "anel" does not match "Panel".
bool pathEndsWith(const Object& object, std::string_view tail) {
    const std::size_t slash = tail.rfind('/');
    if (slash == tail.npos) return plainName(object.name) == plainName(tail);
    return plainName(object.name) == plainName(tail.substr(slash + 1)) && object.parent() &&
           pathEndsWith(*object.parent(), tail.substr(0, slash));
}

/// Passes over as many matches as `skipped` says, and counts it down.
Object* findUnder(Object& object, std::string_view name, int& skipped) {
    if (!object.isActive()) return nullptr;
    // The order matters: the count goes down only for an object that matches and is visible.
    if (pathEndsWith(object, name) && engine::isVisible(object) && skipped-- == 0) return &object;
    for (int index = 0; index < object.childCount(); ++index) {
        if (Object* match = findUnder(object.child(index), name, skipped)) return match;
    }
    return nullptr;
}

// A text component that is not running counts as absent, so the 3D one may still answer.
std::optional<std::string> ownText(const Object& object) {
    if (auto text = object.component<engine::Text>(); text && text->isRunning()) return text->text();
    if (auto text = object.component<engine::Text3D>(); text && text->isRunning()) return text->text;
    return {};
}

void forEachVisible(const Object& object, int depth, const auto& visit) {
    if (!object.isActive()) return;
    if (engine::isVisible(object)) visit(object, depth);
    // Depth grows below an invisible object too, so the indentation shows the real place in the
    // tree.
    for (int index = 0; index < object.childCount(); ++index) forEachVisible(object.child(index), depth + 1, visit);
}

}  // namespace

engine::ObjectRef findVisible(std::string_view name) {
    const std::size_t mark = name.find('#');
    // "#3" gives 2 matches to pass over, and no "#" gives 0. A "#" without a number after it
    // raises from `stoi`.
    int skipped = mark == name.npos ? 0 : std::stoi(std::string(name.substr(mark + 1))) - 1;
    name = name.substr(0, mark);
    // `skipped` carries over from root to root, so matches are numbered across the whole scene.
    for (const engine::ObjectRef& root : engine::rootObjects()) {
        if (Object* match = findUnder(*root, name, skipped)) return match;
    }
    return {};
}

Object& visible(std::string_view name) {
    const engine::ObjectRef match = findVisible(name);
    if (!match) throw std::runtime_error(fmt::format("{} is not visible", name));
    return *match;
}

std::vector<std::string> textsOf(std::string_view name) {
    std::vector<std::string> texts;
    forEachVisible(visible(name), 0, [&](const Object& object, int) {
        if (auto text = ownText(object)) texts.push_back(*text);
    });
    return texts;
}

// Still raises when the object itself is not visible; the empty result means that it shows no
// text.
std::string textOf(std::string_view name) {
    const auto texts = textsOf(name);
    return texts.empty() ? "" : texts.front();
}

std::string visibleTree() {
    std::string tree;
    for (const engine::ObjectRef& root : engine::rootObjects()) {
        forEachVisible(*root, 0, [&](const Object& object, int depth) {
            tree.append(std::size_t(2 * depth), ' ').append(plainName(object.name));
            // The debug format adds quotes and escapes line breaks, which keeps each object on one
            // line.
            if (auto text = ownText(object)) tree += fmt::format(" {:?}", *text);
            tree += '\n';
        });
    }
    return tree;
}

}  // namespace drive
