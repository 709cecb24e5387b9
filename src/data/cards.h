#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"

/// A collectible card. Its progress is kept in the preferences, and never reaches the server.
struct CardInfo {
    int id = 0;  ///< The group times 10000, plus the card's place in the whole list.
    std::string name;
    engine::SpriteRef sprite;
    float number = 0;  ///< From 0 to 100, though nothing stops it there.

    float weight() const { return 99 - number; }
};

using CardList = std::vector<std::shared_ptr<CardInfo>>;

/// The collection, rebuilt at every load from the scene's pictures. A card's group is the id of its redemption game.
class CardManager : public engine::Component {
public:
    /// Named "101_Vega", "head_101" and "101_sky".
    std::vector<engine::SpriteRef> List_Cards, List_Heads, List_Bg;

    static engine::Ref<CardManager> Instance() { return instance; }

    /// Null for a group without cards, or without that picture.
    const CardList* GetSpritesOfNumber(int number) const;
    engine::SpriteRef GetBg(int number) const;
    engine::SpriteRef GetHead(int number) const;
    const CardList& GetAllCard() const { return List_AllCards; }

    /// An amount above 1 is rounded to a whole number first.
    void AddNumberOfCards(int id, float number);
    static void SaveNumberOfCards(int id, float number);

protected:
    void onWake() override;

private:
    void InitCards();
    void InitBg();
    void InitHeads();

    static inline engine::Ref<CardManager> instance;
    std::map<int, CardList> Dic_Cards;
    std::map<int, engine::SpriteRef> Dic_Bgs, Dic_Heads;
    CardList List_AllCards;
};

/// One cell of the card screen.
class CardItem : public engine::Component {
public:
    engine::Ref<engine::Image> Image_Card, Image_Progress;
    engine::Ref<engine::Text> Text_Name, Text_Progerss;
    engine::Ref<engine::Button> Button_Self;

    void Init(const CardInfo& info);
    static void freshProgressBar(engine::Image& progressBar, float progress);
    void OnClick_Self();

protected:
    void onWake() override;
};
