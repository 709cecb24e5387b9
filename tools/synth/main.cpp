/*
 * Renders one recipe to a WAV file, in stereo for music and in mono for an effect. Any failure
 * ends as a message and a failing exit code.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "synth.h"

namespace {

/// 16-bit PCM.
void writeWav(const synth::Sound& sound, int channels, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](long number, int width) {
        // Lowest byte first, as WAV requires, whatever the byte order of the machine.
        for (int byte = 0; byte < width; ++byte) file.put(char(number >> 8 * byte));
    };
    const long frameBytes = 2 * channels, dataBytes = long(sound.size()) * frameBytes;
    file << "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's head.
    put(36 + dataBytes, 4);
    file << "WAVEfmt ";
    const std::pair<long, int> format[] = {
        {16, 4}, {1, 2}, {channels, 2}, {synth::rate, 4}, {synth::rate * frameBytes, 4}, {frameBytes, 2}, {16, 2}};
    for (auto [number, width] : format) put(number, width);
    file << "data";
    put(dataBytes, 4);
    for (glm::dvec2 frame : sound) {
        // Mono takes the left side alone, which suffices because render gives both sides of an
        // effect the same sum.
        for (int side = 0; side < channels; ++side) put(std::lround(std::clamp(frame[side], -1.0, 1.0) * 32767), 2);
    }
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: synth RECIPE OUTPUT.wav");
    const synth::Score score = synth::readRecipe(argv[1]);
    writeWav(synth::render(score), score.isMusic ? 2 : 1, argv[2]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
