/*
 * Builds the placeholder advertisement as a canvas of its own and runs its countdown. The canvas
 * root carries an AdOverlay component, which lowers the time left on every frame and redraws the
 * ring and the number. The end of the countdown and the close button both go through finish(),
 * which destroys the root and reports which of the two it was. The pictures are created from back
 * to front, so the order of the building calls matters.
 */
#include "phone/ad_overlay.h"

#include <cmath>
#include <utility>

#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/scene/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace phone {
namespace {

using engine::Color;
using engine::ObjectRef;
using engine::Vec2;

constexpr int aboveTheGame = 10'000;
constexpr Color cream = Color::hex(0xFFF4E0), lip = Color::hex(0xD9B98A), sand = Color::hex(0xF3DDB9);
constexpr Color cocoa = Color::hex(0x74431F), brown = Color::hex(0xA36A42), orange = Color::hex(0xF27A12);

/// The phone has words of its own, since it knows nothing of the game's text tables.
struct Words {
    const char *tag, *title, *note, *videoHint, *interstitialHint;
};

// Compares the bare language code, so a full name such as "pt_BR" would get the English words;
// callers pass Locale::language or its like.
Words wordsIn(std::string_view language) {
    if (language == "es") {
        return {"ANUNCIO", "Anuncio de muestra", "Aquí no se muestra publicidad real.",
                "Espera hasta el final\npara recibir tu recompensa", "El juego sigue en un momento"};
    }
    if (language == "pt") {
        return {"ANÚNCIO", "Anúncio de exemplo", "Nenhuma publicidade real é exibida aqui.",
                "Espere até o fim\npara receber sua recompensa", "O jogo continua em instantes"};
    }
    // "in" is the older code for Indonesian, which Java long kept using, so both codes lead to the
    // same words.
    if (language == "id" || language == "in") {
        return {"IKLAN", "Contoh iklan", "Tidak ada iklan sungguhan di sini.",
                "Tunggu sampai selesai\nuntuk mendapat hadiah", "Permainan segera dilanjutkan"};
    }
    return {"AD", "Placeholder ad", "No real advertisement is shown here.", "Wait until the end\nto get your reward",
            "The game goes on in a moment"};
}

class AdOverlay : public engine::Component {
public:
    AdOverlay(float seconds, std::function<void(bool)> done)
        : seconds_(seconds), left_(seconds), done_(std::move(done)) {}

    // showTimeLeft() uses both references without a check, so they must be set before the
    // component wakes. showAdOverlay() therefore adds the component and fills them within one
    // build() call.
    engine::Ref<engine::Image> ring;
    engine::Ref<engine::Text> countdown;

    void close() { finish(false); }

private:
    void onWake() override { showTimeLeft(); }

    void onFrame() override {
        left_ -= engine::clock::frameTime();
        // The end is tested before drawing, so the ring never gets a negative fill: with 0.01
        // seconds left and a frame of 0.016, the card closes instead of showing -0.006.
        if (left_ <= 0) return finish(true);
        showTimeLeft();
    }

    void showTimeLeft() {
        ring->setFill(left_ / seconds_);
        // Rounding up keeps a number on show until its second has fully passed. With 1.2 of 3
        // seconds left the ring is filled to 0.4 and the text says 2; a zero is never shown.
        countdown->setText(std::to_string(int(std::ceil(left_))));
    }

    void finish(bool ranToItsEnd) {
        object().destroy();
        // Emptying done_ before the call makes a second finish() harmless, for instance when the
        // button is pressed in the frame in which the time runs out. The callback may also open
        // the next overlay, so the destruction of this one is asked for first.
        if (const auto done = std::exchange(done_, {})) done(ranToItsEnd);
    }

    // Not used by name: it is a member so that the interruption lasts exactly as long as the
    // overlay.
    engine::input::Interruption interruption_;
    float seconds_, left_;
    std::function<void(bool)> done_;
};

// Positions are measured from the middle of the parent, which is why a picture at {0, 0} with the
// full size covers the screen.
engine::Image& picture(const ObjectRef& parent, std::string name, const std::string& image, Vec2 at, Vec2 size,
                       Color tint = {}) {
    auto& picture =
        engine::Object::create(std::move(name), parent, {.position = at, .size = size})->add<engine::Image>();
    picture.sprite = engine::resources::load<engine::Sprite>("Image/" + image);
    picture.color = tint;
    return picture;
}

engine::Text& label(const ObjectRef& parent, std::string name, std::string words, Vec2 at, Vec2 box, float size,
                    Color ink) {
    auto& text = engine::Object::create(std::move(name), parent, {.position = at, .size = box})->add<engine::Text>();
    text.style = {.size = size, .minSize = 34};
    text.color = ink;
    text.setText(std::move(words));
    return text;
}

void buildCard(const ObjectRef& root, AdKind kind, const Words& words) {
    // The backdrop comes first, to lie behind the rest, and blocks touches over its whole area so
    // that they don't reach the game.
    picture(root, "Sky", "ad_sky", {0, 0}, {1080, 1920}).blocksTouch = true;
    picture(root, "TagPlate", "ad_plate", {-362, 848}, {260, 80}, Color::hex(0xFFD84A));
    label(root, "Tag", words.tag, {-362, 848}, {220, 70}, 40, cocoa);

    // The lip has the card's size but sits 18 units lower. The card's lower edge is at -660 and
    // the lip's at -678, so a strip of 18 shows beneath the card as its edge. Created after the
    // card, it would cover it.
    picture(root, "CardLip", "ad_plate", {0, -18}, {900, 1320}, lip);
    picture(root, "Card", "ad_plate", {0, 0}, {900, 1320}, cream);
    picture(root, "Billboard", "ad_billboard", {0, 332}, {804, 560});
    label(root, "Title", words.title, {0, -36}, {804, 100}, 72, cocoa);
    label(root, "Note", words.note, {0, -120}, {804, 60}, 38, brown);
    label(root, "Hint", kind == AdKind::Video ? words.videoHint : words.interstitialHint, {0, -554}, {760, 120}, 42,
          cocoa);
}

void buildCountdown(const ObjectRef& root, AdOverlay& overlay) {
    const Vec2 at{0, -334}, size{240};
    // The track is a full ring under the orange one, and comes into view as the fill shrinks.
    picture(root, "Track", "ad_ring", at, size, sand);
    overlay.ring = picture(root, "Ring", "ad_ring", at, size, orange);
    overlay.ring->fillMethod = engine::Image::FillMethod::Radial;
    // The text starts empty, as showTimeLeft() writes the first number when the overlay wakes.
    overlay.countdown = label(root, "Countdown", "", at, {160, 160}, 112, cocoa);
}

}  // namespace

void showAdOverlay(AdKind kind, std::string_view language, std::function<void(bool ranToItsEnd)> done) {
    engine::build([&] {
        const ObjectRef root = engine::Canvas::create("AdOverlay", aboveTheGame);
        // If a scene load took the canvas away, `done` would never be called, and a caller that
        // queues advertisements would wait for ever.
        root->keepAcrossLoads();
        auto& overlay = root->add<AdOverlay>(kind == AdKind::Video ? 3 : 1, std::move(done));
        buildCard(root, kind, wordsIn(language));
        buildCountdown(root, overlay);
        auto& close = picture(root, "close", "ad_close", {428, 848}, {128, 128}).object().add<engine::Button>();
        close.onClick.add(&overlay, &AdOverlay::close);
    });
}

}  // namespace phone
