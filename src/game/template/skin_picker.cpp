/*
 * Fills a panel with one tile per skin and handles the clicks on them. Locks, coins and the stored
 * choice live in ResourceManager, while each tile keeps its own copy of the skin and redraws when
 * setMViewModel is called.
 */
#include "game/template/skin_picker.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/template/services.h"

void SkinTileUI::setMViewModel(ViewModel model) {
    const PlayerSkin& skin = model.Skin;
    const bool isLocked = ResourceManager::IsSkinLocked(skin.id);
    _img->sprite = skin.icon;
    _lockedEffectGO->setActive(isLocked);
    _priceGroup->setActive(isLocked && skin.lockDetails.type == LockDetails::Type::Coins);
    if (_priceGroup->isActive()) {
        _priceGroup->componentInChildren<engine::Text>()->setText(std::to_string(skin.lockDetails.value));
    }
    // skin refers into model, so the move has to come last.
    _mViewModel = std::move(model);
}

void PlayerSkinSelectionPanel::onWake() {
    for (const PlayerSkin& skin : ResourceManager::PlayerSkins()) {
        auto& tile = engine::instantiate(_skinTileUIPrefab, _content)->get<SkinTileUI>();
        tile.setMViewModel({skin});
        tile.Clicked.add(this, &PlayerSkinSelectionPanel::SkinTileUIOnClicked);
        _tiles.push_back(tile);
    }
    if (_tiles.empty()) return;

    const auto stored = std::ranges::find(_tiles, ResourceManager::GetSelectedSkin(),
                                          [](const auto& tile) { return tile->MViewModel().Skin.id; });
    // A stored skin without a tile falls back to the first tile, which is then stored in its
    // place.
    setSelectedTile(stored == _tiles.end() ? *_tiles.front() : **stored);
}

/// Spreads the columns over a content that is much wider than they need.
void PlayerSkinSelectionPanel::onStart() {
    const auto grid = _content->component<engine::GridLayout>();
    if (!grid || grid->columns == 0) return;
    const float used = grid->cellSize.x * float(grid->columns) + grid->padding.left + grid->padding.right;
    const float gap = (_content->size().x - used) / float(grid->columns + 1);
    // A content 1000 wide with 3 columns of 200 and 40 of padding has 360 left, or 4 gaps of 90: a
    // spacing of 10 becomes 72, while one of 45 or more stays.
    if (grid->spacing.x * 2 < gap) grid->spacing.x = gap * 0.8f;
}

void PlayerSkinSelectionPanel::setSelectedTile(SkinTileUI& tile) {
    // Off comes before on, so choosing the selected tile again leaves it lit.
    if (_selectedTile) _selectedTile->setSelected(false);
    _selectedTile = tile;
    tile.setSelected(true);
    ResourceManager::SetSelectedSkin(tile.MViewModel().Skin.id);
}

void PlayerSkinSelectionPanel::SkinTileUIOnClicked(SkinTileUI& tile) {
    const PlayerSkin skin = tile.MViewModel().Skin;
    if (!ResourceManager::IsSkinLocked(skin.id)) return setSelectedTile(tile);
    if (ResourceManager::Coins() < skin.lockDetails.value) return;

    ResourceManager::setCoins(ResourceManager::Coins() - skin.lockDetails.value);
    ResourceManager::SetSkinLock(skin.id, false);
    // The lock must be cleared before this call, which reads it again to hide the lock and the
    // price.
    tile.setMViewModel({skin});
}
