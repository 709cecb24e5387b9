/*
 * Checks how the game's texts, currency and number grouping follow the player's language, and how
 * the language compiler reports mistakes in its source. Word keeps the chosen language and its
 * text tables in static state: updateLaguage selects by the device's records, gmLanguageCode
 * switches afterwards, and live SubWord labels are told of the switch. Lookups fall back to
 * English or to the texts already loaded when a language or an entry cannot be used.
 */
#include "locale/word.h"

#include <fstream>

#include <gmock/gmock.h>

#include "core/notification_center.h"
#include "core/numbers.h"
#include "core/string_utility.h"
#include "data/other_data.h"
#include "drive/scratch_folder.h"
#include "engine/scene/resources.h"
#include "engine/ui/text.h"
#include "locale/sub_word.h"
#include "scenes/resources.h"
#include "support/native_records.h"

namespace {

void startInLanguage(const char* code) {
    support::defineNativeRecords({{"langCode", code}, {"local", "xx_YY"}});
    Word::updateLaguage();
}

// The loader captures the text by value, since it runs after this function has returned.
void defineLanguages(std::string text) {
    engine::resources::define<std::string>("Data/Language", [=] { return std::make_shared<std::string>(text); });
}

// The text is set before SubWord is added, because SubWord translates as soon as it is there. A
// label that still reads "untouched" therefore had a key without a translation.
engine::ObjectRef label(std::string key) {
    const auto object = engine::Object::create(key);
    object->add<engine::Text>().setText("untouched");
    object->add<SubWord>(key);
    return object;
}

std::string textOf(const engine::ObjectRef& object) { return object->get<engine::Text>().text(); }

TEST(Word, SelectsTheDevicesLanguageOrStaysWithEnglish) {
    scenes::defineResources();
    // An unsupported, too short or empty code gives English, and a region such as _BR is ignored.
    // "in" is the older code for Indonesian, which Java locales may still report, so it has to
    // select "id".
    const std::array<const char*, 3> cases[] = {{"fr_FR", "en", "Score:α"},  {"x", "en", "Score:α"},
                                                {"", "en", "Score:α"},       {"in", "id", "Skor:α"},
                                                {"pt_BR", "pt", "Pontos:α"}, {"in_ID", "id", "Skor:α"}};
    for (auto [device, selected, text] : cases) {
        startInLanguage(device);
        EXPECT_EQ(Word::languageCode, selected) << device;
        EXPECT_EQ(Word::AllViewKey["Scores"], text) << device;
    }
    EXPECT_EQ(Word::local, "xx_YY");
    // The tables show α as the placeholder, but the language JSON they are filled from must not
    // contain it.
    EXPECT_THAT(Word::languageJson.dump(), testing::Not(testing::HasSubstr("α")));
}

TEST(Word, SwitchingBackGivesTheBuiltInEnglishAgain) {
    scenes::defineResources();
    const auto allTexts = [] { return Json{Word::AllViewKey.json(), Word::Common.json(), Word::Other.json()}; };
    const Json english = allTexts();
    EXPECT_EQ(Word::AllViewKey["FailedComplete"], " Failed to complete the game task\n the order has expired");

    startInLanguage("es");
    const Json spanish = allTexts();
    for (int table = 0; table < 3; ++table) EXPECT_NE(spanish[table], english[table]);
    Word::gmLanguageCode("en");
    EXPECT_EQ(allTexts(), english);
    // Without an argument the device's language comes back, here Spanish, and not the last one
    // chosen.
    Word::gmLanguageCode();
    EXPECT_EQ(allTexts(), spanish);
}

TEST(Word, APartialOrDamagedSectionLeavesTheOtherTextsAsTheyAre) {
    defineLanguages(R"({"aa": {"AllViewKey": {"Yes": "Aye", "No": "Nay"}},
                        "bb": {"AllViewKey": {"Yes": "Yea", "No": {"nested": "x"}, "OK": []}, "Common": 5},
                        "cc": "no section"})");
    startInLanguage("aa");
    // "bb" replaces Yes alone: its No and OK are not strings, so "Nay" from "aa" and the built-in
    // "OK" stay, and its Common is no section. "cc" has no section, "dd" does not exist and "b" is
    // too short, so these change nothing.
    for (const char* code : {"bb", "cc", "dd", "b"}) Word::gmLanguageCode(code);
    Word::freshLanguage("{");
    EXPECT_EQ(Word::AllViewKey["Yes"] + Word::AllViewKey["No"] + Word::AllViewKey["OK"], "YeaNayOK");
    EXPECT_EQ(Word::Common["ADLoading"], "Loading AD...");

    defineLanguages("not JSON");
    startInLanguage("aa");
    EXPECT_EQ(Word::languageCode, "en");
}

