#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/record.h"

/// Texts by key, in the current language.
class TextTable {
public:
    explicit TextTable(Json texts) : texts_(std::move(texts)) {}

    /// Raises std::out_of_range for a key that has no text.
    std::string operator[](std::string_view key) const;
    bool contains(std::string_view key) const;

    /// The record's texts replace or add to the table's; all others stay.
    void merge(const Json& texts);
    const Json& json() const { return texts_; }

private:
    Json texts_;
};

/// Every text that a screen shows. The tables start in English; making the record selects the device's language.
/// The texts themselves are written in assets/language.txt.
class Word : public BFormat {
public:
    static TextTable AllViewKey;  ///< Labels.
    static TextTable Common;      ///< Messages.
    static TextTable Other;

    static inline Json languageJson;
    static inline std::string languageCode;  ///< Empty before the first selection.
    static inline std::string local;         ///< The device's locale, and later the chosen country's.
    /// Older language codes that devices still report.
    static inline std::map<std::string, std::string> translate{{"in", "id"}};

    Word();

    /// Fills the placeholders "α" and "β". Without `alpha`, neither is filled.
    static std::string fomatWord(std::string text, const std::optional<std::string>& alpha = {},
                                 const std::optional<std::string>& beta = {});

    /// Selects the device's language, or stays with the built-in English when the resource lacks it.
    static void updateLaguage();
    /// Switches to that language, or without a code to the device's, and has the labels refresh.
    static void gmLanguageCode(const std::optional<std::string>& code = {});
    static std::string getCurrentLanguageCode() { return languageCode; }

    /// The language resource: a section for each language code. Empty when it cannot be read.
    static Json LoadLanguageJson();
    /// Applies the section of that name; false when there is none.
    static bool findAndSelectedLanguageCode(const std::string& code);
    /// Merges a section, given as JSON text, over the tables. Whatever is damaged in it is logged and left out.
    static void freshLanguage(std::string_view section);
    /// Deciphers every text of the object into `result`, keeping its shape.
    static void decodeJson(const Json& object, Json& result);
    /// The same from JSON text, but flat, and without the integers.
    static void decodeJson(const std::string& text, Json& result);
    /// A text that is not enciphered passes through.
    static std::string EasyDecode(std::string_view text);
    /// Stores the tables as they stand under the key "Language", for a translator.
    static void outputJson();

    static void updateLocal(std::string locale) { local = std::move(locale); }
    static void updateLocalCurrency(const std::string& currency, std::string symbol);
    /// The amount in the player's currency.
    static std::string formatCurrency(float amount, bool wholeNumber);
    /// What the player's language puts between groups of three digits: "," in English, "." in Spanish.
    static std::string groupSeparator();
};
