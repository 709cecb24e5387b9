/*
 * Mixes the notes of a score into one stereo buffer and, scaled by each voice's reverb, into a
 * second that feeds the room. The room's echoes are then added to the first. Music has its tail
 * folded over its beginning, while an effect is summed to mono. Scaling to the peak comes after
 * these, since both change how loud the sound is. Trimming comes last, because its threshold is
 * measured against the final level.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "synth.h"

namespace synth {
namespace {

constexpr double turn = 2 * std::numbers::pi;
/// Longer than any note's release and the room's echo together.
constexpr double ringSeconds = 3;

std::size_t framesIn(double seconds) { return std::size_t(std::lround(seconds * rate)); }
// Multiplied in once per frame, this leaves 1/e, about 0.37, after `decay` seconds: for 0.1 that
// is 3200 frames. A decay of 0 gives 1, so nothing falls.
double fallPerFrame(double decay) { return decay > 0 ? std::exp(-1 / (decay * rate)) : 1; }
/// From 0 to 1, with no corner at either end.
double ramp(double at, double length) { return glm::smoothstep(0.0, length, at); }

/// White noise through a band-pass filter that follows the note's pitch.
class Noise {
public:
    double next(double hertz, double focus) {
        const double white = 2.0 * double(chance_()) / double(chance_.max()) - 1;
        // The limit keeps the tangent finite, as it grows without bound towards half the sample
        // rate.
        const double gain = std::tan(std::numbers::pi * std::min(hertz / rate, 0.45));
        const double band = (first_ + gain * (white - second_)) / (1 + gain * (gain + 1 / focus));
        first_ = 2 * band - first_;
        second_ += 2 * gain * band;
        return band;
    }

private:
    // Shared by all notes, so no two get the same stretch of noise, yet it starts from a fixed
    // seed and a recipe renders alike on each run.
    static inline std::minstd_rand chance_;
    double first_ = 0, second_ = 0;
};

/// The note's pitch at each of its frames.
std::vector<double> pitchOf(const Note& note) {
    const Voice& voice = note.voice;
    // The release sounds after the note's length, so it needs frames of its own.
    std::vector<double> hertz(framesIn(note.length + voice.release));
    for (std::size_t frame = 0; frame < hertz.size(); ++frame) {
        const double time = double(frame) / rate;
        const double vibrato = voice.vibrato * ramp(time, 0.35) * std::sin(turn * 5.5 * time);
        // Bend and vibrato are in semitones. A bend of 12 starts an octave high and has about 37%
        // of that left after bendTime; the vibrato swells in over 0.35 seconds.
        hertz[frame] = note.hertz * std::exp2((voice.bend * std::exp(-time / voice.bendTime) + vibrato) / 12);
    }
    return hertz;
}

/// One note by itself, `detune` semitones off its pitch.
std::vector<double> waveOf(const Note& note, double detune) {
    const Voice& voice = note.voice;
    const std::vector<double> hertz = pitchOf(note);
    std::vector<double> wave(hertz.size());
    for (const Partial& partial : voice.partials) {
        const double ratio = partial.ratio * std::exp2(detune / 12), fall = fallPerFrame(partial.decay);
        // A partial above half the rate, 16000 Hz, would fold back as a false tone. The cut at
        // 13440 Hz leaves some room for bend and vibrato, which this test doesn't count.
        if (note.hertz * ratio > 0.42 * rate) continue;
        double phase = 0, level = partial.level;
        for (std::size_t frame = 0; frame < wave.size() && level > 1e-5; ++frame, level *= fall) {
            wave[frame] += level * std::sin(phase);
            // The phase is summed up frame by frame, because working it out from the time would
            // make the wave jump whenever the pitch moves.
            phase += turn * hertz[frame] * ratio / rate;
        }
    }

    Noise noise;
    const double fall = fallPerFrame(voice.decay);
    double level = voice.level;
    for (std::size_t frame = 0; frame < wave.size(); ++frame, level *= fall) {
        const double time = double(frame) / rate;
        if (voice.noise > 0) wave[frame] += voice.noise * noise.next(hertz[frame], voice.noiseFocus);
        // The release ramp stays 0 while time is below the note's length, so that factor is 1
        // until then and falls smoothly afterwards.
        wave[frame] *= level * ramp(time, voice.attack) * (1 - ramp(time - note.length, voice.release));
    }
    return wave;
}

void addNote(const Note& note, Sound& dry, Sound& toRoom) {
    const auto place = [&](double detune, double pan, double share) {
        // Pan runs over a quarter turn: -1 is all left, 0 gives each side about 0.71, 1 is all
        // right. The squares always add up to the same, so panning keeps the power even.
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * turn / 8;
        const glm::dvec2 sides = share * glm::dvec2(std::cos(angle), std::sin(angle));
        std::size_t frame = framesIn(note.start);
        for (double sample : waveOf(note, detune)) {
            // at() raises if a note should ring past the buffer, which ends ringSeconds after the
            // score.
            dry.at(frame) += sample * sides;
            toRoom.at(frame++) += sample * note.voice.reverb * sides;
        }
    };
    const Voice& voice = note.voice;
    if (voice.chorus == 0) return place(0, voice.pan, 1);
    // Two weaker copies, one tuned down and moved left, the other tuned up and moved right.
    for (int side : {-1, 1}) place(side * voice.chorus, voice.pan + side * 0.7, 0.6);
}

/// A small, soft room: eight echoes that feed each other, and lose their treble on the way.
void addRoom(const Sound& toRoom, Sound& sound) {
    constexpr int echoes = 8;
    // The lengths, in frames, share no common factor, so the echoes seldom fall together and ring
    // as a tone.
    constexpr std::size_t delays[echoes] = {743, 937, 1151, 1361, 1613, 1873, 2141, 2473};
    constexpr double decay = 0.2, treble = 0.55;
    std::vector<double> lines[echoes];
    double heard[echoes] = {}, falls[echoes];
    for (int echo = 0; echo < echoes; ++echo) {
        lines[echo].resize(delays[echo]);
        // What is left after one trip: about 0.89 for 743 frames, 0.68 for 2473. Longer lines lose
        // more per trip, so all die away at the same pace.
        falls[echo] = std::pow(fallPerFrame(decay), double(delays[echo]));
    }
    for (std::size_t frame = 0; frame < sound.size(); ++frame) {
        double sum = 0;
        for (int echo = 0; echo < echoes; ++echo) {
            // The slot still holds what was written one full delay ago. Moving only part of the
            // way towards it each frame is what dulls the treble.
            heard[echo] += treble * (falls[echo] * lines[echo][frame % delays[echo]] - heard[echo]);
            sum += heard[echo];
        }
        for (int echo = 0; echo < echoes; ++echo) {
            const int side = echo % 2;
            sound[frame][side] += heard[echo] * (echo & 2 ? -0.5 : 0.5);
            // Each line gets its own echo less a quarter of the sum of all eight, a mix that
            // spreads the energy without adding any. All must be heard before the first slot is
            // overwritten, hence two loops.
            lines[echo][frame % delays[echo]] = toRoom[frame][side] + heard[echo] - sum * 2 / echoes;
        }
    }
}

double loudestSide(glm::dvec2 frame) { return std::max(std::abs(frame.x), std::abs(frame.y)); }

void wrapAround(Sound& sound, std::size_t length) {
    // The modulo lets a tail longer than the music go round more than once: with 32000 frames,
    // frame 70000 lands on 6000.
    for (std::size_t frame = length; frame < sound.size(); ++frame) sound[frame % length] += sound[frame];
    sound.resize(length);
}

void scaleToPeak(Sound& sound, double decibels) {
    // Measured on the louder side and applied to both, so the balance stays. A peak of -12 puts
    // the loudest sample at about 0.25.
    const double scale = std::pow(10, decibels / 20) / loudestSide(std::ranges::max(sound, {}, loudestSide));
    for (glm::dvec2& frame : sound) frame *= scale;
}

void trimEnd(Sound& sound) {
    constexpr double unheard = 0.0008, fadeSeconds = 0.01;
    while (sound.size() > 1 && loudestSide(sound.back()) < unheard) sound.pop_back();
    // Counts back from the end: the last frame becomes 0 and full level is reached 320 frames
    // before it, so the cut makes no click.
    for (std::size_t left = 0; left < sound.size(); ++left)
        sound.rbegin()[left] *= ramp(double(left) / rate, fadeSeconds);
}

}  // namespace

Sound render(const Score& score) {
    Sound sound(framesIn(score.seconds + ringSeconds)), toRoom(sound.size());
    for (const Note& note : score.notes) addNote(note, sound, toRoom);
    addRoom(toRoom, sound);

    if (score.isMusic) {
        wrapAround(sound, framesIn(score.seconds));
    } else {
        for (glm::dvec2& frame : sound) frame = glm::dvec2(frame.x + frame.y);
    }
    scaleToPeak(sound, score.peak);
    if (!score.isMusic) trimEnd(sound);
    return sound;
}

}  // namespace synth
