/*
 * Finds, measures and draws characters with Fontconfig and FreeType. Both public functions ask the
 * one Typefaces object which face serves a character at a weight; advance returns the stored
 * width, while glyph goes on to rasterise the outline into a sprite. Each stage keeps its results
 * for the rest of the run. The caches have no lock, and rasterising changes the shared face's size
 * and glyph slot, so calls must not overlap.
 */
#include "engine/ui/font.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/platform/log.h"

namespace engine::font {
namespace {

// The release function is part of the type, so the pointer carries no extra data, and a null one
// is not released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// The main typeface has some Chinese characters but lacks others, and a line should not mix two hands.
bool isChinese(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

struct Character {
    FT_Face face = nullptr;
    FT_UInt index = 0;  ///< 0 is the face's sign for a character that it lacks.
    // In ems, with the emboldening included.
    float advance = 0;
    float embolden = 0;  ///< Brings a fallback face up to the weight.
};

class Typefaces {
public:
    Typefaces() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
    }

    FT_Library library() const { return library_.get(); }

    const Character& character(char32_t code, Weight weight) {
        // A character that no face has is stored too, so the search for it is not repeated.
        // References into an unordered_map survive later insertions, so the result stays good.
        const auto [entry, isNew] = characters_[int(weight)].try_emplace(code);
        if (isNew) entry->second = lookUp(code, weight);
        return entry->second;
    }

private:
    Character lookUp(char32_t code, Weight weight) {
        const FT_Face main = mainFace(weight);
        // Chinese characters skip the main face even when it has them. If no fallback is found
        // either, the index stays 0, which advance reports as empty.
        Character found{main, main && !isChinese(code) ? FT_Get_Char_Index(main, code) : 0};
        if (!found.index) {
            if (const FT_Face other = fallbackFor(code)) {
                found = {other, FT_Get_Char_Index(other, code), 0, weight == Weight::Heavy ? 0.04f : 0.02f};
            }
        }
        FT_Fixed advance = 0;
        if (found.face && FT_Get_Advance(found.face, found.index, FT_LOAD_NO_SCALE, &advance) == 0) {
            // Unscaled advances come in font units: 500 of 1000 per em, emboldened by 0.02, gives
            // 0.52.
            found.advance = float(advance) / found.face->units_per_EM + found.embolden;
        }
        return found;
    }

    FT_Face mainFace(Weight weight) {
        // An empty optional means not tried yet, a null face inside it means tried and failed.
        // That keeps the error to one message for each weight.
        std::optional<FT_Face>& face = mainFaces_[int(weight)];
        if (!face) {
            face = open(weight == Weight::Heavy ? "M PLUS 2:weight=210" : "M PLUS 2:weight=200");
            if (!*face) log::error("No font is installed, so no text can be shown");
        }
        return *face;
    }

    FT_Face fallbackFor(char32_t code) {
        const auto has = [&](FT_Face face) { return face && FT_Get_Char_Index(face, code); };
        for (const FT_Face face : fallbacks_) {
            if (has(face)) return face;
        }
        const FT_Face face = open(fmt::format("Droid Sans Fallback:charset={:x}", std::uint32_t(code)));
        // Fontconfig answers with the nearest font, which may still lack the character.
        if (!has(face)) return nullptr;
        // A main face serves just this one character. Among the fallbacks it would be picked for
        // later Chinese characters as well, and mix the two hands.
        if (face != mainFaces_[0] && face != mainFaces_[1]) fallbacks_.push_back(face);
        return face;
    }

    /// The installed outline face that comes nearest to a Fontconfig description.
    FT_Face open(const std::string& description) {
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((description + ":outline=true").c_str())));
        if (!wanted || !config_) return nullptr;
        FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        const Pattern match(FcFontMatch(config_.get(), wanted.get(), &result));
        // This string belongs to `match`; the key in `files_` is a copy that outlives it.
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;

        // Descriptions that lead to the same file share one face. A file that fails to open leaves
        // a null entry and is not tried again.
        const auto [entry, isNew] = files_.try_emplace(reinterpret_cast<const char*>(file));
        if (isNew) FT_New_Face(library(), entry->first.c_str(), 0, &entry->second);
        return entry->second && FT_IS_SCALABLE(entry->second) ? entry->second : nullptr;
    }

    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;  ///< Owns the faces.
    Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    std::map<std::string, FT_Face> files_;
    std::optional<FT_Face> mainFaces_[2];
    std::vector<FT_Face> fallbacks_;
    std::unordered_map<char32_t, Character> characters_[2];
};

