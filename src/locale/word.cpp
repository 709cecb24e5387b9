/*
 * Fills three text tables from the built-in English, then lays the device's language over them.
 * Making a Word runs updateLaguage, which loads the resource, picks a section by language code and
 * passes it to freshLanguage to be deciphered and merged. Merging takes no text away, so a key
 * that the new section lacks keeps what it showed before. The chosen languageCode and the device's
 * local also steer how money is written.
 */
#include "locale/word.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "core/build_settings.h"
#include "core/codec/text_cipher.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/string_utility.h"
#include "core/utils.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "engine/scene/resources.h"
#include "locale/currency_formatter.h"
#include "native/andrio.h"

/// The "en" section as plain JSON, which the build writes from the language source.
extern const char builtInEnglish[];

namespace {

constexpr char fallbackCode[] = "en";
// Drives both freshLanguage and outputJson, so a table without a row here is neither translated
// nor exported. Only addresses are stored, which lets this be constexpr although the tables are
// filled at start-up.
constexpr std::array<std::pair<const char*, TextTable*>, 3> tables{
    {{"AllViewKey", &Word::AllViewKey}, {"Common", &Word::Common}, {"Other", &Word::Other}}};

// This runs before main, where a missing section makes at() throw and ends the program.
TextTable englishTable(const char* name) { return TextTable(Json::parse(builtInEnglish).at(name)); }

std::string deviceText(const Json& device, std::string_view key) {
    const Json& value = values::member(device, key);
    return value.is_null() ? fallbackCode : values::toText(value);
}

std::string translated(const std::string& code) {
    const auto found = Word::translate.find(code);
    return found == Word::translate.end() ? code : found->second;
}

/// "pt" for "pt_BR".
std::string languageOf(const std::string& code) { return translated(code.substr(0, 2)); }

// Nested texts all land in one level: {"a": {"b": "x"}} yields only "b". Of two equal keys, the
// one visited later wins.
void decodeFlat(const Json& node, Json& result) {
    for (const auto& [key, value] : node.items()) {
        if (value.is_string()) result[key] = Word::EasyDecode(value.get<std::string>());
        if (value.is_structured()) decodeFlat(value, result);
    }
}

}  // namespace

// The check comes first so that a missing key and a value that is not a string raise the same
// exception. The result is a copy and outlives a later merge.
std::string TextTable::operator[](std::string_view key) const {
    if (!contains(key)) throw std::out_of_range(fmt::format("There is no text for the key \"{}\"", key));
    return values::member(texts_, key).get<std::string>();
}

bool TextTable::contains(std::string_view key) const { return values::member(texts_, key).is_string(); }

void TextTable::merge(const Json& texts) {
    Json merged = Utils::mergeFrom(texts_, texts);
    if (merged.is_null()) return;
    // A damaged section must not take away a text that a screen will ask for.
    for (const auto& [key, text] : texts_.items()) {
        // Indexing creates a null entry for a key that is absent from the merged record, so such a
        // key gets its old text back as well.
        if (text.is_string() && !merged[key].is_string()) merged[key] = text;
    }
    texts_ = std::move(merged);
}

// The order of initialization between source files is unspecified, so another file's static
// initializer must not read these tables.
TextTable Word::AllViewKey = englishTable("AllViewKey");
TextTable Word::Common = englishTable("Common");
TextTable Word::Other = englishTable("Other");

Word::Word() : BFormat("Word") { updateLaguage(); }

std::string Word::fomatWord(std::string text, const std::optional<std::string>& alpha,
                            const std::optional<std::string>& beta) {
    if (!alpha) return text;
    // "β" is filled into the result of this step, so a "β" inside the alpha text is replaced too.
    text = StringUtility::ReplaceAll(text, "α", *alpha);
    return beta ? StringUtility::ReplaceAll(text, "β", *beta) : text;
}

