#pragma once

#include "engine/scene/object.h"

namespace engine {
class Image;
}

/// The loading screen, on the object of its bar. It begins the login, fills the bar to half, waits there for the
/// answer, and enters "Main" when the bar is full.
class Loading : public engine::Component {
public:
    bool isLoadSuc = false;   ///< The scene may be left.
    bool isLoginSuc = false;  ///< The login has answered.
    int login_pro = 0;        ///< 0 to 100, a point a frame.
    engine::Ref<engine::Image> loasingBar;
    /// The phase pictures; at most one shows.
    engine::Ref<engine::Image> image, image1, image2, image3, image4, image5, image6, image7;
    int eventloding = 0;  ///< The step that was last reported.
    /// Shown while the login fails and is tried again.
    engine::ObjectRef serverNotice;

    /// The flag is not looked at: the game goes on even when the server has ordered a delay.
    void loginCallback(engine::Ref<engine::Component> loginsucc, bool update);
    /// Reports a loading step, unless it was the last one reported.
    void loadPro(int num);
    void showGameView();
    void showContrl();

protected:
    void onWake() override;
    void onStart() override;

private:
    void onFrame() override;

    void showOnly(const engine::Ref<engine::Image>& picture);
    engine::Ref<engine::Image> phasePicture() const;
};
