/*
 * Builds the skin shop and registers it as the template "Prefab/HShopPanel". shopPanel lays out
 * the sheet, the showcase and the counters, then calls skinRows for the shelf and unlockGroups for
 * the controls under it. The shelf starts with two empty rows, and ShopPlaneView receives
 * skinButton as the function that makes their cells. The tick on a cell looks after itself:
 * WornMark reads the skin's state once a frame.
 */
#include "scenes/shop/shop.h"

#include "engine/scene/resources.h"
#include "game/skins/shop.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Object;
using engine::ObjectRef;
using Nimbrel::ShopPlaneView;
using Nimbrel::SkinButton;
using enum SkinUnlockType;

// Used for both the cell and the row that holds it. The tile inside is 16 smaller, which is what
// separates neighbours, as the rows have no spacing.
const engine::Vec2 cellSize{272, 280};
// A position and not a size: the y at which the unlock buttons and the Use button stand.
constexpr float buttonHeight = -800;

/// Ticks the skin that the cannon wears, so that Use has something to show.
class WornMark : public engine::Component {
public:
    explicit WornMark(SkinButton& button) : button_(button) {}

private:
    // Switches the image and not the object, so that this component, which sits on the same
    // object, stays active to show the tick again. The button must have its skinInfo before the
    // first late frame.
    void onLateFrame() override { object().get<engine::Image>().setEnabled(button_->skinInfo->isCurrentSkin); }

    engine::Ref<SkinButton> button_;
};

ObjectRef skinButton() {
    const ObjectRef root = Object::create("SkinButton", {}, engine::Anchoring{.size = cellSize});
    auto& button = root->add<SkinButton>();
    auto& tile = kit::tile(root, "Button", {.size = cellSize - 16.f});
    button.Button = kit::tappable(tile);
    // Taken from the tile itself, so that deselecting brings back exactly the look it started
    // with.
    button.NormalBG = tile.sprite;
    button.SelectBG = kit::sprite("shop_tile_selected");
    button.FrontImage = kit::picture(tile, "FrontImage", {.at = {0, 4}, .size = 196});

    // The lock and the tick share this corner, the tick lying above the lock.
    const engine::Vec2 corner{84, -80};
    button.LockImage = kit::plate(tile, "LockImage", {.at = corner, .size = 72, .color = kit::palette::indigo});
    kit::picture(button.LockImage, "Icon", {.size = 44, .image = "glyph_lock"});
    kit::picture(tile, "Worn", {.at = corner, .size = 76, .image = "kit_tick_badge"}).object().add<WornMark>(button);
    button.NewUnlockImage =
        kit::tag(tile, "NewUnlockImage",
                 {.at = {-46, 102}, .size = {160, 54}, .label = "NewSkin", .color = kit::palette::orange});
    return root;
}

void skinRows(ShopPlaneView& shop, kit::Node main) {
    kit::well(main, "Shelf", {.at = {0, -226}, .size = {984, 604}});
    shop.ScrollView = kit::list(main, "ScrollView",
                                {.at = {0, -226}, .size = {968, 604}, .spacing = 0, .padding = 12, .horizontal = true});
    const ObjectRef content = shop.ScrollView->content;
    // The list scrolls sideways, but its content stacks downwards, so that the two rows lie one
    // above the other. They take 2 * 280 plus 24 of padding, 584 of the 604 available.
    content->get<engine::LineLayout>().direction = engine::LineLayout::Direction::Column;
    for (const char* name : {"Line1", "Line2"})
        shop.SkinLines.push_back(kit::row(content, name, {.size = cellSize}, 0));
    // Follows the loop, so that the list it receives already holds both rows.
    content->add<Nimbrel::UIContentSize>().RectTransforms = shop.SkinLines;
    shop.SkinBtnPrefab = skinButton;
}

void unlockGroups(ShopPlaneView& shop, kit::Node main) {
    const auto progress = [](kit::Node group) -> engine::Slider& {
        return kit::slider(group, "UnlockSlider", {.at = {0, -676}, .size = {680, 56}, .tone = kit::Tone::Orange});
    };
    const auto tip = [](kit::Node group, const char* key) -> engine::Text& {
        return kit::label(group, "UnlockTipText", {.at = {0, -592}, .size = 46, .box = {900, 80}, .key = key});
    };
    const kit::ButtonSpec look{.at = {0, buttonHeight}, .size = {680, 150}};
    // Copies place and size from `look`, so that the Use, goal and price buttons match the video
    // button, which takes `look` as it is.
    const auto labelled = [&](const char* label, const char* icon, kit::Tone tone) {
        return kit::ButtonSpec{look.at, look.size, label, "", icon, tone};
    };

    // The four groups occupy the same place and are meant to be shown by turns. This one has no
    // entry in the table below, since an owned skin needs no unlocking.
    const ObjectRef use = kit::group(main, "Use");
    tip(use, "SkinOwned");
    shop.UseButton = kit::button(use, "UseButton", labelled("Use", "", kit::Tone::Green));

    const ObjectRef videos = kit::group(main, "Videos"), goal = kit::group(main, "Goal"),
                    price = kit::group(main, "Price");
    // Built ahead of the table because its entry needs both the button and the icon inside it.
    auto& buy = kit::button(price, "UnlockButton", labelled("", "head_coin", kit::Tone::Blue));
    // Each entry names the ways of unlocking it serves, then its button, price icon, tip and
    // slider; empty braces mark a part the group lacks. A skin unlocked by Score, for example,
    // uses the goal group, which has a slider but no icon.
    shop.UnlockBtnInfos = {
        {{WatchAds},
         kit::videoButton(videos, "UnlockButton", look),
         {},
         tip(videos, "SkinForVideos"),
         progress(videos)},
        {{Level, Score},
         kit::button(goal, "UnlockButton", labelled("SkinLocked", "glyph_lock", kit::Tone::Grey)),
         {},
         tip(goal, ""),
         progress(goal)},
        {{Gold, Diamond, SignIn, None}, buy, buy.object().get<engine::Image>("Icon"), tip(price, "SkinForSale"), {}},
    };
    // The price button starts with the coin; these two sprites let the shop set its icon to the
    // currency of the skin.
    shop.GoldSprite = kit::sprite("head_coin");
    shop.DiamondSprite = kit::sprite("head_diamond");
}

ObjectRef shopPanel() {
    auto [root, main] = kit::sheet("HShopPanel", {.title = "Shop", .back = "Close"});
    auto& shop = root->add<ShopPlaneView>();
    // The sheet names its back button after `.back`, so the two strings must agree.
    main->get<engine::Button>("Close").onClick.add(&shop, &ShopPlaneView::Close);
    kit::rays(main, "Rays", {.at = {0, 420}, .size = 660, .color = kit::palette::cream});
    kit::picture(main, "Pedestal", {.at = {0, 230}, .image = "shop_pedestal"});
    shop.SkinShowImage = kit::picture(main, "SkinShowImage", {.at = {0, 440}, .size = 420});
    kit::bob(shop.SkinShowImage, 8);
    kit::counter(main, "Gold", {.at = {-342, 690}, .icon = "head_coin", .number = "txtGold"});
    kit::counter(main, "Diamond", {.at = {342, 690}, .icon = "head_diamond", .number = "txtDiamond"});

    // Added before the rows and the unlock groups, so that it lies behind them.
    kit::card(main, "Counter", {.at = {0, -404}, .size = {1056, 1056}});
    skinRows(shop, main);
    unlockGroups(shop, main);
    return root;
}

}  // namespace

void defineShop() { engine::resources::defineTemplate("Prefab/HShopPanel", shopPanel); }

}  // namespace scenes
