#pragma once

#include <string>
#include <vector>

#include "core/delayed_process.h"
#include "engine/ui/controls.h"
#include "shell/panel_manager.h"

/// After a won level: boxes, of which the first are free and each further one takes a video. It ends with Continue, or
/// by itself after the fourth box, and then the next level loads.
class BounsPanel : public AnimationViewBase {
public:
    static inline engine::Ref<BounsPanel> instance;

    std::vector<engine::ObjectRef> List_BounsObj;
    engine::Ref<engine::Button> Button_Continue;
    engine::ObjectRef childButton;  ///< The box last pressed.
    int openNumber = 0;
    std::string entry = "BoxPanel";
    DelayedProcess<> delayedProcess;

    static engine::Ref<BounsPanel> Instance() { return instance; }

    void InitAndShowPanel();
    void OnClick_ChildBoun(const engine::ObjectRef& box);
    void showResultPanel();
    /// Shows the box last pressed as opened.
    void hiddenBox();
    /// Goes on to the next level once the last reward has had time to land.
    void hideBounsPanel();
    void OnClick_Continue();
    void loadContinueAdSuccess();

protected:
    void onWake() override;

private:
    /// A video, an opening box or the way out is being served, and a press meanwhile does nothing.
    bool isBusy() const;
    void leave();

    bool awaitsVideo_ = false, isLeaving_ = false;
};