void Word::updateLaguage() {
    languageJson = LoadLanguageJson();
    // Set before the search, so "en" stands when neither lookup below finds a section.
    languageCode = fallbackCode;
    const Json device = Andrio::getSysInfo();
    local = deviceText(device, "local");
    const std::string code = translated(deviceText(device, "langCode"));
    // The full code is tried before its first two letters. "in_ID" has no entry in translate, so
    // it is tried as it is, then cut to "in" and looked up as "id".
    if (!findAndSelectedLanguageCode(code)) findAndSelectedLanguageCode(languageOf(code));
}

// Searches the sections that updateLaguage loaded, by the two-letter code only. The notification
// goes out even when no section matched.
void Word::gmLanguageCode(const std::optional<std::string>& code) {
    findAndSelectedLanguageCode(languageOf(code ? *code : deviceText(Andrio::getSysInfo(), "langCode")));
    Notificationcenter::getInstance().onNotification(EventID::GM_SWITCH);
}

Json Word::LoadLanguageJson() {
    Json sections;
    if (const auto resource = engine::resources::load<std::string>("Data/Language")) {
        // A resource that cannot be parsed leaves sections null, just as a missing one does, and
        // both end as an empty object.
        engine::guarded([&] { sections = Utils::getDictionaryFromObj(*resource); });
    }
    return sections.is_null() ? Json::object() : sections;
}

bool Word::findAndSelectedLanguageCode(const std::string& code) {
    if (!languageJson.contains(code)) return false;
    languageCode = code;
    freshLanguage(codec::dumpJson(languageJson.at(code)));
    return true;
}

void Word::freshLanguage(std::string_view section) {
    // Filled in place by decodeJson, so whatever was deciphered before an error is still merged
    // below.
    Json decoded = Json::object();
    try {
        decodeJson(codec::parseJson(section), decoded);
    } catch (const std::exception& error) {
        UtilsLog::log(error.what());
    }
    for (const auto& [name, table] : tables) table->merge(values::member(decoded, name));
}

void Word::decodeJson(const Json& object, Json& result) {
    for (const auto& [key, value] : object.items()) {
        // The child is attached to the result before it is filled, so its entries survive an error
        // further on. Arrays match neither test and are dropped, while numbers become text.
        if (value.is_object()) decodeJson(value, result[key] = Json::object());
        if (value.is_primitive()) result[key] = EasyDecode(values::toText(value));
    }
}

void Word::decodeJson(const std::string& text, Json& result) { decodeFlat(codec::parseJson(text), result); }

std::string Word::EasyDecode(std::string_view text) {
    return codec::decodeLanguageText(text, build_settings::languageConstant);
}

void Word::outputJson() {
    Json document;
    // Gives the resource's own shape, code, then table, then key, with "en" as the code whatever
    // language is current.
    for (const auto& [name, table] : tables) document[fallbackCode][name] = table->json();
    LocalSave::get().setItem("Language", codec::dumpJson(document));
}

void Word::updateLocalCurrency(const std::string& currency, std::string symbol) {
    currencyFormatter::symbols[currency] = std::move(symbol);
}

std::string Word::formatCurrency(float amount, bool wholeNumber) {
    const auto formatIn = [&](const std::string& locale) {
        return currencyFormatter::format(amount * OtherData::giftRate,
                                         {.currency = OtherData::giftCurrency,
                                          .locale = locale,
                                          .decimalDig = wholeNumber ? 0 : OtherData::giftDig});
    };
    // The device's locale goes before the language, so amounts can follow the country while the
    // texts follow the language.
    for (const std::string& locale : {local, languageCode}) {
        if (currencyFormatter::locales.contains(locale)) return formatIn(locale);
    }
    return formatIn(fallbackCode);
}

std::string Word::groupSeparator() {
    // The player's language is the game's culture: its row of the locale table, or of the row that it stands for.
    const auto& locales = currencyFormatter::locales;
    auto row = locales.find(languageCode);
    // A reference to another row is followed only once. If either lookup misses, the separator is
    // ",".
    if (row != locales.end() && !row->second.h.empty()) row = locales.find(row->second.h);
    return row == locales.end() ? "," : row->second.g;
}
