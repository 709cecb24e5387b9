#pragma once

#include <vector>

#include "game/template/settings_assets.h"
#include "game/template/show_hidable.h"

namespace engine {
class Image;
}

/// One skin in the picker, with its lock and price.
class SkinTileUI : public engine::Component {
public:
    struct ViewModel {
        PlayerSkin Skin;
    };

    engine::Event<SkinTileUI&> Clicked;
    engine::ObjectRef _selectedEffectGO, _lockedEffectGO;
    engine::Ref<engine::Image> _img;
    engine::ObjectRef _priceGroup;

    const ViewModel& MViewModel() const { return _mViewModel; }
    void setMViewModel(ViewModel model);
    bool Selected() const { return _selectedEffectGO->isActive(); }
    void setSelected(bool selected) { _selectedEffectGO->setActive(selected); }

    void OnClicked() { Clicked(*this); }

private:
    ViewModel _mViewModel;
};

/// Selects and sells the template's skins, for the template's coins.
class PlayerSkinSelectionPanel : public ShowHidable {
public:
    engine::Template _skinTileUIPrefab;
    engine::ObjectRef _content;

    engine::Ref<SkinTileUI> SelectedTile() const { return _selectedTile; }
    /// Stores the choice and announces it.
    void setSelectedTile(SkinTileUI& tile);

    /// Selects an unlocked skin and buys a locked one; buying does not select it.
    void SkinTileUIOnClicked(SkinTileUI& tile);
    void OnClickBack() { Hide(); }

protected:
    void onWake() override;
    void onStart() override;

private:
    std::vector<engine::Ref<SkinTileUI>> _tiles;
    engine::Ref<SkinTileUI> _selectedTile;
};