Typefaces& typefaces() {
    static Typefaces instance;
    return instance;
}

/// White, with the coverage as alpha, and a clear pixel all round so that its edges blend.
Glyph toGlyph(const FT_BitmapGlyphRec& source, float pixelSize) {
    const FT_Bitmap& coverage = source.bitmap;
    if (coverage.width == 0 || coverage.rows == 0) return {};

    const Size size(coverage.width + 2, coverage.rows + 2);
    // All bytes start at 255, so the loop has only the alpha to write.
    Bitmap bitmap{size, std::vector<std::uint8_t>(size.x * size.y * 4, 255)};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const bool inside = x > 0 && y > 0 && x < size.x - 1 && y < size.y - 1;
            bitmap.pixels[(y * size.x + x) * 4 + 3] = inside ? coverage.buffer[(y - 1) * coverage.pitch + x - 1] : 0;
        }
    }
    // FreeType's `top` is the height of the top row above the baseline. For 8 by 10 pixels with
    // left 2 and top 10, the padded size is 10 by 12 and the lower left corner is (1, -1).
    const Vec2 corner(source.left - 1, source.top + 1 - size.y);
    return {Sprite::fromBitmap("glyph", std::move(bitmap), size),
            {corner / pixelSize, (corner + Vec2(size)) / pixelSize}};
}

void grow(FT_Glyph& shape, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(typefaces().library(), &stroker)) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the shape with its outer border and frees the old one. Should the stroker not be
    // created, the shape stays as it was and is drawn without an outline.
    FT_Glyph_StrokeBorder(&shape, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Glyph rasterise(const Character& character, int pixelSize, float outlinePixels) {
    const FT_Face face = character.face;
    if (!face || FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, character.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    // Works on the face's own slot, so it must come between loading and FT_Get_Glyph, which copies
    // the slot. Units are 64ths of a pixel: 0.02 em at 50 pixels is one pixel.
    FT_Outline_Embolden(&face->glyph->outline, FT_Pos(character.embolden * pixelSize * 64));

    FT_Glyph shape = nullptr;
    if (FT_Get_Glyph(face->glyph, &shape)) return {};
    if (outlinePixels > 0) grow(shape, outlinePixels);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken only now because the conversion, when it succeeds, frees the outline and puts a bitmap
    // glyph in `shape`. After a failure `shape` is still the outline, and is released all the
    // same.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(shape);
    return drawn ? toGlyph(*reinterpret_cast<FT_BitmapGlyph>(shape), pixelSize) : Glyph{};
}

/// Letters do not sit on whole pixels, so small ones stay crisper when they are made a little larger than shown.
int rasterSizeFor(float pixelSize) {
    static constexpr int sizes[] = {12, 16, 20, 25, 32, 40, 50, 64, 80, 100, 128, 160, 200, 256};
    // Asking for 14 wants 19.6 and gets 20; 40 wants 50; 60 stays 60 and gets 64. The search
    // leaves out the last entry, so anything above 200 ends at 256 instead of running past the
    // table.
    const float wanted = std::max(pixelSize, std::min(pixelSize * 1.4f, 50.f));
    return *std::lower_bound(std::begin(sizes), std::end(sizes) - 1, wanted);
}

}  // namespace

std::optional<float> advance(char32_t code, Weight weight) {
    const Character& character = typefaces().character(code, weight);
    return character.index ? std::optional(character.advance) : std::nullopt;
}

const Glyph& glyph(char32_t code, Weight weight, float pixelSize, float outline) {
    static std::map<std::tuple<char32_t, Weight, int, int>, Glyph> glyphs;
    // Outlines are rounded to quarter pixels so that near ones share a picture: 0.05 em at size 50
    // is 10 quarters, or 2.5 pixels. Blanks and failures are kept as well, and map references stay
    // good as more glyphs join.
    const int size = rasterSizeFor(pixelSize), outlineQuarters = int(std::lround(outline * size * 4));
    const auto [entry, isNew] = glyphs.try_emplace({code, weight, size, outlineQuarters});
    if (isNew) entry->second = rasterise(typefaces().character(code, weight), size, outlineQuarters / 4.f);
    return entry->second;
}

}  // namespace engine::font