TEST(Word, FillsPlaceholders) {
    EXPECT_EQ(Word::fomatWord("α/β α", "3", "10"), "3/10 3");
    // The inserted text is not searched for placeholders again, and β stays because no second
    // value is given.
    EXPECT_EQ(Word::fomatWord("α/β", "αα"), "αα/β");
    // Without a first value the whole text is left alone, even though a second one is there.
    EXPECT_EQ(Word::fomatWord("α/β", std::nullopt, "10"), "α/β");
}

TEST(Word, FormatsThePlayersCurrencyInTheBestLocaleThereIs) {
    OtherData::giftCurrency = "BRL";
    OtherData::giftRate = 5;
    Word::updateLocalCurrency("BRL", "B$");
    Word::updateLocal("xx_YY");
    // The amount is multiplied by the gift rate first: 250.5 * 5 = 1252.5. No format exists for
    // xx_YY, so the language decides on separators and spacing; the second argument drops the
    // decimals.
    EXPECT_EQ(Word::formatCurrency(250.5, false), "B$1,252.50");
    Word::languageCode = "pt";
    EXPECT_EQ(Word::formatCurrency(250, true), "B$\u00A01.250");
}

TEST(Word, WholeNumbersAreGroupedAsThePlayersLanguageGroupsThem) {
    scenes::defineResources();
    // French is not among the game's languages, so it is grouped as English. The fraction is
    // rounded, not cut: -1234567.5 becomes -1,234,568.
    const std::array<const char*, 3> cases[] = {{"en", "2,000", "-1,234,568"},
                                                {"es", "2.000", "-1.234.568"},
                                                {"pt_BR", "2.000", "-1.234.568"},
                                                {"id", "2.000", "-1.234.568"},
                                                {"fr", "2,000", "-1,234,568"}};
    for (auto [device, small, large] : cases) {
        startInLanguage(device);
        EXPECT_EQ(numbers::grouped(2000, Word::groupSeparator()), small) << device;
        EXPECT_EQ(numbers::grouped(-1234567.5, Word::groupSeparator()), large) << device;
    }
    Word::gmLanguageCode("es");
    EXPECT_EQ(Word::groupSeparator(), ".") << "a switch changes the separator too";
}

TEST(SubWord, LiveLabelsFollowTheLanguageWhateverBecomesOfTheOthers) {
    scenes::defineResources();
    startInLanguage("en");
    // Held by reference, so the count at the end is the live one: four labels subscribed, and the
    // destroyed one must no longer be listed.
    const auto& subscriptions = Notificationcenter::getInstance().objlist;
    const auto gone = label("No"), hidden = label("Shop"), shown = label("GetNumber"), unknown = label("NoSuchKey");
    EXPECT_EQ(textOf(shown), "Get " + OtherData::getGIftName(0));
    gone->destroyNow();
    // An inactive label misses nothing: once active again it must show the language chosen in the
    // meantime.
    hidden->setActive(false);

    Word::gmLanguageCode("es");
    EXPECT_EQ(textOf(shown), "Obtener " + OtherData::getGIftName(0));
    EXPECT_EQ(textOf(unknown), "untouched");
    hidden->setActive(true);
    EXPECT_EQ(textOf(hidden), "Tienda");
    EXPECT_EQ(subscriptions.size(), 3u);
}

TEST(LanguageCompiler, StopsAtTheLineOfAMistake) {
    const std::string block = "Other.Key\n  en: α\n  es: α\n  pt: α\n";
    const std::pair<std::string, const char*> cases[] = {
        {block, "source:1: error: Key has no \"id\" text"},
        {block + "  id: none", "source:1: error: Key has the placeholder α"},
        {block + "  fr: α", "source:5: error: \"fr\" is not one of the languages"},
        {block + "  id: α\n" + block + "  id: α", "source:6: error: Other.Key is defined twice"},
        {"Unknown.Key", "source:1: error: expected Table.Key"},
    };
    // The compiler is expected beside the test program, whatever the working directory.
    // /proc/self/exe ties this test to Linux.
    const auto compiler = std::filesystem::read_symlink("/proc/self/exe").replace_filename("language-compiler");
    const drive::ScratchFolder folder;
    // Changing into the folder keeps the source's name relative, so that messages begin with
    // "source:" and not with a varying path.
    const std::string command =
        fmt::format("cd '{}' && '{}' source resource english 2> errors", folder.path().string(), compiler.string());
    for (const auto& [source, message] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the compiler starts.
        std::ofstream(folder.path() / "source") << source;
        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(StringUtility::ReadAllTxt(folder.path() / "errors"), testing::StartsWith(message));
    }
}

}  // namespace
