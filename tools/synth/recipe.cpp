/*
 * Reads text lines into a Score of timed notes. One Reader takes instruments.txt first and then
 * the recipe, so the recipe can play or alter the voices set there. Lines act in order: a step,
 * bar or voice line affects only what is played after it. Each voice keeps its own clock, so
 * different voices sound together while lines of the same voice follow one another. Errors from
 * any helper are caught around the line being read and gain its file and number.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "synth.h"

namespace synth {
namespace {

using Words = std::vector<std::string>;

// Empty words are dropped, so columns in a recipe may be lined up with several spaces.
Words split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

double number(const std::string& text) {
    std::istringstream stream(text);
    double value = 0;
    // The eof test refuses leftovers: "3x" yields 3 but leaves the x unread.
    if (!(stream >> value) || !stream.eof()) throw std::runtime_error(fmt::format("{:?} is not a number", text));
    return value;
}

/// "A4", "F#5", "Bb2".
double hertzOf(const std::string& note) {
    // The place of the letter is its distance from C in semitones, the blanks standing for the
    // black keys: C is 0, E 4, F 5, A 9.
    const std::size_t letter = std::string_view("C D EF G A B").find(note[0]);
    if (letter == note.npos || note.size() < 2) throw std::runtime_error(fmt::format("{:?} is not a note", note));
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    const double octave = number(note.substr(accidental ? 2 : 1));
    // Counted from A4 at 440 Hz. "F#5" is one octave up and 5 + 1 - 9 = -3 semitones, so 440 *
    // 2^0.75, about 740 Hz.
    return 440 * std::exp2(octave - 4 + (int(letter) + accidental - 9) / 12.0);
}

/// "RATIO:LEVEL" or "RATIO:LEVEL:DECAY".
Partial partialOf(const std::string& text) {
    const Words fields = split(text, ':');
    if (fields.size() < 2 || fields.size() > 3) throw std::runtime_error(fmt::format("{:?} is not a partial", text));
    return {number(fields[0]), number(fields[1]), fields.size() == 3 ? number(fields[2]) : 0};
}

// Returns a reference into the table, which lets play move the found part's clock on.
auto& lookUp(auto& table, const std::string& name, std::string_view kind) {
    const auto entry = table.find(name);
    if (entry == table.end()) throw std::runtime_error(fmt::format("there is no {} {:?}", kind, name));
    return entry->second;
}

void setField(Voice& voice, const std::string& setting) {
    static const std::map<std::string, double Voice::*> fields = {
        {"noise", &Voice::noise},       {"focus", &Voice::noiseFocus}, {"level", &Voice::level},
        {"pan", &Voice::pan},           {"reverb", &Voice::reverb},    {"attack", &Voice::attack},
        {"decay", &Voice::decay},       {"release", &Voice::release},  {"bend", &Voice::bend},
        {"bendtime", &Voice::bendTime}, {"vibrato", &Voice::vibrato},  {"chorus", &Voice::chorus}};
    const std::size_t equals = setting.find('=');
    // A setting without "=" is a partial and adds to those the voice has, whereas a named field
    // replaces its old value.
    if (equals == setting.npos) return voice.partials.push_back(partialOf(setting));
    voice.*lookUp(fields, setting.substr(0, equals), "setting") = number(setting.substr(equals + 1));
}

class Reader {
public:
    void read(const std::filesystem::path& file) {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot read " + file.string());
        int lineNumber = 0;
        // The try is the body of the loop, so the line number is still known when a mistake is
        // caught.
        for (std::string line; std::getline(stream, line);) try {
                ++lineNumber;
                const Words words = split(line, ' ');
                if (!words.empty() && !words[0].starts_with('#')) readLine(words);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), lineNumber, error.what()));
            }
    }

    Score score;

private:
    /// A voice, and how far its notes have come.
    struct Part {
        Voice voice;
        double seconds = 0;
    };

    void readLine(const Words& words) {
        const std::string& head = words[0];
        if (head == "music") {
            score.isMusic = true;
        } else if (words.size() < 2) {
            throw std::runtime_error(head + " stands alone");
        } else if (head == "peak") {
            score.peak = number(words[1]);
        } else if (head == "step") {
            step_ = number(words[1]);
        } else if (head == "bar") {
            bar_ = int(number(words[1]));
        } else if (head == "voice") {
            for (const std::string& word : std::span(words).subspan(2)) setField(parts_[words[1]].voice, word);
        } else {
            // Any other first word must name a voice already set up, or lookUp raises.
            play(lookUp(parts_, head, "voice"), std::span(words).subspan(1));
        }
    }

    void play(Part& part, std::span<const std::string> steps) {
        // A last word such as "x4" plays the rest of the line four times. Each pass starts where
        // the one before ended, because the part keeps its seconds; "x0" plays nothing.
        if (steps.back().starts_with('x')) {
            for (int left = int(number(steps.back().substr(1))); left > 0; --left)
                play(part, steps.first(steps.size() - 1));
            return;
        }
        std::size_t sounding = score.notes.size();  // From here on, the notes that a "-" holds.
        int inBar = 0;
        for (const std::string& step : steps) {
            if (step == "|") {
                // Only a "|" checks the count, so steps after the last one, or in a line without
                // any, go unchecked.
                if (std::exchange(inBar, 0) != bar_)
                    throw std::runtime_error(fmt::format("a bar needs {} steps", bar_));
                continue;
            }
            // A rest moves the mark past all notes, so a "-" after it, or at the start of a line,
            // holds nothing and only passes time.
            if (step != "-") sounding = score.notes.size();
            if (step != "-" && step != ".") strike(part, step);
            // New notes have length 0 and get their first step here. With a step of 0.1, "C4 - -
            // ." gives a note of 0.3 seconds and moves the part on by 0.4.
            for (Note& note : std::span(score.notes).subspan(sounding)) note.length += step_;
            part.seconds += step_;
            ++inBar;
        }
        score.seconds = std::max(score.seconds, part.seconds);
    }

    /// "C4+E4+G4" is a chord; in brackets it is played softly.
    void strike(const Part& part, const std::string& step) {
        const bool isSoft = step.starts_with('(') && step.ends_with(')');
        // Each note carries a copy, so softening this one, or a later voice line, leaves the part
        // and its earlier notes alone.
        Voice voice = part.voice;
        if (isSoft) voice.level *= 0.5;
        for (const std::string& note : split(isSoft ? step.substr(1, step.size() - 2) : step, '+')) {
            score.notes.push_back({.voice = voice, .start = part.seconds, .hertz = hertzOf(note)});
        }
    }

    std::map<std::string, Part> parts_;
    double step_ = 0.1;
    int bar_ = 8;
};

}  // namespace

Score readRecipe(const std::filesystem::path& file) {
    Reader reader;
    reader.read(file.parent_path() / "instruments.txt");
    reader.read(file);
    // Without notes there would be only silence, and scaleToPeak would divide by its peak of 0.
    if (reader.score.notes.empty()) throw std::runtime_error(file.string() + " has no notes");
    return reader.score;
}

}  // namespace synth
