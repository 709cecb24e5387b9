/*
 * Checks general helpers for object trees, lists, maps, chance, rectangles and texts. Most tests
 * feed in small fixed values and compare the whole result. Those that involve chance either repeat
 * a rule that must hold in each round, or count many draws and allow a margin wide enough that a
 * correct helper practically never fails.
 */
#include "core/tools.h"

#include <gmock/gmock.h>

#include "core/extensions.h"
#include "core/string_utility.h"
#include "support/frames.h"

namespace {

using engine::Object;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Marker : engine::Component {};

TEST(Tools, FindsADirectChildFirstAndOtherwiseDepthFirst) {
    const auto root = Object::create("root"), left = Object::create("left", root),
               right = Object::create("right", root);
    // The tree holds two objects named "entry" and two named "right". This entry lies deeper than
    // the one under the right branch, but its branch comes first.
    const auto deep = Object::create("entry", Object::create("inner", left));
    Object::create("entry", right);
    Object::create("right", left);

    // A purely depth-first search would return the "right" inside the left branch; direct children
    // take precedence.
    EXPECT_EQ(Tools::GetChild(root, "right"), right);
    EXPECT_EQ(Tools::GetChild(root, "entry"), deep);
    EXPECT_FALSE(Tools::GetChild<Marker>(root, "absent"));
    EXPECT_EQ(support::timesLogged("Select Marker Object null"), 1);

    // No Marker exists yet, so this call and the next have to add the components they return.
    const auto first = Tools::GetObject<Marker>(root);
    const auto ofChildren = Tools::GetArray<Marker>(root);
    std::vector<engine::Ref<Marker>> all;
    Marker& ofDeep = deep->add<Marker>();
    Tools::FindAllChildToList(root, all);
    // The deep marker comes before the second child's, because the search finishes one branch
    // before it enters the next.
    EXPECT_THAT(all, ElementsAre(first, engine::Ref(ofDeep), ofChildren.at(1)));
}

TEST(Tools, AShuffleLeavesNothingInItsPlace) {
    for (int round = 0; round < 50; ++round) {
        // Asking for 9 of 4 elements yields all four. An ordinary shuffle leaves nothing in place
        // in only 9 of 24 cases, so 50 rounds would expose one.
        const auto list = Tools::GetRandomChilds(std::array{0, 1, 2, 3}, 9);
        ASSERT_THAT(list, UnorderedElementsAre(0, 1, 2, 3));
        for (int i = 0; i < 4; ++i) EXPECT_NE(list[i], i);
    }
}

TEST(Tools, ChangesListsAndMapsOnlyWithinTheirRules) {
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_FALSE(BoolUtility::UpdateListByItem(list, 3, "x"));
    EXPECT_EQ(LinqExtensions::GetAndRemove(list, "absent"), "");
    EXPECT_EQ(LinqExtensions::GetAndRemove(list, "b"), "b");
    // Order does not matter here: "a", "c" equals "c", "a".
    EXPECT_TRUE(Tools::ListEquals(list, std::vector<std::string>{"c", "a"}));

    std::map<int, int> map{{2, 20}};
    const std::map<int, int> other{{1, 1}, {2, 2}, {3, 3}};
    // Key 1 is added before key 2 is found to exist, so the throw leaves the map partly filled and
    // the old 20 untouched. With true, existing values are overwritten.
    EXPECT_THROW(Tools::AddRange(map, &other, false), std::invalid_argument);
    EXPECT_THAT(Tools::ToList(map), ElementsAre(1, 2));
    EXPECT_EQ(Tools::TryGet(map, 2), 20);
    Tools::AddRange(map, &other, true);
    EXPECT_EQ(map, other);
}

TEST(LinqExtensions, DrawsDistinctElementsLazily) {
    const std::vector<int> two{1, 2}, none;
    // Asking for three of two elements raises nothing yet; the error comes with the first draw.
    auto both = LinqExtensions::GetRandom(two, 2), tooMany = LinqExtensions::GetRandom(two, 3);
    EXPECT_THAT((std::array{both.next(), both.next()}), UnorderedElementsAre(1, 2));
    EXPECT_FALSE(both.next());
    EXPECT_THROW(tooMany.next(), std::logic_error);
    EXPECT_THROW(LinqExtensions::GetRandom(none), std::out_of_range);
    EXPECT_EQ(LinqExtensions::GetRandomOrDefault(none), 0);

    int firsts = 0;
    for (int i = 0; i < 4000; ++i) firsts += LinqExtensions::GetRandomWithReduceFactor(two, 0.25f) == 1;
    // The weights are 1 and 0.25, so the first element is expected in 1 / 1.25 = 80 percent of
    // 4000 draws.
    EXPECT_NEAR(firsts, 3200, 150);
}

TEST(BoolUtility, ZeroPercentIsNeverAndAHundredAlways) {
    std::map<int, int> hits;
    for (int i = 0; i < 2000; ++i) {
        for (int percent : {0, 99, 100}) hits[percent] += BoolUtility::Percent(percent);
    }
    EXPECT_EQ(hits[0], 0);
    // At 99 percent, 2000 hits in a row have a chance of about 2 in a billion.
    EXPECT_LT(hits[99], 2000);
    EXPECT_EQ(hits[100], 2000);
}

TEST(BoolUtility, RectanglesIntersectOnlyOverSomeArea) {
    const engine::Rect unit{{0, 0}, {1, 1}};
    // The pairs are opposite corners in either order: the second rectangle spans 0.5 to 2 and
    // overlaps the unit square. The next one shares only the edge x = 1.
    EXPECT_TRUE(BoolUtility::Intersect(unit, {{2, 2}, {0.5f, 0.5f}}));
    EXPECT_FALSE(BoolUtility::Intersect(unit, {{1, 0}, {2, 1}}));
}

TEST(Extensions, MeasureATurnedAndScaledRectangle) {
    const auto object = Object::create("flat", {}, {.size = {30, 40}});
    object->setLocalScale(2);
    object->setLocalAngles({0, 0, 30});
    // The rectangle's own sides are measured, 30 * 2 and 40 * 2. The upright box around the turned
    // shape would be about 92 wide.
    EXPECT_LT(glm::distance(Extensions::GetSizeInScreenSpace(*object), engine::Vec2(60, 80)), 0.001f);
}

TEST(StringUtility, ReadsLinesWhateverTheirEnds) {
    std::vector<std::string> lines;
    std::size_t position = 0;
    while (const auto line = StringUtility::ReadLine("a\r\n\nb\rc", position)) lines.push_back(*line);
    // A carriage return followed by a line feed is one line end; the line feed after it yields the
    // empty line.
    EXPECT_THAT(lines, ElementsAre("a", "", "b", "c"));
}

TEST(StringUtility, CutsAndEscapes) {
    // Empty pieces count when splitting, and a suffix is removed once only. The three encoders
    // whose names look alike differ: escaped UTF-16 units, code points joined by dashes, and bare
    // units with the plain letter left as it is. An incomplete escape stays in the text.
    const std::pair<std::string, const char*> cases[] = {
        {StringUtility::ParseStr("a,,c", ',', 2), "c"},
        {StringUtility::ForMart("彗星(Clone)"), "彗星"},
        {StringUtility::RemovePrefix("12a3", "[0-9]+"), "a3"},
        {StringUtility::RemoveSuffix("a.png.png", "\\.png|\\.svg"), "a.png"},
        {StringUtility::String2Unicode("a😀"), "\\u0061\\ud83d\\ude00"},
        {StringUtility::Unicode2String("é\\uD83D\\ude00\\u12"), "é😀\\u12"},
        {StringUtility::DecodeUTF16("a\\U0001F600"), "a😀"},
        {StringUtility::toUnicode("a😀"), "0061-1f600"},
        {StringUtility::ToUnicode("a😀"), "ad83dde00"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    EXPECT_THAT(StringUtility::GetGuid(), testing::MatchesRegex("[0-9A-F]{32}"));
}

}  // namespace
