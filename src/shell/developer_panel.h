#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "shell/panel_manager.h"

/// The hidden panel behind the settings' head picture. Every player may read it; its buttons are there only for one
/// whom the server has given developer rights.
class GMNode : public AnimationViewBase {
public:
    engine::ObjectRef mainNode;         ///< With the children "BtnBase" and "TextBase".
    engine::ObjectRef countryNode;      ///< The content of the list of regions or languages.
    engine::ObjectRef countryNodeMain;  ///< That list's pop-up.
    engine::Template countryItem;       ///< One row: a button with the texts "btn_label" and "info".
    engine::ObjectRef btn_flag, btn_AD;
    /// Set while the panel itself sets a toggle, so that the change is not taken for the player's.
    bool isInitFlag = true, isInitAD = true;
    bool isLanguage = false;

    void initGMNode();
    void freshADStat();
    void closePage();

    void onBtnClose() { closePage(); }
    void onBtnAddCoin();
    void onBtnAddDiamons();
    /// Wipes the device's store, and uploads the records of a new player.
    void onBtnRenew();
    /// These two only post GM_LEVEL.
    void onAddLevel();
    void onLowerLevel();
    void onBtnJumpAD();
    void onBtnFlag();
    void onBtnAddVideo();
    void onBtnCutTime();
    void onRating();
    void onBtnAdd004() { addRevenue(0.004); }
    void onBtnAdd001() { addRevenue(0.001); }

    void onBtnOpenCountryNode();
    void onBtnOpenLangeuageNode();
    void onBtnCountryItem(const std::string& target);
    void onBtnCloseCountryNode();

private:
    void write(std::string_view path, std::string text) const;
    void showRegion() const;
    void addRevenue(double amount);
    void clearList(bool ofLanguages);
    /// Returns the row's "info".
    engine::Object& addRow(const std::string& key, const std::string& label);
    void openList();
};
