// Plays at random, and checks every minute or so that a level can still be won from wherever that has led.

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <set>

#include <fmt/ranges.h>

#include "app/application.h"
#include "drive/hands.h"
#include "drive/player.h"
#include "drive/scratch_folder.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/frame.h"
#include "engine/platform/clock.h"
#include "engine/platform/desktop.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "game/level/level_manager.h"
#include "game/stage/touch_areas.h"
#include "shell/panel_manager.h"
#include "stress/unseen.h"

namespace {

namespace input = engine::input;
using engine::Vec2;
using engine::clock::playTime;
using Game::LevelManager;
using Kind = input::Pointer::Kind;

/// Something that a finger can reach.
struct Target {
    std::string path;
    Vec2 centre;
};

// An inactive object ends the walk there, so nothing below it is listed either. A handler counts
// only if it is the topmost object at its own centre, since a tap there would otherwise land on
// whatever covers it.
void addTargets(engine::Object& object, std::vector<Target>& targets) {
    if (!object.isActive()) return;
    if (engine::runningOn<engine::PointerHandler>(object) && engine::isVisible(object)) {
        const Vec2 centre = engine::screenRect(object).centre();
        if (engine::topmostAt(centre).get() == &object) targets.push_back({object.path(), centre});
    }
    for (int index = 0; index < object.childCount(); ++index) addTargets(object.child(index), targets);
}

std::vector<Target> reachableTargets() {
    std::vector<Target> targets;
    for (const engine::ObjectRef& root : engine::rootObjects()) addTargets(*root, targets);
    return targets;
}

// Looks only at the last part of the path, and case matters: "backBtnClick" matches through "back"
// and "CloseLastView" through "Close". The path must hold a slash, because substr throws when
// rfind finds none.
bool leadsBack(const Target& target) {
    const std::string name = target.path.substr(target.path.rfind('/'));
    return std::ranges::any_of(std::array{"Close", "back", "Later", "Restart"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

// True only while nothing lies over the play area, so an open panel there makes it false even in
// the Playing state. Both winALevel and hold stop careful play on it.
bool canFire() {
    const engine::ObjectRef touched = engine::topmostAt(drive::playArea);
    return touched && touched->component<Nimbrel::ClickToFire>() && LevelManager::Instance &&
           LevelManager::Instance->CurrentState == LevelManager::State::Playing;
}

class Monkey {
public:
    // The seed is inverted because run gives the plain one to the game's own generator. The two
    // then start from different states, and a run still repeats from one number.
    explicit Monkey(std::uint64_t seed) : dice_(~seed) {}

    /// For 20 to 100 seconds.
    void romp() {
        const double start = playTime();
        for (const double end = start + dice_.between(20, 100); playTime() < end; ++deeds) {
            doSomething();
            // Often at once, so that panels are caught while they open and close.
            drive::wait(oneIn(3) ? 0 : dice_.between(0, oneIn(20) ? 6 : 0.7f));
        }
        // moveAFinger may have left any of these fingers down. They are lifted here so that none
        // is still held while winALevel plays.
        for (int finger = firstFinger; finger < endFinger; ++finger) post(Kind::Cancel, finger, {0, 0});
        drive::step();
        // Only random play is counted, so the careful play of winALevel takes nothing from the
        // minutes asked for.
        seconds += playTime() - start;
    }

    /// Backs out of whatever is open and plays with care. Raises when that wins no level.
    void winALevel() {
        // The mark to beat, which follows the count down. If it is 5 and progress is reset to 0,
        // the mark becomes 0 and winning one level is enough.
        int completed = LevelManager::CompletedLevel();
        const auto hasWon = [&] {
            completed = std::min(completed, LevelManager::CompletedLevel());  // A developer can start afresh.
            return LevelManager::CompletedLevel() > completed;
        };
        for (const double end = playTime() + patienceSeconds; !hasWon();) {
            if (playTime() > end) throw std::runtime_error("no level could be won");
            if (canFire()) {
                drive::playUntil([&] { return hasWon() || !canFire(); }, patienceSeconds);
            } else {
                backOut();
            }
        }
        ++wins;
    }

    double seconds = 0;
    int deeds = 0, wins = 0;
    std::map<std::string, int> tapsByPath;
    std::deque<std::string> lastTaps;

private:
    static constexpr double patienceSeconds = 900;
    // The end is exclusive, so these are fingers 2, 3 and 4.
    static constexpr int firstFinger = 2, endFinger = 5;  // The others are those of hands.h.

    bool oneIn(int count) { return dice_.below(0, count) == 0; }
    // The list must not be empty. The result refers into the list, which therefore has to outlive
    // it.
    const auto& anyOf(const auto& list) { return list[dice_.below(0, int(std::size(list)))]; }
    Vec2 anywhere() { return {dice_.between(-560, 560), dice_.between(-980, 980)}; }
    static void post(Kind kind, int finger, Vec2 point) { input::post(input::Pointer{kind, finger, point}); }

    // Called before the tap is made, so that if the tap raises an error, its target is already the
    // last in the list that run prints.
    Vec2 note(const Target& target) {
        ++tapsByPath[target.path];
        lastTaps.push_back(fmt::format("{:.2f} s {}", playTime(), target.path));
        if (lastTaps.size() > 20) lastTaps.pop_front();
        return target.centre;
    }

    /// The less worn of two targets, which leads into the corners of the game.
    Vec2 aim() {
        const auto targets = reachableTargets();
        if (targets.empty()) return anywhere();
        const Target &first = anyOf(targets), &second = anyOf(targets);
        const auto taps = [&](const Target& target) {
            // Looks before indexing, as operator[] would add an entry for a target that was merely
            // considered, and run reports the size of this map as the targets reached.
            return tapsByPath.contains(target.path) ? tapsByPath[target.path] : 0;
        };
        // With 5 taps on the first and 2 on the second, the second is taken. A tie goes to the
        // first, and both draws may be the same target.
        return note(taps(second) < taps(first) ? second : first);
    }

    void doSomething() {
        // One roll from 0 to 99, compared with rising bounds, so each share is the gap between
        // neighbours: 40 in 100 tap a target, 6 tap anywhere, and 99 alone pauses and resumes.
        const int roll = dice_.below(0, 100);
        if (roll < 40) return drive::tapAt(aim());
        if (roll < 46) return drive::tapAt(anywhere());
        if (roll < 54) return drum();
        if (roll < 62) return tapTwoAtOnce();
        if (roll < 70) return hold();
        if (roll < 82) return moveAFinger();
        if (roll < 85) return input::post(input::Wheel{anywhere(), {0, dice_.between(-9, 9)}});
        if (roll < 92) return pressAKey();
        if (roll < 99) return typeSomething();
        for (const bool paused : {true, false}) engine::notifyPause(paused);
    }

    void drum() {
        // Aimed once, so the later of the 2 to 7 taps hit the same point even if the first has
        // opened something over it.
        const Vec2 point = aim();
        for (int left = dice_.below(2, 8); left > 0; --left) drive::tapAt(point);
    }

    void tapTwoAtOnce() {
        const Vec2 first = aim(), second = aim();
        for (const Kind kind : {Kind::Down, Kind::Up}) {
            post(kind, firstFinger, first);
            post(kind, firstFinger + 1, second);
            // Without a step after Down, both fingers go down and up with no frame run here in
            // between.
            if (oneIn(2)) drive::step();
        }
    }

    /// Careful now and then, so that the panels of a won stage get their share.
    void hold() {
        const double end = playTime() + dice_.between(0.1f, 4);
        // Careful play lasts up to 6 seconds past the end drawn above, so 6.1 to 10 seconds in
        // all, and stops early once something covers the play area.
        if (canFire() && oneIn(2)) return drive::playUntil([&] { return playTime() > end + 6 || !canFire(); }, 60);
        drive::press();
        drive::wait(end - playTime());
        drive::release();
    }

    /// Fingers stay down across other deeds, and their events come in any order.
    void moveAFinger() {
        constexpr Kind kinds[] = {Kind::Down, Kind::Down, Kind::Move, Kind::Move, Kind::Up, Kind::Up, Kind::Cancel};
        const Kind kind = anyOf(kinds);
        const int finger = dice_.below(firstFinger, endFinger);
        post(kind, finger, oneIn(2) ? aim() : anywhere());
    }

    void pressAKey() {
        constexpr const char* keys[] = {"space", "return", "escape", "backspace", "delete", "left",   "right", "home",
                                        "end",   "1",      "2",      "c",         "ctrl+a", "ctrl+c", "ctrl+v"};
        drive::key(anyOf(keys));
    }

    void typeSomething() {
        // Among them are format placeholders, quotes, markup, line breaks, characters of several
        // bytes, bytes that are not valid UTF-8 and a very long line.
        static const std::string texts[] = {"Vega",  " ",   "a@b.c", "{}%s\"\\", "<color=#f00>",
                                            "星星👾", "α β", "\n\t",  "\xff\xc3", std::string(300, 'W')};
        // One time in four the text only reaches the clipboard, where a later ctrl+v can find it.
        oneIn(4) ? engine::desktop::setClipboard(anyOf(texts)) : drive::type(anyOf(texts));
    }

    void backOut() {
        auto targets = reachableTargets();
        // Three times in four only the targets that lead back are kept, and only if there are
        // some, so the filter never empties the list.
        if (std::ranges::any_of(targets, leadsBack) && !oneIn(4)) std::erase_if(targets, std::not_fn(leadsBack));
        // Between two stages the home menu is all there is to tap, and that would only open more.
        if (!targets.empty() && (!PanelManager::panelNames.empty() || oneIn(4))) drive::tapAt(note(anyOf(targets)));
        // Waits even when nothing was tapped: this moves the play time on, without which the
        // deadline in winALevel would never come.
        drive::wait(0.4);
    }

    engine::Generator dice_;
};

int run(app::Options options, std::uint64_t seed, double minutes) {
    // Declared before the game, so the folder is removed only after the game has been destroyed.
    const drive::ScratchFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path();
    // The generator and the clock are set before the game is built, so that its start repeats with
    // the seed too.
    engine::chance() = engine::Generator(seed);
    engine::clock::simulate(support::startMillis);
    app::Application game(options);

    Monkey monkey(seed);
    std::set<std::string> panels;
    // Runs for each frame that the drive functions step, so a logged error surfaces during the
    // deed that caused it. Every 30th frame is also painted.
    drive::setFrameRunner([&] {
        engine::runFrame(support::frameSeconds,
                         engine::clock::frameCount() % 30 ? engine::Action() : stress::paintUnseen);
        panels.insert(PanelManager::panelNames.begin(), PanelManager::panelNames.end());
        if (engine::log::errorCount() > 0) throw std::runtime_error("an error was logged");
    });
    try {
        // Checked only between rounds, so a run ends after a won level and usually goes somewhat
        // over: 15 minutes means at least 900 seconds of romping.
        while (monkey.seconds < minutes * 60) {
            monkey.romp();
            monkey.winALevel();
        }
    } catch (const std::exception& error) {
        // Printed here, while the game still exists and its tree can be read.
        std::cerr << fmt::format("{}\nThe last taps:\n{}\n", drive::visibleTree(), fmt::join(monkey.lastTaps, "\n"));
        throw std::runtime_error(fmt::format("{} at {:.2f} s", error.what(), playTime()));
    }
    // The game itself writes to stdout.
    fmt::print(stderr, "{:.0f} s at random of {:.0f} s, {} deeds, {} targets, a level won {} times; panels: {}\n",
               monkey.seconds, playTime(), monkey.deeds, monkey.tapsByPath.size(), monkey.wins, fmt::join(panels, " "));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    using Text = const std::string&;
    app::Options options;
    std::uint64_t seed = 1;
    double minutes = 15;
    // The rows write into these locals by reference, and run is called from a lambda that reads
    // them only when it is invoked.
    auto rows = app::gameOptions(options);
    rows.front().help = "Where progress and the log are kept (default: a temporary folder)";
    rows.push_back(
        {"--seed", "N", "The same seed repeats a run (default: 1)", [&](Text value) { seed = std::stoull(value); }});
    rows.push_back({"--minutes", "N", "Simulated minutes of random play (default: 15)",
                    [&](Text value) { minutes = drive::toNumber(value); }});
    return app::runProgram(argc, argv, "Taps, holds and types at random, and checks that the game survives it.", rows,
                           [&] { return run(options, seed, minutes); });
}
