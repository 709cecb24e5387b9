/*
 * Builds buttons by laying an icon and words over a face picture taken from one table indexed by
 * tone. A small component on the button's own object remembers its words and recolours them when
 * the face changes, so it has to be there before the first caption is made. The video and quiet
 * variants only fill in what the caller left out and pass on to the common layout, while the round
 * and link variants lay themselves out.
 */
#include "scenes/kit/pieces.h"

namespace kit {
namespace {

using engine::Button;
using engine::Image;
using engine::Text;

struct Look {
    std::string_view picture;
    Color outline;  ///< Clear for a light face, which has brown words and no outline.
};

/// In the order of Tone.
constexpr Look looks[] = {
    {"kit_button_green", Color::hex(0x1D6B2A)},  {"kit_button_orange", Color::hex(0x8F400A)},
    {"kit_button_blue", Color::hex(0x17458F)},   {"kit_button_red", Color::hex(0x851C38)},
    {"kit_button_purple", Color::hex(0x3A2386)}, {"kit_button_grey", Color::hex(0x666077)},
    {"kit_button_cream", Color::hex(0, 0)},
};

/// How far the middle of a button's face lies above the middle of the whole, in heights, because of the lip.
constexpr float lift = 0.05f;

/// Keeps the words on a button in the ink that suits its picture, whichever the game gives it.
class Ink : public engine::Component {
public:
    // Styles the words at once and notes the face they were styled for, so the late frame has
    // nothing to do until the picture changes.
    void add(Text& words) {
        words_.push_back(words);
        face_ = object().get<Image>().sprite;
        apply(words, face_);
    }

private:
    // Compares pictures instead of waiting to be told, so code can simply assign another sprite to
    // the button's image.
    void onLateFrame() override {
        const engine::SpriteRef& face = object().get<Image>().sprite;
        if (face == face_) return;
        face_ = face;
        for (const auto& words : words_) apply(*words, face);
    }

    // Finds the row whose picture is this sprite. Cream has an outline of alpha 0, so its words
    // turn brown and plain; green gives white words outlined in 0x1D6B2A. A face outside the table
    // leaves the words as they are.
    static void apply(Text& words, const engine::SpriteRef& face) {
        const auto look = std::ranges::find_if(looks, [&](const Look& one) { return sprite(one.picture) == face; });
        if (look == std::end(looks)) return;
        const bool isLight = look->outline.a == 0;
        words.color = isLight ? palette::brown : palette::white;
        words.decoration = isLight ? engine::TextDecoration{} : outlined(look->outline);
    }

    std::vector<engine::Ref<Text>> words_;
    engine::SpriteRef face_;
};

Button& blankButton(Node parent, std::string_view path, Place place, Tone tone) {
    Image& image = surface(parent, path, place, looks[int(tone)].picture);
    image.borderScale = 2;  // Round ends at any height.
    image.object().add<Ink>();
    return tappable(image);
}

/// A white glyph gets the lip that the words have; a coloured picture brings its own.
void addIcon(Button& button, const std::string& name, Vec2 at, float size, Tone tone) {
    // The lip is made first, so the glyph covers it, and sits 7% of the size lower: about 5 units
    // for a glyph of 72. The colour is chosen once here, since Ink looks after texts only.
    const Color outline = looks[int(tone)].outline;
    const bool isGlyph = name.starts_with("glyph_"), isLight = outline.a == 0;
    if (isGlyph && !isLight) {
        picture(button, "IconLip",
                {.at = at - Vec2{0, size * 0.07f}, .size = size, .image = name, .color = outline.withAlpha(0.7f)});
    }
    picture(button, "Icon",
            {.at = at, .size = size, .image = name, .color = isGlyph && isLight ? palette::brown : palette::white});
}

}  // namespace

engine::SpriteRef face(Tone tone) { return sprite(looks[int(tone)].picture); }

Button& tappable(Node piece) { return piece->add<Button>(); }

// Starts from the white outlined style of number, which stays as it is on a button without Ink,
// such as one made by tappable alone.
Text& caption(Button& button, std::string_view path, TextSpec look) {
    Text& words = number(button, path, look);
    if (const auto ink = button.object().component<Ink>()) ink->add(words);
    // Comes after the ink, which would otherwise overwrite the caller's colour.
    if (look.color) words.color = *look.color;
    return words;
}

Button& button(Node parent, std::string_view path, ButtonSpec look) {
    const Vec2 size = sizeOr(look.size, {560, 150});
    const Tone tone = look.tone.value_or(Tone::Green);
    Button& button = blankButton(parent, path, {look.at, size, look.from}, tone);

    // At 560 x 150 with a glyph, edge is 42, the icon 72 and iconRoom 84. The words get a box 392
    // wide, moved 42 to the right, so it begins 12 after the icon and ends 42 before the button's
    // right end.
    const float edge = size.y * 0.28f, y = size.y * lift;
    float iconRoom = 0;
    if (!look.icon.empty()) {
        const float iconSize = size.y * (look.icon.starts_with("glyph_") ? 0.48f : 0.62f);
        addIcon(button, look.icon, {(iconSize - size.x) / 2 + edge, y}, iconSize, tone);
        iconRoom = iconSize + 12;
    }
    const Vec2 box{size.x - 2 * edge - iconRoom, size.y * 0.62f};
    caption(button, "Text",
            {.at = {iconRoom / 2, y},
             .size = std::min(size.y * 0.38f, 64.f),
             .box = box,
             .key = look.label,
             .text = look.text});
    return button;
}

Button& videoButton(Node parent, std::string_view path, ButtonSpec look) {
    if (look.icon.empty()) look.icon = "kit_video";
    // Filled in here because button turns a missing tone green.
    look.tone = look.tone.value_or(Tone::Orange);
    return button(parent, path, look);
}

Button& quietButton(Node parent, std::string_view path, ButtonSpec look) {
    look.size = sizeOr(look.size, {480, 124});
    look.tone = look.tone.value_or(Tone::Cream);
    return button(parent, path, look);
}

Button& iconButton(Node parent, std::string_view path, ButtonSpec look) {
    const Vec2 size = sizeOr(look.size, Vec2{124});
    const Tone tone = look.tone.value_or(Tone::Blue);
    Button& button = blankButton(parent, path, {look.at, size, look.from}, tone);
    addIcon(button, look.icon, {0, size.y * lift}, size.y * 0.56f, tone);
    return button;
}

// Has no face picture and no Ink, so the words are a plain blue label, and the whole box of 380 x
// 120 belongs to the button.
Button& linkButton(Node parent, std::string_view path, ButtonSpec look) {
    const Vec2 size = sizeOr(look.size, {380, 120});
    Button& button = tappable(make(parent, path, {look.at, size, look.from}));
    label(button, "Text", {.size = 38, .box = size, .key = look.label, .text = look.text, .color = palette::blue});
    return button;
}

}  // namespace kit
