/*
 * Fades enemies in and out and passes colour, alpha and collision settings on to their parts. An
 * EnemyGroup hands each call to the EnemyContents below it. Colour and alpha go to the renderers
 * gathered in onWake, so those calls reach no part before waking.
 */
#include "game/stage/enemy_group.h"

#include <fmt/format.h>

#include "core/scene/simple_coroutine.h"
#include "core/utils_log.h"
#include "engine/motion/animator.h"
#include "engine/render/visual.h"
#include "engine/scene/collider.h"

using engine::Among;
using engine::MeshCollider;

namespace {

constexpr float borderAlpha = 0.5f, fadesPerSecond = 4;

}  // namespace

void EnemyContent::onWake() {
    EnemyPartRenderers.clear();
    for (const auto& collider : object().componentsInChildren<MeshCollider>(Among::All)) {
        // A part is whatever carries a MeshCollider, and its object must carry a MeshRenderer too,
        // as later calls use the entry unchecked.
        EnemyPartRenderers.push_back(collider->object().get<engine::MeshRenderer>());
    }
}

engine::Animator& EnemyContent::Anim() const { return *object().componentInChildren<engine::Animator>(); }

void EnemyContent::setShowing(bool showing) {
    // Ends a fade still running. Otherwise two would write the same alpha, and the end of an
    // earlier Hide could switch off the border that Show has just switched on.
    stopAllRoutines();
    engine::log::info(showing ? "Show" : "Hide");
    Anim().setFlag("Showing", showing);
}

void EnemyContent::Show() {
    setShowing(true);
    _border->object().setActive(true);
    const auto fadeIn = [this](float n) { _border->material.color.a = n * borderAlpha; };
    startRoutine(SimpleCoroutine::MoveTowardsEnumerator(0, 1, fadeIn, {}, fadesPerSecond));
}

void EnemyContent::Hide() {
    setShowing(false);
    // Mirrors the fade in Show: half-way through, n = 0.5 gives 0.5 - 0.25 = 0.25.
    const auto fadeOut = [this](float n) { _border->material.color.a = borderAlpha - n * borderAlpha; };
    const auto hideBorder = [this] { _border->object().setActive(false); };
    startRoutine(SimpleCoroutine::MoveTowardsEnumerator(0, 1, fadeOut, hideBorder, fadesPerSecond));
}

void EnemyContent::SetEnemyColor(engine::Color color) {
    // Overwrites the alpha as well, so a separate SetEnemyAlpha must come after this.
    for (const auto& part : EnemyPartRenderers) part->material.color = color;
    UtilsLog::log(
        fmt::format("SetEnemyColor:RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a));
}

void EnemyContent::SetEnemyAlpha(float alpha) {
    for (const auto& part : EnemyPartRenderers) part->material.color.a = alpha;
}

void EnemyContent::SetEnemyCollisible(bool value) {
    for (const auto& collider : object().componentsInChildren<MeshCollider>(Among::All)) collider->setEnabled(value);
}

std::vector<engine::Ref<EnemyContent>> EnemyGroup::EnemyContents() const {
    // Looked up on each call, so enemies added to or removed from the group are taken into
    // account.
    return object().componentsInChildren<EnemyContent>();
}

void EnemyGroup::Show() {
    UtilsLog::log("Group Show");
    isShowing = true;
    for (const auto& enemy : EnemyContents()) enemy->Show();
}

void EnemyGroup::Hide() {
    UtilsLog::log("Group Hide");
    isShowing = false;
    for (const auto& enemy : EnemyContents()) enemy->Hide();
}

void EnemyGroup::SetEnemyColor(engine::Color color) {
    for (const auto& enemy : EnemyContents()) enemy->SetEnemyColor(color);
}

void EnemyGroup::SetEnemyAlpha(float alpha) {
    for (const auto& enemy : EnemyContents()) enemy->SetEnemyAlpha(alpha);
}

void EnemyGroup::SetEnemyCollisible(bool value) {
    for (const auto& enemy : EnemyContents()) enemy->SetEnemyCollisible(value);
}
