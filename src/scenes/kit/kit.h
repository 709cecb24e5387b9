#pragma once

#include <string>
#include <string_view>

#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "scenes/kit/palette.h"

/// The pieces that every screen is made of.
///
///     auto [root, main] = kit::dialog("ContactUs", {.title = "ContactUs", .height = 760, .close = "btnClose"});
///     auto& panel = root->add<ContactUs>();
///     panel.Usdesc = kit::text(main, "Usdesc", {.at = {0, 60}, .box = {720, 280}});
///     kit::button(main, "copyUrl", {.at = {0, -220}, .label = "CopyUrl"}).onClick.add(&panel, &ContactUs::copy);
///     main->get<engine::Button>("btnClose").onClick.add(&panel, &ContactUs::CloseView);
///
/// Each function makes one new object at a path under a parent, on top of what is there already. Missing objects on the
/// way are made too and cover their parent. It returns the piece's main component: store it in a field, adjust it, or
/// use it as the next parent.
///
/// Every description begins with `at`, where the piece's centre goes, and `size`, and ends with `from`, the point of
/// the parent that `at` is measured from (its centre unless you say otherwise). y is up. Keep touch targets at 120 or
/// more, text at 34 or more, and `margin` clear at the edges. Only controls, dialogs and sheets take touches.
namespace kit {

using engine::Align;
using engine::Color;
using engine::ObjectRef;
using engine::Vec2;

inline constexpr float margin = 48;
inline const Vec2 centre{0.5f, 0.5f}, top{0.5f, 1}, bottom{0.5f, 0}, left{0, 0.5f}, right{1, 0.5f};
inline const Vec2 topLeft{0, 1}, topRight{1, 1}, bottomLeft{0, 0}, bottomRight{1, 0};

/// An object, or a component that stands for its object.
struct Node : ObjectRef {
    Node(const ObjectRef& object) : ObjectRef(object) {}
    Node(engine::Object& object) : ObjectRef(object) {}
    Node(const engine::Component& component) : ObjectRef(component.object()) {}
    template <std::derived_from<engine::Component> T>
    Node(const engine::Ref<T>& component) : ObjectRef(component->object()) {}
};

/// A width and a height, or one number for a square. Left out, the piece has its usual size.
struct Extent : Vec2 {
    Extent(float side = 0) : Vec2(side) {}
    Extent(float width, float height) : Vec2(width, height) {}
    Extent(Vec2 size) : Vec2(size) {}
};

struct Place {
    Vec2 at{0};
    Extent size;  ///< Usually all of the parent.
    Vec2 from = centre;
};

/// An empty object, to hold others.
ObjectRef group(Node parent, std::string_view path, Place place = {});

// Whole panels. Their root covers the screen, and nothing behind it can be touched.

struct Panel {
    ObjectRef root, main;
};

struct DialogSpec {
    std::string title;  ///< A key of the text tables, shown on the ribbon as "main/Ribbon/Title". No key, no ribbon.
    float height = 1000, width = 900;
    std::string close;  ///< The name of a close button in the corner; none when empty.
    bool card = true;   ///< Without one, the pieces stand on the dimmed scene: use `number` for their texts.
};

/// The top of a dialog's card that its ribbon takes.
inline constexpr float ribbonRoom = 130;

/// A cream card, "main", in the middle of the dimmed scene. The dimming follows main's scale as it pops.
Panel dialog(std::string name, DialogSpec look = {});

struct SheetSpec {
    std::string title;             ///< A key, shown as "main/Header/Title".
    std::string back = "btnBack";  ///< The name of the back button, under "main"; none when empty.
};

inline constexpr float headerHeight = 200;

/// A page of evening sky with a header. "main" covers the screen. Put cards and `number` texts on it.
Panel sheet(std::string name, SheetSpec look = {});

/// The parts of those two, for a panel of another shape. A backdrop dims the whole screen and blocks it.
engine::Image& backdrop(Node parent, std::string_view path = "Backdrop");
/// Returns the ribbon's text, its child "Title".
engine::Text& ribbon(Node parent, std::string_view path, const std::string& key, Place place = {});

// Surfaces. Each keeps its corners at any size.

/// Cream, with a rim and a shadow: a dialog's card, or a large block on a sheet.
engine::Image& card(Node parent, std::string_view path, Place place = {});
/// A sandy hollow in a card, for a list or a prize.
engine::Image& well(Node parent, std::string_view path, Place place = {});
/// A raised light tile: a row or a cell, in a well or on a sheet.
engine::Image& tile(Node parent, std::string_view path, Place place = {});
/// A green frame round a chosen tile.
engine::Image& highlight(Node parent, std::string_view path, Place place = {});

struct PlateSpec {
    Vec2 at{0};
    Extent size;
    Color color = palette::night.withAlpha(0.6f);
    float radius = 64;  ///< Up to 64. It shrinks to fit, so a low plate is a pill.
    Vec2 from = centre;
};

/// A rounded shape of flat colour.
engine::Image& plate(Node parent, std::string_view path, PlateSpec look = {});

struct TagSpec {
    Vec2 at{0};
    Extent size{240, 64};
    std::string label, text;  ///< A key, or else a text as it stands.
    Color color = palette::purple;
    Vec2 from = centre;
};

/// A small coloured pill with white words, its child "Text".
engine::Image& tag(Node parent, std::string_view path, TagSpec look = {});

// Texts. They wrap and shrink to stay in their box.

struct TextSpec {
    Vec2 at{0};
    float size = 44;   ///< Of the letters.
    Extent box;        ///< Usually one line, nearly as wide as the parent.
    std::string key;   ///< An entry of the text tables, followed through every change of language.
    std::string text;  ///< Shown as it stands, when there is no key.
    std::optional<Color> color;
    Align align = Align::Centre;
    bool markup = true;  ///< Switch it off for whatever a player or the server wrote.
    Vec2 from = centre;
};

/// Brown body text, on cream.
engine::Text& text(Node parent, std::string_view path, TextSpec look = {});
/// Heavier and darker: a heading or a name, on cream.
engine::Text& label(Node parent, std::string_view path, TextSpec look = {});
/// White with a dark outline, so that it reads on anything: amounts, countdowns, words over the scene.
engine::Text& number(Node parent, std::string_view path, TextSpec look = {});
/// Body text from the top left that grows as tall as it needs, for a `list`. Only the box's width counts.
engine::Text& paragraph(Node parent, std::string_view path, TextSpec look = {});

// Pictures

/// The resource "Image/<name>"; null when there is none. The kit's own white glyphs are "glyph_" and one of: close,
/// back, play, tick, question, lock, gear, copy, pencil, star. In colour it has "kit_star_on", "kit_star_off",
/// "kit_switch_on", "kit_switch_off", "kit_tick_badge" and "kit_sparkle".
engine::SpriteRef sprite(std::string_view name);

struct PictureSpec {
    Vec2 at{0};
    Extent size;        ///< Usually the picture's own. It keeps its shape inside, unless it is a sliced one.
    std::string image;  ///< As for `sprite`. Leave it out when the panel's code supplies the picture.
    Color color;
    Vec2 from = centre;
};

engine::Image& picture(Node parent, std::string_view path, PictureSpec look = {});

struct GlowSpec {
    Vec2 at{0};
    Extent size{760};
    Color color = palette::gold;
    Vec2 from = centre;
};

/// Soft light, and slowly turning rays. Make them before the prize that they stand behind.
ObjectRef glow(Node parent, std::string_view path = "Glow", GlowSpec look = {});
ObjectRef rays(Node parent, std::string_view path = "Rays", GlowSpec look = {});

// Buttons. The picture is on the button's own object, the words are its child "Text", and a glyph its child "Icon".

enum class Tone { Green, Orange, Blue, Red, Purple, Grey, Cream };

/// A button's picture, for code that changes its look. The words' outline follows by itself.
engine::SpriteRef face(Tone tone);

struct ButtonSpec {
    Vec2 at{0};
    Extent size;              ///< Usually 560 x 150; 480 x 124 for a quiet one, 124 across for a round one.
    std::string label, text;  ///< A key, or else a text as it stands.
    std::string icon;         ///< A picture before the words, as for `sprite`.
    std::optional<Tone> tone;
    Vec2 from = centre;
};

/// Green confirms; blue leads elsewhere; red gives something up; grey cannot be used yet.
engine::Button& button(Node parent, std::string_view path, ButtonSpec look = {});
/// Orange with a play mark: a video comes first.
engine::Button& videoButton(Node parent, std::string_view path, ButtonSpec look = {});
/// Cream with brown words: it declines.
engine::Button& quietButton(Node parent, std::string_view path, ButtonSpec look = {});
/// Round, usually blue, with only its icon.
engine::Button& iconButton(Node parent, std::string_view path, ButtonSpec look = {});
/// Blue words with no picture, such as a link to the terms.
engine::Button& linkButton(Node parent, std::string_view path, ButtonSpec look = {});
/// Makes a button of any piece.
engine::Button& tappable(Node piece);
/// Further words on a button, such as an amount, in the button's own ink.
engine::Text& caption(engine::Button& button, std::string_view path, TextSpec look = {});

// Amounts

struct CounterSpec {
    Vec2 at{0};
    Extent size{300, 80};
    std::string icon;             ///< As for `sprite`. It is the pill's child "Icon".
    std::string number = "Text";  ///< The name of the child that shows the amount.
    Vec2 from = centre;
};

/// A balance: a dark pill with an icon over its left end. Returns the amount's text.
engine::Text& counter(Node parent, std::string_view path, CounterSpec look = {});

struct BarSpec {
    Vec2 at{0};
    Extent size{600, 52};
    Tone tone = Tone::Green;  ///< Green, Orange or Blue.
    float fill = 0;
    bool onDark = false;  ///< For a bar over the scene or a sheet, not on cream.
    Vec2 from = centre;
};

/// Returns the image to fill, the object at `path`. Its track lies just behind it, named like it with "Track" added.
engine::Image& progressBar(Node parent, std::string_view path, BarSpec look = {});
/// The same, filled clockwise. Usually 360 across.
engine::Image& ring(Node parent, std::string_view path, Place place = {});
/// A bar with a child "Text" across it. It only shows a value, unless it has a handle.
engine::Slider& slider(Node parent, std::string_view path, BarSpec look = {}, bool withHandle = false);

// Lists

struct ListSpec {
    Vec2 at{0};
    Extent size;  ///< Usually all of the parent.
    float spacing = 24, padding = 24;
    Extent cell;  ///< With a cell size, a vertical list's children form a grid of as many columns as fit.
    bool horizontal = false;
    Vec2 from = centre;
};

/// A scrolling column, row or grid. Its items go under `content`, which is "<path>/Viewport/Content".
engine::ScrollView& list(Node parent, std::string_view path, ListSpec look = {});
/// The same arrangements, centred and without scrolling. Hidden children leave no gap.
ObjectRef column(Node parent, std::string_view path, Place place = {}, float spacing = 24);
ObjectRef row(Node parent, std::string_view path, Place place = {}, float spacing = 24);
ObjectRef grid(Node parent, std::string_view path, ListSpec look);

// Entry

struct ToggleSpec {
    Vec2 at{0};
    Extent size;              ///< Usually 520 x 120; 240 x 290 for a choice.
    std::string label, text;  ///< A key, or else a text as it stands.
    engine::Ref<engine::ToggleGroup> group;
    Vec2 from = centre;
};

/// A tick box with words beside it. Its children are "Background", "Checkmark" and "Label".
engine::Toggle& toggle(Node parent, std::string_view path, ToggleSpec look = {});
/// A tile to pick, with the same children: "Background" is a picture for you to set, above the words.
engine::Toggle& choice(Node parent, std::string_view path, ToggleSpec look = {});

struct FieldSpec {
    Vec2 at{0};
    Extent size{720, 124};
    std::string placeholder;  ///< A key.
    int limit = 0;            ///< Characters; 0 for no limit.
    Vec2 from = centre;
};

engine::InputField& inputField(Node parent, std::string_view path, FieldSpec look = {});

/// Keeps a dialog out of sight and out of reach for a moment whenever it opens, so that the player first sees what
/// brought it about.
void letPlayShow(Node panel);

// Idle motion, for as long as the piece is active. Each takes over one thing: its scale, its height or its angle.

void pulse(Node piece, float amount = 0.05f, float seconds = 1.2f);
void bob(Node piece, float height = 14, float seconds = 2);
void spin(Node piece, float secondsPerTurn = 16);

}  // namespace kit
