/*
 * Shows short animations of coins and diamonds gained, using a pool of items that hide themselves
 * when their clip ends. The manager hands each request to a hidden item, or makes a new one on the
 * canvas when none is free. The pool is created on first use and again once it was cleared or its
 * canvas is gone.
 */
#include "data/rewards/jump_coin.h"

#include <fmt/format.h>

#include "engine/motion/clip.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"

void JumpCoinItem::onWake() {
    Animation = object().get<engine::ClipPlayer>();
    Text_CoinNumber = object().get<engine::Text>("Coin/Text");
    Text_DiamondNumber = object().get<engine::Text>("Diamond/Text");
    Image_Diamond = object().get<engine::Image>("Diamond");
}

void JumpCoinItem::Show(int DiamondNum, int CoinNum) {
    // Being active is what marks an item as taken, so SelectItem will not hand it out again until
    // its clip has ended.
    object().setActive(true);
    // Set at each showing, because a reused item may still have the diamond part on or off from
    // last time.
    Image_Diamond->object().setActive(DiamondNum > 0);
    if (DiamondNum > 0) Text_DiamondNumber->setText(fmt::format("+ {}", DiamondNum));
    Text_CoinNumber->setText(fmt::format("+ {}", CoinNum));
    Animation->play(clipName);
    startRoutine(IDelayClose(Animation->clip(clipName).length()));
}

engine::Routine JumpCoinItem::IDelayClose(float time) {
    co_await engine::seconds(time);
    object().setActive(false);
}

JumpCoinManager::JumpCoinManager()
    : Prefab_JupmCoinItem(engine::resources::loadTemplate("Prefab/JumpCoinItem")),
      Parent_JumpCoinItemMountPoint(engine::findObject("Canvas")) {}

JumpCoinManager& JumpCoinManager::Instance() {
    // A tile can still break between the clearing and the load, and the pool made then is left without a canvas.
    if (!instance || !instance->Parent_JumpCoinItemMountPoint) instance.reset(new JumpCoinManager);
    return *instance;
}

void JumpCoinManager::ShowCoin(int DiamondNum, int CoinNum) { SelectItem().Show(DiamondNum, CoinNum); }

JumpCoinItem& JumpCoinManager::SelectItem() {
    for (const auto& item : List_JumpCoinItems) {
        // An entry whose item no longer exists is passed over, and so is one still playing.
        if (item && !item->object().isActive()) return *item;
    }
    const engine::ObjectRef made = engine::instantiate(Prefab_JupmCoinItem, Parent_JumpCoinItemMountPoint);
    return *List_JumpCoinItems.emplace_back(made->get<JumpCoinItem>());
}

// Drops the template and canvas references along with the list, so the next use looks both up
// afresh.
void JumpCoinManager::JupmCoinItemClear() { instance.reset(); }
