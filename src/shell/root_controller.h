#pragma once

#include <string>
#include <string_view>

#include "core/handlers.h"
#include "engine/scene/scene.h"

/// The root controller, one to a scene, registered as `Global::MainCtr` when it starts. The first of the process starts
/// the whole system up. It also hosts the notices behind Global's shortcuts.
class MainCtr : public engine::Component {
public:
    engine::ObjectRef headNode;
    engine::ObjectRef toastPanel;
    engine::Template toastPre;   ///< Carries a Toast.
    engine::Template tipsPre;    ///< Carries a Tips.
    engine::ObjectRef mLoading;  ///< The busy overlay, with a LoadingsPanel. May be absent.
    engine::ObjectRef LoadinBg;
    static inline bool isOnce = false;
    /// The code last received. Only the first root controller is told, so they all share it.
    static inline std::string KRQ_inviteCode;

    static Handlers<MainCtr> handlers();

    void KRQ_INVITECODE(const std::string& code);
    void onEnable();
    void onHide() {}
    void onShow() {}
    void _hideNativeSplash();

    void loadHeadCtr(const engine::Action& cbLoadingSuc = {});
    void showHeadControl();

    /// Every toast starts at the origin of the toast layer, whatever `pos` says.
    void addToast(const std::string& str, std::string_view colors, engine::Vec2 pos);
    void showTips(const std::string& msg);
    void showTitleTips(const std::string& title, const std::string& msg);
    void showLoading(const std::string& msg, float time);

    engine::Routine moveBy(engine::ObjectRef ob, float time, float x, float y, engine::Action callback = {});

protected:
    void onWake() override;
    void onStart() override;
    void onPause(bool focus) override;

private:
    void startSystem();
};
