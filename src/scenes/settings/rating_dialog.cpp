/*
 * Builds the rating dialog as three groups in the same main area: a question, a row of stars to
 * tap, and a page with feedback text and contact buttons. The Rating component on the root
 * receives the taps and keeps references to the pages, star rows and OK buttons. It has to exist
 * before the page builders run, because they fill its fields and bind callbacks to it.
 */
#include <fmt/format.h>

#include "scenes/settings/settings.h"
#include "shell/rating.h"

namespace scenes {
namespace {

using engine::ObjectRef;

ObjectRef starRow(kit::Node page, std::string_view name, float y, float size) {
    // The last argument is the gap between stars. For size 144 it is 9, so five stars take 5 * 144
    // + 4 * 9 = 756 of the 800 available; for size 88 it is 5.5.
    const ObjectRef row = kit::row(page, name, {.at = {0, y}, .size = {800, size + 20}}, size / 16);
    for (int i = 1; i <= 5; ++i) {
        auto& socket = kit::picture(row, fmt::format("starBg{}", i), {.size = size, .image = "kit_star_off"});
        // The lit star is a child of the dark one and has the same size, so hiding "star" leaves
        // the dark one in view.
        kit::picture(socket, "star", {.size = size, .image = "kit_star_on"});
    }
    return row;
}

void questionPage(Rating& rating, kit::Node main) {
    const ObjectRef page = rating.page1 = kit::group(main, "page1");
    kit::rays(page, "Rays", {.at = {0, 150}, .size = 480});
    kit::pulse(kit::picture(page, "Star", {.at = {0, 150}, .size = 260, .image = "kit_star_on"}));
    kit::label(page, "Text", {.at = {0, -130}, .size = 54, .box = {780, 140}, .key = "LikeTheGame"});
    kit::quietButton(page, "onBtnPage1No", {.at = {-200, -350}, .size = {360, 150}, .label = "No"})
        .onClick.add(&rating, &Rating::onBtnPage1No);
    kit::button(page, "gotoPage2", {.at = {200, -350}, .size = {360, 150}, .label = "Yes"})
        .onClick.add(&rating, &Rating::gotoPage2);
}

void starPage(Rating& rating, kit::Node main) {
    const ObjectRef page = rating.page2 = kit::group(main, "page2");
    kit::label(page, "Heading", {.at = {0, 290}, .size = 58, .key = "RatingLeave"});
    kit::well(page, "Well", {.at = {0, 70}, .size = {810, 230}});
    // Behind the stars, so that it hears what falls between them and no star's tap.
    kit::group(page, "RatingSelectStar", {.at = {0, 70}, .size = {800, 164}})->add<RatingSelectStar>();
    // The row must be stored before the star lambda below is called, since the lambda reads it
    // through this field.
    rating.selectNode2 = starRow(page, "selectNode2", 70, 144);
    kit::text(page, "Text", {.at = {0, -140}, .box = {780, 120}, .key = "RatingTap"});

    // Children count from 0 and the names from 1, so star(0, ...) makes starBg1 tappable and
    // returns it for the field of that name. The tap belongs to the dark star underneath, so it
    // does not depend on the lit one being shown.
    const auto star = [&](int index, void (Rating::*choose)()) -> engine::Object& {
        kit::tappable(rating.selectNode2->child(index)).onClick.add(&rating, choose);
        return rating.selectNode2->child(index);
    };
    rating.starBg1 = star(0, &Rating::star1Bgs);
    rating.starBg2 = star(1, &Rating::star2Bgs);
    rating.starBg3 = star(2, &Rating::star3Bgs);
    rating.starBg4 = star(3, &Rating::star4Bgs);
    rating.starBg5 = star(4, &Rating::star5Bgs);

    // Both OK buttons stand in the same place and call the same handler, so the call itself does
    // not tell whether the grey or the green one was tapped.
    const auto ok = [&](std::string_view name, kit::Tone tone) -> engine::Object& {
        auto& button = kit::button(page, name, {.at = {0, -350}, .label = "OK", .tone = tone});
        button.onClick.add(&rating, &Rating::onBtnPage2OK);
        return button.object();
    };
    rating.btn_ok_d = ok("btn_ok_d", kit::Tone::Grey);
    rating.btn_ok = ok("btn_ok", kit::Tone::Green);
}

void feedbackPage(Rating& rating, kit::Node main) {
    const ObjectRef page = rating.page3 = kit::group(main, "page3");
    kit::label(page, "Heading", {.at = {0, 345}, .size = 50, .key = "ThanksReview"});
    // This row has the same structure and child names as the one on page2, but its stars are not
    // made tappable here.
    rating.starNode3 = starRow(page, "starNode3", 250, 88);
    kit::well(page, "Well", {.at = {0, 70}, .size = {800, 230}});
    // It gets a name but no text key, unlike the heading, and Rating keeps the reference to it.
    rating.contracDes =
        kit::text(page, "contracDes", {.at = {0, 70}, .size = 36, .box = {770, 210}, .markup = false}).object();
    kit::button(
        page, "copyUrl",
        {.at = {0, -170}, .size = {640, 150}, .label = "CopyUrl", .icon = "glyph_copy", .tone = kit::Tone::Blue})
        .onClick.add(&rating, &Rating::copyUrl);
    kit::button(page, "onBtnConnectUs", {.at = {0, -350}, .size = {640, 150}, .label = "ContactUs"})
        .onClick.add(&rating, &Rating::onBtnConnectUs);
}

}  // namespace

ObjectRef ratingDialog() {
    auto [root, main] = kit::dialog("Rating", {.title = "HaveFun", .height = 1020, .close = "closePage"});
    auto& rating = root->add<Rating>();
    // The lookup uses the name given as .close above, so both have to change together.
    main->get<engine::Button>("closePage").onClick.add(&rating, &Rating::closePage);
    questionPage(rating, main);
    starPage(rating, main);
    feedbackPage(rating, main);
    return root;
}

}  // namespace scenes
