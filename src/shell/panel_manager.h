#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

/// Opens the panels of "Main" by name and plays their open and close effects. Registered as `Global::PanelManager`.
///
/// A panel is made from "Prefab/" + its name once per scene load; a closed one waits, detached and inactive, with its
/// state as it left it. A panel runs one effect at a time: opening it cancels a running close, whose callback is then
/// never called. From the start of a close until it is next opened, a panel takes no input.
class PanelManager : public engine::Component {
public:
    /// Any other effect type plays nothing and leaves the panel inactive.
    enum Effect { Pop = 1, FromRight = 2, FromBelow = 3 };
    using Loaded = std::function<void(engine::Object& panel)>;

    static constexpr float effectSeconds = 0.2f;

    /// The names that are taken: from the start of `load` to the start of the close.
    static inline std::vector<std::string> panelNames;
    engine::Routine openEffRoutine, openRightRoutine, openBottomRoutine;
    static inline std::map<std::string, engine::ObjectRef> savePanel;

    /// Does nothing when the name is already open. Without a `node` the layer is the game host's object. The callback
    /// runs inside this call, just after the effect has begun.
    static void load(const std::string& name, int type, engine::ObjectRef node, const Loaded& callback = {});

    void openPanel(engine::ObjectRef panel, int type);
    /// Scales the panel's child "main".
    void open_eff(engine::ObjectRef panel);
    void openRight(engine::ObjectRef panel);
    void openBottom(engine::ObjectRef panel);

    /// Does nothing at all for a panel without a parent. The flags of these three are not read.
    void close_eff(engine::ObjectRef panel, bool isDes = false, engine::Action callback = {});
    void closeRight(engine::ObjectRef panel, bool hide = true);
    void closeBottom(engine::ObjectRef panel, bool hide = true);

    /// True while the panel's close effect runs.
    bool isClosing(const engine::ObjectRef& panel) const;
    /// Of the result layer.
    int panelCount() const;

protected:
    void onWake() override;

private:
    struct RunningEffect {
        engine::ObjectRef panel;
        engine::Routine routine;
        bool isClose = false;
        std::vector<engine::Action> whenClosed;
    };

    void prepareToOpen(engine::Object& panel, engine::Vec3 scale, engine::Vec3 position);
    engine::Routine beginOpen(const engine::ObjectRef& panel, engine::Routine effect);
    void beginClose(const engine::ObjectRef& panel, engine::Routine effect, engine::Action callback = {});
    void cancelEffect(const engine::ObjectRef& panel);
    void finishClose(const engine::ObjectRef& panel);

    engine::Routine popOut(engine::ObjectRef panel);
    engine::Routine slideIn(engine::ObjectRef panel, bool afterThisFrame);
    engine::Routine slideOut(engine::ObjectRef panel, engine::Vec3 target);

    std::vector<RunningEffect> effects_;
};

/// The base of the panels that close themselves with the pop effect.
class AnimationViewBase : public engine::Component {
public:
    virtual void CloseView();

    /// True while this panel's close effect runs. Taps are already refused then; timers and outside answers are not, so
    /// ask this before acting on one.
    bool isClosing() const;
};
