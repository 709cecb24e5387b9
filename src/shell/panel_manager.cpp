/*
 * Opens panels by name, caches them, and runs their effects. An opening goes from load() through
 * openPanel() to prepareToOpen() and beginOpen(); a close goes through beginClose() and, when its
 * routine ends, finishClose(). Both sides share effects_, which holds at most one entry for a
 * panel. The entry of an opening stays after the motion has ended, until the panel's next effect
 * replaces it, while a finished close removes its own.
 */
#include "shell/panel_manager.h"

#include <algorithm>

#include "core/config.h"
#include "core/global.h"
#include "core/utils_log.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "engine/ui/pointer.h"
#include "game/level/game_host.h"
#include "shell/glide.h"
#include "shell/head_bar.h"

using engine::ObjectRef;
using engine::Vec3;

namespace {

const Vec3 flatScale{1, 1, 0};
const Vec3 belowTheScreen{0, -engine::screen::height, 0};

// Turns "RedeemPanel(Clone)" back into "RedeemPanel"; a name without the suffix is kept whole. The
// result must equal the name given to load(), or a close would not free that name.
std::string nameOf(const engine::Object& panel) { return panel.name.substr(0, panel.name.find("(Clone)")); }

/// The cached panel, or else a new one; absent when there is no such template.
ObjectRef panelNamed(const std::string& name, const ObjectRef& layer) {
    // For a new name the lookup adds an empty entry, which fails the test and is filled in below.
    if (const ObjectRef cached = PanelManager::savePanel[name]) {
        UtilsLog::log(name);
        cached->setParent(layer);
        return cached;
    }
    const engine::Template recipe = engine::resources::loadTemplate(Config::prefabPath + name);
    if (!recipe) {
        UtilsLog::logError("There is no template for the panel " + name);
        return {};
    }
    return PanelManager::savePanel[name] = engine::instantiate(recipe, layer);
}

}  // namespace

void PanelManager::onWake() {
    // Both containers are static, so names and panels of the scene before would otherwise still be
    // in them.
    panelNames.clear();
    savePanel.clear();
    Global::PanelManager = this;
}

void PanelManager::load(const std::string& name, int type, ObjectRef node, const Loaded& callback) {
    if (std::ranges::count(panelNames, name) > 0) return;
    UtilsLog::log("打开 " + name + "--------------------");

    const ObjectRef panel = panelNamed(name, node ? node : ObjectRef(Global::GameCtr->object()));
    if (!panel) return;
    // Taken only now: when the template is missing, the name stays free and a later call can try
    // again.
    panelNames.push_back(name);
    Global::PanelManager->openPanel(panel, type);
    // Without an effect the panel is listed and placed but not shown, also when it has only now been made.
    if (type < Pop || type > FromBelow) panel->setActive(false);
    if (callback) {
        panel->resetRotation();
        callback(*panel);
    }
}

void PanelManager::openPanel(ObjectRef panel, int type) {
    switch (type) {
        case Pop: return open_eff(panel);
        case FromRight: return openRight(panel);
        case FromBelow: return openBottom(panel);
    }
}

void PanelManager::open_eff(ObjectRef panel) {
    prepareToOpen(*panel, flatScale, Vec3{0});
    engine::Object& main = panel->at("main");
    // Has to come before the effect, which grows from whatever scale it finds.
    main.setLocalScale(0);
    openEffRoutine = beginOpen(panel, glide::toScale(main, 1, effectSeconds));
}

void PanelManager::openRight(ObjectRef panel) {
    prepareToOpen(*panel, flatScale, {engine::screen::width, 0, 0});
    openRightRoutine = beginOpen(panel, slideIn(panel, false));
}

void PanelManager::openBottom(ObjectRef panel) {
    prepareToOpen(*panel, Vec3{1}, belowTheScreen);
    openBottomRoutine = beginOpen(panel, slideIn(panel, true));
}

void PanelManager::close_eff(ObjectRef panel, bool, engine::Action callback) {
    // A finished close has detached its panel, so one without a parent has nothing left to close.
    if (panel->parent()) beginClose(panel, popOut(panel), std::move(callback));
}

