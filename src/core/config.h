/*
 * Builds resource names by joining a folder prefix and a stem, once, when the program starts. The
 * prefixes have to stay above the names that use them, because these members are initialised in
 * the order they are written. A caller appends the id straight after a trailing "_", so `avatar`
 * with 7 becomes "Image/avatar_7".
 */
#pragma once

#include <string>

/// Names of resources. Those that end in "/" or "_" are completed by the caller, the latter with a game's id.
struct Config {
    static inline const std::string uiPath = "Image/";
    static inline const std::string prefabPath = "Prefab/";
    static inline const std::string emojiPath = "Emoji/";

    static inline const std::string avatar = uiPath + "avatar_";
    static inline const std::string card = uiPath + "card_";
    static inline const std::string game_coin = uiPath + "game_coin_";
    static inline const std::string game_head = uiPath + "game_head_";
    static inline const std::string gift_big = uiPath + "gift_big_";
    static inline const std::string icon = uiPath + "icon_";

    static inline const std::string tag_blue = uiPath + "tag_blue";
    static inline const std::string tag_green = uiPath + "tag_green";
    static inline const std::string tag_orange = uiPath + "tag_orange";
    static inline const std::string tag_gray = uiPath + "tag_gray";
    // The member name and the resource differ here: this is "Image/head_coin", not one of the
    // "game_coin_" images above.
    static inline const std::string coin = uiPath + "head_coin";
    static inline const std::string diamond = uiPath + "head_diamond";
    static inline const std::string lv = uiPath + "icon_lv";

    static inline const std::string View_item = prefabPath + "Item";
    static inline const std::string cards = prefabPath + "Card";
    static inline const std::string skins_item = prefabPath + "CardItem";
};
