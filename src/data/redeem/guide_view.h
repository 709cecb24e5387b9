#pragma once

#include "shell/panel_manager.h"

/// The two pages that lead a new player to the task list and back. The game host switches between them.
class GuideView : public AnimationViewBase {
public:
    engine::ObjectRef page1, page2;

    /// Page 1's button.
    void OpenTaskList();
    /// Page 2's button, which ends the guide for good.
    void CloseLastView();

protected:
    void onStart() override { object().resetRotation(); }
};