void PanelManager::closeRight(ObjectRef panel, bool) { beginClose(panel, slideOut(panel, {panel->size().x, 0, 0})); }

void PanelManager::closeBottom(ObjectRef panel, bool) { beginClose(panel, slideOut(panel, belowTheScreen)); }

bool PanelManager::isClosing(const ObjectRef& panel) const {
    const auto effect = std::ranges::find(effects_, panel, &RunningEffect::panel);
    // An entry may also belong to an opening, so finding one is not enough.
    return effect != effects_.end() && effect->isClose;
}

int PanelManager::panelCount() const { return Global::HeadCtr->panelCount(); }

void PanelManager::prepareToOpen(engine::Object& panel, Vec3 scale, Vec3 position) {
    // A panel that is caught closing is switched off first, so that it opens as afresh as after a finished close.
    if (isClosing(panel)) panel.setActive(false);
    // Must follow the test above, which reads the entry that this removes.
    cancelEffect(panel);
    engine::setInputLocked(panel, false);

    panel.setActive(true);
    panel.stretch();
    panel.setLocalScale(scale);
    panel.setLocalPosition(position);
}

engine::Routine PanelManager::beginOpen(const ObjectRef& panel, engine::Routine effect) {
    effects_.push_back({panel, effect});
    return startRoutine(effect);
}

void PanelManager::beginClose(const ObjectRef& panel, engine::Routine effect, engine::Action callback) {
    // When a close is already running, the effect passed in is not started; only the callback is
    // added to the running one.
    if (!isClosing(panel)) {
        cancelEffect(panel);
        std::erase(panelNames, nameOf(*panel));
        engine::setInputLocked(*panel, true);
        // Listed before it starts, because finishClose() looks the entry up when the routine ends.
        effects_.push_back({panel, effect, true});
        startRoutine(effect);
    }
    // A second close joins the first.
    if (callback) std::ranges::find(effects_, panel, &RunningEffect::panel)->whenClosed.push_back(std::move(callback));
}

void PanelManager::cancelEffect(const ObjectRef& panel) {
    std::erase_if(effects_, [&](const RunningEffect& effect) {
        if (effect.panel == panel) stopRoutine(effect.routine);
        // Entries whose panel has been destroyed are dropped along the way.
        return effect.panel == panel || !effect.panel;
    });
}

void PanelManager::finishClose(const ObjectRef& panel) {
    if (!panel) return;
    const auto effect = std::ranges::find(effects_, panel, &RunningEffect::panel);
    // The callbacks are moved out before the entry is erased, and run last. One of them may open
    // or close a panel and so change effects_; by then this panel is already detached and counts
    // as closed.
    const std::vector<engine::Action> callbacks = std::move(effect->whenClosed);
    effects_.erase(effect);

    panel->setParent({});
    panel->setActive(false);
    for (const engine::Action& callback : callbacks) callback();
}

engine::Routine PanelManager::popOut(ObjectRef panel) {
    auto shrink = glide::toScale(panel->at("main"), 0, effectSeconds);
    co_await shrink;
    finishClose(panel);
}

engine::Routine PanelManager::slideIn(ObjectRef panel, bool afterThisFrame) {
    if (afterThisFrame) co_await engine::endOfFrame();
    auto slide = glide::to(panel, Vec3{0}, effectSeconds);
    co_await slide;
    Global::openClick();
}

engine::Routine PanelManager::slideOut(ObjectRef panel, Vec3 target) {
    auto slide = glide::to(panel, target, effectSeconds);
    co_await slide;
    Global::openClick();
    finishClose(panel);
}

void AnimationViewBase::CloseView() {
    const ObjectRef panel = object();
    // The callback holds its own reference to the panel, not this component. For a panel without a
    // parent it is not run.
    Global::PanelManager->close_eff(panel, false, [panel] { panel->setActive(false); });
}

// Without a manager no effect can be running, so the answer is false.
bool AnimationViewBase::isClosing() const { return Global::PanelManager && Global::PanelManager->isClosing(object()); }
