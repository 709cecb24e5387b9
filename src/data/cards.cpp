/*
 * Turns the scene's pictures into a collection grouped by the number in each picture's name, and
 * shows single cards in cells. CardManager builds its tables on waking and reads each card's
 * progress from the preferences; a later addition changes the shared card object and writes it
 * back at once. CardItem copies a card's values into its controls, so a cell already drawn needs
 * another Init to show a new amount.
 */
#include "data/cards.h"

#include <fmt/format.h>

#include "core/global.h"
#include "core/linq_extensions.h"
#include "core/numbers.h"
#include "core/string_utility.h"
#include "data/progress_bar.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "locale/word.h"

namespace {

/// A field of a picture's name, without its folder.
std::string namePart(const engine::Sprite& picture, int index) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the whole name is split.
    return StringUtility::ParseStr(picture.name().substr(picture.name().rfind('/') + 1), '_', index);
}

}  // namespace

void CardManager::onWake() {
    InitCards();
    InitBg();
    InitHeads();
    instance = this;
}

void CardManager::InitCards() {
    for (const engine::SpriteRef& picture : List_Cards) {
        const int group = numbers::parseInt(namePart(*picture, 0));
        // A first picture "101_Vega" gets 1010000, and a second one of group 102 gets 1020001. The
        // id is also the preference key, so a picture inserted before others shifts their ids, and
        // with them the progress they load.
        const int id = group * 10000 + int(List_AllCards.size());
        const auto card = std::make_shared<CardInfo>(
            CardInfo{id, namePart(*picture, 1), picture, engine::preferences::getFloat(std::to_string(id))});
        // Both lists hold the same object, so a change through one shows in the other.
        Dic_Cards[group].push_back(card);
        List_AllCards.push_back(card);
    }
}

void CardManager::InitBg() {
    for (const engine::SpriteRef& picture : List_Bg) Dic_Bgs[numbers::parseInt(namePart(*picture, 0))] = picture;
}

void CardManager::InitHeads() {
    for (const engine::SpriteRef& picture : List_Heads) Dic_Heads[numbers::parseInt(namePart(*picture, 1))] = picture;
}

const CardList* CardManager::GetSpritesOfNumber(int number) const {
    const auto group = Dic_Cards.find(number);
    return group == Dic_Cards.end() ? nullptr : &group->second;
}

engine::SpriteRef CardManager::GetBg(int number) const { return LinqExtensions::GetOrDefault(Dic_Bgs, number); }
engine::SpriteRef CardManager::GetHead(int number) const { return LinqExtensions::GetOrDefault(Dic_Heads, number); }

void CardManager::AddNumberOfCards(int id, float number) {
    for (const auto& card : List_AllCards) {
        if (card->id != id) continue;
        // 2.6 adds 3, while 1 or 0.4 is added unchanged.
        card->number += number > 1 ? float(numbers::roundEven(number)) : number;
        SaveNumberOfCards(id, card->number);
        engine::log::info(fmt::format("卡片id {0}  增加数量:{1}    总数量:{2}", id, numbers::plain(number),
                                      numbers::plain(card->number)));
    }
}

void CardManager::SaveNumberOfCards(int id, float number) { engine::preferences::setFloat(std::to_string(id), number); }

void CardItem::onWake() {
    Image_Card = object().get<engine::Image>("bg/CardImage");
    Image_Progress = object().get<engine::Image>("bg/ProgressBackgroundImage/ProgressImage");
    Text_Name = object().get<engine::Text>("bg/NameBackgroundImage/Text");
    Text_Progerss = object().get<engine::Text>("bg/ProgressBackgroundImage/ProgressText");
    Button_Self = object().get<engine::Button>("bg");
    Button_Self->onClick.add(this, &CardItem::OnClick_Self);
}

void CardItem::Init(const CardInfo& info) {
    Image_Card->sprite = info.sprite;
    Text_Name->setText(info.name);
    Text_Progerss->setText(fmt::format("{0}/100", numbers::plain(info.number)));
    // The bar takes a fraction: 40 gives 0.4.
    freshProgressBar(*Image_Progress, info.number / 100);
}

void CardItem::freshProgressBar(engine::Image& progressBar, float progress) {
    engine::log::info("进度条：" + numbers::plain(progress));
    showProgress(progressBar, progress);
}
void CardItem::OnClick_Self() { Global::Toast(Word::AllViewKey["NotEnough"], {0, 500}); }
