#pragma once

#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

/// Turns a recipe of assets/sounds/ into a sound, at build time. The README there explains every field.
namespace synth {

inline constexpr int rate = 32000;

/// A sine wave at a multiple of the note's pitch. Bright ones that die early make a sound struck or plucked.
struct Partial {
    double ratio = 1, level = 1, decay = 0;
};

/// Times are in seconds. A decay is the time in which something falls to about a third; 0 is never.
struct Voice {
    std::vector<Partial> partials;
    double noise = 0, noiseFocus = 1;
    double level = 1, pan = 0, reverb = 0;
    double attack = 0.003, decay = 0, release = 0.03;
    double bend = 0, bendTime = 0.05;
    double vibrato = 0, chorus = 0;
};

struct Note {
    Voice voice;
    double start = 0, length = 0;
    double hertz = 0;
};

struct Score {
    std::vector<Note> notes;
    double seconds = 0;  ///< To the end of the longest part.
    double peak = -12;   ///< In decibels below full scale.
    bool isMusic = false;
};

/// Raises with the file and line of the first mistake.
Score readRecipe(const std::filesystem::path& file);

/// Left and right.
using Sound = std::vector<glm::dvec2>;

/// Music is exactly as long as its score, and what rings on past the end sounds over the beginning, so it loops without
/// a seam. An effect lasts until it has died away.
Sound render(const Score& score);

}  // namespace synth
