/*
 * Either button hides the whole guide, but only the second page's clears `isGuide` and saves that.
 */
#include "data/redeem/guide_view.h"

#include "core/global.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "shell/head_bar.h"

void GuideView::OpenTaskList() {
    Global::HeadCtr->openCashListPanel();
    object().setActive(false);
}

void GuideView::CloseLastView() {
    GameData::Info["isGuide"] = false;
    LocalData::Instance().saveDataToServer();
    object().setActive(false);
}
