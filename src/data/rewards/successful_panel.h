#pragma once

#include <string>

#include "core/delayed_process.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "shell/panel_manager.h"

enum class SuccessfulPanelState { Open = 1, Close = 2 };

/// After a won stage: a few diamonds, or many times that for a video, by where the swinging pointer stands. A new
/// player's first few multiplied rewards need no video. Any reward closes the panel and starts the next stage.
class SuccessfulPanel : public AnimationViewBase {
public:
    static constexpr const char* ISNOADNUM = "isNoAdNum";
    static inline engine::Ref<SuccessfulPanel> instance;
    static inline int isNoAdNum = 0;  ///< Rewards taken without a video, as last read.

    engine::Ref<engine::Text> Text_GetDiamonds, Text_GetDiamondsOfVideo, Text_GetDiamondsNoAdVideo;
    engine::Ref<engine::Text> Text_maxMultiple, Text_leftMidMultiple, Text_leftMinMultiple, Text_rightMidMultiple,
        Text_rightMinMultiple;
    engine::Ref<engine::Image> Image_ArrowBg;
    engine::Ref<engine::Button> BaseBtn, AdVideoBtn, NoAdVideoBtn, NoThanksBtn;

    // Despite their names, these three are about the pointer's way along x.
    float arrowRotationSpeed = 0;
    engine::Vec3 arrowCurrentRotationAngle{0};
    float arrowMaxRotationAngle = 360;

    double randomGetDiamondsNumber = 0;  ///< The base amount.
    double adGetDiamondsNumber = 0;
    int videoGetDiamondsMultiple = 0;
    DelayedProcess<> delayedProcess;
    SuccessfulPanelState successfulPanelState = SuccessfulPanelState::Close;
    bool isStop = false;   ///< The pointer is held while a video is asked for or playing.
    bool isRight = false;  ///< True while it moves to the left.
    int maxNumber = 0, midNumber = 0, minNumber = 0;
    std::string entry = "BasicPanel";

    static engine::Ref<SuccessfulPanel> Instance() { return instance; }

    void SetPanelState(bool isOn, bool isProgress = false);
    void SetPanel();
    void RotationArrowAndSetDiamondsTextOfVideo();
    /// Selects the multiplier for the pointer at that x.
    void numberScale(float abs);

    void getBaseDiamond();
    void getAdDiamond();
    void getNoAdDiamond();
    void loadBaseAdSuccess();
    void loadAdSuccess();

protected:
    void onWake() override;

private:
    void onFrame() override { SetPanel(); }
    bool isOnOffer() const { return successfulPanelState == SuccessfulPanelState::Open && !isStop; }
    void open();
    void showMultipliers();
    void showButtons();
    void closeAndPay(double diamonds);
};
