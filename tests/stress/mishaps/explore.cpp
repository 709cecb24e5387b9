#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <ranges>
#include <span>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <rapidcheck.h>
#include <rapidcheck/state.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "core/global.h"
#include "core/local_save.h"
#include "core/numbers.h"
#include "data/local_data.h"
#include "data/other_data.h"
#include "data/redeem/pending_order.h"
#include "data/redeem_award.h"
#include "drive/hands.h"
#include "drive/scratch_folder.h"
#include "drive/sight.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "game/skins/skin_controller.h"
#include "net/network_ctrl.h"
#include "server/local_server.h"
#include "shell/root_controller.h"
#include "stress/mishaps/mishaps.h"
#include "support/connection.h"
#include "support/frames.h"
#include "support/held_store.h"
#include "support/whole_game.h"

namespace mishaps {
namespace {

namespace fs = std::filesystem;

constexpr const char* videoReport = "C2S_ad202202_event";
constexpr const char* orderType = "C2S_202202_duihuan";
const char* const secondPlayer = "5ec0d0a11ce0b0b2";
/// One whom the server has not seen before the sequence logs in as them.
const char* const newPlayer = "0de1a7ed5a1e5b0b";
const char* const playerNames[] = {"the first player", "the second player", "the new player"};
/// What the error raised halfway through a write says, so that only it is excused by its step.
constexpr const char* raisedHalfway = "an error raised halfway through a write";
/// A run that such an error ended ends with this, as a crash.
constexpr int crashed = 3;

/// The shop's two cannons that a balance buys, one in each currency.
struct ForSale {
    int skin;
    const char *button, *shown;
    int price;
};
constexpr ForSale cannons[] = {{7, "Line2/SkinButton#4", "100,000-diamond", 100'000},
                               {6, "Line1/SkinButton#4", "1,000,000-coin", 1'000'000}};

/// The cards of the task list that a balance pays for, as the local server offers them.
struct Card {
    const char *name, *shown;
    bool inCoins;
    int price;
};
constexpr Card cards[] = {{"SmallCard", "2,000-diamond", false, 2000},
                          {"SmallCard#4", "20,000-diamond", false, 20'000},
                          {"SmallCard#2", "30,000-coin", true, 30'000},
                          {"SmallCard#5", "300,000-coin", true, 300'000}};

/// Diamonds and coins, as the device holds them or as a sum of prices.
struct Balances {
    double diamonds = 0;
    double coins = 0;
    bool operator==(const Balances&) const = default;
    Balances operator-(const Balances& other) const { return {diamonds - other.diamonds, coins - other.coins}; }
    Balances& operator+=(const Balances& other) {
        diamonds += other.diamonds;
        coins += other.coins;
        return *this;
    }
    std::string shown() const {
        return fmt::format("{} diamonds and {} coins", numbers::plain(diamonds), numbers::plain(coins));
    }
    static Balances now() { return {RedeemAward::getCurrentDiamond(), double(RedeemAward::getCurrentCoin())}; }
    static Balances of(bool inCoins, double price) { return inCoins ? Balances{0, price} : Balances{price, 0}; }
};

/// The orders of one player, and what they cost.
struct Orders {
    int count = 0;
    Balances cost;
    bool operator==(const Orders&) const = default;
    void add(bool inCoins, double price) {
        ++count;
        cost += Balances::of(inCoins, price);
    }
    std::string shown() const { return fmt::format("{} orders worth {}", count, cost.shown()); }
};

/// A fixed-size text in memory that outlives each run.
template <std::size_t size>
struct Note {
    char text[size] = {};

    void add(std::string_view line) {
        const std::size_t used = std::strlen(text), room = size - 1 - used;
        std::memcpy(text + used, line.data(), std::min(room, line.size()));
    }
    std::string_view view() const { return text; }
};

/// One sequence as it is played, in memory that outlives each run of the game.
struct Sequence {
    Writes writes;
    int next = 0;                ///< The step that the next run plays first.
    int killAtTheNextStart = 0;  ///< Before that write from the next start of the game on.
    std::int64_t millis = support::startMillis;
    Note<32> firstPlayer;
    Balances prepared;  ///< In the prepared folder that each sequence starts from.
    bool isPlayerSeen[3] = {true, false, false};
    int presses = 0;     ///< Of Redeem, on a card that the player could afford then.
    int unrewarded = 0;  ///< Videos that a kill ended between their start and their reward.
    bool hasHeldAStore = false, hasHeardAnOddAnswer = false, hasRaised = false;
    Note<2048> errors;  ///< Those that no step caused.
    Note<4096> fault;   ///< Why a run could not go on, or what the look after the sequence found.
    int counted = 0, credited = 0;
    bool keepsAMessage = false;

    Balances start;  ///< Drawn for the sequence, and set before its first step.
    bool isStartSet = false;
    Balances lowest;  ///< After any step, and at the look.
    Balances bought;  ///< In the shop, by what it has unlocked.
    Balances end;
    int changesInWrites = 0, raiseAt = 0;  ///< An error is raised before that change; never when it is 0.

    /// The orders that the device paid, by the player whose order it kept, and those on the server.
    Orders paid[3], placed[3];
    /// Each order that the device kept, as the writes on disk show it: held when its keeping holds a price, and kept
    /// until its answer or a login forgets it. What the balances fell by in a write that changes an order is what
    /// that order took, or gave back.
    struct KeptOrder {
        Note<24> number;
        int player = 0;
        bool inCoins = false, isKept = false, isHeld = false;
        double held = 0;
        Balances took;
    };
    KeptOrder orders[16];
    int orderCount = 0;
    Balances onDisk;  ///< As the last write of the preferences left them.
};
Sequence* sequence = nullptr;

/// A whole number from `low` up to but not including `high`, drawn from the whole range whatever the size of the
/// sequence, which only its length follows. It shrinks towards `low`.
int anyOf(int low, int high) { return *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(low, high)); }

/// The steps need nothing of each other to be chosen, so that any of them can be shrunk away.
struct Model {};
struct Step : rc::state::Command<Model, support::WholeGame> {
    /// Plays the step in the running game; false when the game is to end here and start again.
    virtual bool play(support::WholeGame& game) const = 0;
};
using Steps = rc::state::Commands<rc::state::Command<Model, support::WholeGame>>;

bool isLoggedIn() { return NetWorkCtrl::isNetValid(); }

std::string uidOf(int player) {
    return player == 0 ? std::string(sequence->firstPlayer.view()) : player == 1 ? secondPlayer : newPlayer;
}

int playerOf(std::string_view uid) { return uid == secondPlayer ? 1 : uid == newPlayer ? 2 : 0; }

void noteTheLowest() {
    const Balances now = Balances::now();
    sequence->lowest = {std::min(sequence->lowest.diamonds, now.diamonds), std::min(sequence->lowest.coins, now.coins)};
}

bool tapIfVisible(std::string_view name) {
    if (!drive::isVisible(name)) return false;
    drive::tap(name);
    drive::wait(0.5);
    return true;
}

bool isBusy() { return Global::MainCtr && Global::MainCtr->mLoading && Global::MainCtr->mLoading->isActiveInTree(); }

/// Whatever an earlier step left open, as a step may end before an answer has come.
void clearTheScreen() {
    for (int round = 0; round < 4; ++round) {
        (void)drive::waitUntil([] { return !isBusy(); }, 6);
        bool isClear = true;
        for (const char* close : {"RedeemSuccessPanel/main/CloseView", "RedeemPanel/main/CloseView", "backBtnClick"}) {
            isClear &= !tapIfVisible(close);
        }
        if (isClear) return;
    }
}

/// Cuts the connection, so that the game logs in again as whoever it now takes itself for.
void logInAgain(support::WholeGame& game, const std::string& uid) {
    OtherData::updateUid(uid);
    if (isLoggedIn()) {
        game.server().gateway.dropConnections();
        (void)drive::waitUntil([] { return !isLoggedIn(); }, 2);
    }
    (void)drive::waitUntil(isLoggedIn, 12);
    drive::wait(1);
}

const char* ordinal(int number) {
    return number % 10 == 1 && number != 11   ? "st"
           : number % 10 == 2 && number != 12 ? "nd"
           : number % 10 == 3 && number != 13 ? "rd"
                                              : "th";
}

struct WatchVideos : Step {
    int count = anyOf(1, 24);
    bool whileTheLoginWaits = *rc::gen::arbitrary<bool>();

    bool play(support::WholeGame& game) const override {
        // Until the game starts again.
        if (whileTheLoginWaits && !std::exchange(isWaitingRun, true)) {
            game.server().gateway.delayNextLogin(3600);
            if (isLoggedIn()) game.server().gateway.dropConnections();
            (void)drive::waitUntil([] { return !isLoggedIn(); }, 2);
        }
        for (int video = 0; video < count && watchOne(); ++video) {
        }
        tapIfVisible("Close");
        return true;
    }

    static inline bool isWaitingRun = false;

    /// On the first skin that videos unlock and that is still locked. An answer to an earlier step may open a panel
    /// over the shop, which then opens again.
    static bool watchOne() {
        for (const char* skin : {"Line2/SkinButton#2", "Line2/SkinButton#3"}) {
            if (!drive::isVisible(skin)) {
                tapIfVisible("Close");
                clearTheScreen();
                drive::tap("Button_Shop");
                drive::wait(0.5);
            }
            drive::tap(skin);
            drive::step();
            if (!drive::isVisible("UnlockButton")) continue;
            ++sequence->unrewarded;
            drive::tap("UnlockButton");
            drive::gone("AdOverlay");
            drive::wait(0.5);
            --sequence->unrewarded;
            return true;
        }
        return false;
    }

    void show(std::ostream& out) const override {
        out << "watch " << count << " rewarded video" << (count == 1 ? "" : "s")
            << (whileTheLoginWaits ? " while the login waits" : ", connected or not");
    }
};

struct Redeem : Step {
    int card = anyOf(0, int(std::size(cards)));

    bool play(support::WholeGame&) const override {
        press(cards[card]);
        return true;
    }

    /// Ends a second after the press, so that an answer may still be on its way.
    static void press(const Card& chosen) {
        clearTheScreen();
        drive::tap("Button_Apply");
        drive::wait(1);
        if (tapIfVisible(chosen.name) && drive::isVisible("redeemGame")) {
            const Balances now = Balances::now();
            sequence->presses += (chosen.inCoins ? now.coins : now.diamonds) >= chosen.price;
            drive::tap("redeemGame");
            drive::wait(0.5);
        }
    }

    void show(std::ostream& out) const override { out << "press Redeem on the " << cards[card].shown << " card"; }
};

struct Buy : Step {
    int cannon = anyOf(0, int(std::size(cannons)));

    bool play(support::WholeGame&) const override {
        tapIfVisible("Close");
        clearTheScreen();
        drive::tap("Button_Shop");
        drive::wait(0.5);
        drive::tap(cannons[cannon].button);
        drive::step();
        tapIfVisible("UnlockButton");
        tapIfVisible("Close");
        return true;
    }

    void show(std::ostream& out) const override { out << "buy the " << cannons[cannon].shown << " cannon in the shop"; }
};

/// Before a change that a write of the device's preferences holds, as an error in the game's own code would.
struct RaiseInAWrite : Step {
    int change = anyOf(1, 41);

    bool play(support::WholeGame&) const override {
        sequence->hasRaised = true;
        sequence->raiseAt = sequence->changesInWrites + change;
        return true;
    }

    void show(std::ostream& out) const override {
        out << "raise an error before the " << change << ordinal(change)
            << " change inside a write from here, in this run of the game, which starts again if nothing catches it";
    }
};

struct Cut : Step {
    enum Moment { BeforeTheServerReads, AfterTheServerServes, BeforeTheGameReads };
    Moment moment = *rc::gen::element(BeforeTheServerReads, AfterTheServerServes, BeforeTheGameReads);
    bool isOfAnOrder = *rc::gen::arbitrary<bool>();

    bool play(support::WholeGame& game) const override {
        server::Gateway& gateway = game.server().gateway;
        const char* type = isOfAnOrder ? orderType : videoReport;
        if (moment == BeforeTheServerReads) gateway.dropConnections();
        if (moment == AfterTheServerServes) gateway.dropBeforeAnswering(type);
        if (moment == BeforeTheGameReads) gateway.loseAnswer(type);
        drive::step();
        return true;
    }

    void show(std::ostream& out) const override {
        const char* what = isOfAnOrder ? "order" : "video report";
        if (moment == BeforeTheServerReads) out << "cut the connection now, before the server reads what is sent";
        if (moment == AfterTheServerServes) out << "cut the connection once the server has served the next " << what;
        if (moment == BeforeTheGameReads) out << "lose the answer to the next " << what << " before the game reads it";
    }
};

struct KillBefore : Step {
    int write = anyOf(1, 41);
    /// Counted from the next start of the game, when what was kept goes out, and not from here.
    bool isAtTheNextStart = *rc::gen::arbitrary<bool>();

    bool play(support::WholeGame&) const override {
        if (isAtTheNextStart) {
            sequence->killAtTheNextStart = write;
        } else {
            sequence->writes.killBefore = sequence->writes.commits + write;
        }
        return true;
    }

    void show(std::ostream& out) const override {
        out << "kill the game before its " << write << ordinal(write) << " write "
            << (isAtTheNextStart ? "from its next start" : "from here") << ", and start it again";
    }
};

struct Restart : Step {
    bool play(support::WholeGame&) const override { return false; }
    void show(std::ostream& out) const override { out << "quit the game and start it again"; }
};

struct LogInAs : Step {
    bool isSecond = *rc::gen::arbitrary<bool>();

    bool play(support::WholeGame& game) const override {
        sequence->isPlayerSeen[1] |= isSecond;
        const std::string uid = isSecond ? secondPlayer : std::string(sequence->firstPlayer.view());
        if (OtherData::getUid() != uid) logInAgain(game, uid);
        return true;
    }

    void show(std::ostream& out) const override {
        out << "log in as the " << (isSecond ? "second" : "first") << " player";
    }
};

/// A player whom the server has never seen watches videos and presses Redeem on the device before their very first
/// login, which the server makes wait, and then is let in. Once they have been seen, a log-in as them again.
struct FirstLogin : Step {
    int videos = anyOf(0, 4);
    int card = anyOf(0, int(std::size(cards)));

    bool play(support::WholeGame& game) const override {
        if (std::exchange(sequence->isPlayerSeen[2], true)) {
            if (OtherData::getUid() != newPlayer) logInAgain(game, newPlayer);
            return true;
        }
        game.server().gateway.delayNextLogin(20);
        OtherData::updateUid(newPlayer);
        if (isLoggedIn()) game.server().gateway.dropConnections();
        (void)drive::waitUntil([] { return !isLoggedIn(); }, 2);
        for (int video = 0; video < videos && WatchVideos::watchOne(); ++video) {
        }
        tapIfVisible("Close");
        Redeem::press(cards[card]);
        (void)drive::waitUntil(isLoggedIn, 40);
        drive::wait(1);
        return true;
    }

    void show(std::ostream& out) const override {
        out << "the very first login of a new player, which the server makes wait, after " << videos
            << " rewarded video" << (videos == 1 ? "" : "s") << " and a press of Redeem on the " << cards[card].shown
            << " card";
    }
};

struct HoldStore : Step {
    bool isTheServers = *rc::gen::arbitrary<bool>();
    int steps = anyOf(1, 4);

    bool play(support::WholeGame&) const override {
        sequence->hasHeldAStore = true;
        held.emplace(folder / (isTheServers ? "server.db" : "preferences.db"));
        heldFor = steps + 1;
        return true;
    }

    void show(std::ostream& out) const override {
        out << "another program holds " << (isTheServers ? "server.db" : "preferences.db") << " through the next "
            << steps << " step" << (steps == 1 ? "" : "s");
    }

    /// After each step of a run.
    static void release() {
        if (held && --heldFor == 0) held.reset();
    }

    static inline fs::path folder;
    static inline std::optional<support::HeldStore> held;
    static inline int heldFor = 0;
};

struct OddAnswer : Step {
    struct Oddity {
        const char *place, *shown;
        Json value;
    };
    static inline const Oddity oddities[] = {
        {"/data/order/cost", "\"cost\" \"2,000\"", "2,000"},
        {"/data/order/cost", "\"cost\" 1e30", 1e30},
        {"/data/order/cost", "\"cost\" -1,000,000", -1'000'000},
        {"/data/order/currency", "\"currency\" \"ac2\"", "ac2"},
    };
    int oddity = anyOf(0, int(std::size(oddities)));

    bool play(support::WholeGame& game) const override {
        sequence->hasHeardAnOddAnswer = true;
        const Oddity& odd = oddities[oddity];
        game.server().gateway.alterAnswer(orderType, odd.place, odd.value);
        return true;
    }

    void show(std::ostream& out) const override {
        out << "the server answers the next order with " << oddities[oddity].shown;
    }
};

/// Each error is excused only by a step that was played and causes it, by its own text. A store that another program
/// holds makes the game and the local server say that they could not save, and a quit while it is held loses what was
/// not saved. An odd answer leaves its order kept, and says why.
bool isCausedBySteps(std::string_view line) {
    const auto says = [&](std::string_view text) { return line.find(text) != line.npos; };
    return (sequence->hasHeldAStore && (says("database is locked") || says("could not be saved"))) ||
           (sequence->hasHeardAnOddAnswer && says("cannot be taken")) || (sequence->hasRaised && says(raisedHalfway));
}

/// Notes each error that no step caused, and each fall of a balance that the game tells of.
void listen() {
    engine::log::listen([](engine::log::Level level, std::string_view line) {
        if (level < engine::log::Level::Error || isCausedBySteps(line)) return;
        sequence->errors.add(line);
        sequence->errors.add("\n");
    });
    engine::preferences::beforeEachChangeInAWrite([](std::string_view) {
        if (++sequence->changesInWrites != sequence->raiseAt) return;
        // The write that would have paid is abandoned.
        sequence->raiseAt = 0;
        throw std::runtime_error(raisedHalfway);
    });
}

Sequence::KeptOrder& orderNumbered(const std::string& number) {
    const auto orders = std::span(sequence->orders, sequence->orderCount);
    const auto found = std::ranges::find_if(orders, [&](const auto& order) { return order.number.view() == number; });
    if (found != orders.end()) return *found;
    require(sequence->orderCount < int(std::size(sequence->orders)), "more orders are kept than the test can follow");
    Sequence::KeptOrder& added = sequence->orders[sequence->orderCount++];
    added.number.add(number);
    return added;
}

/// Each write of the preferences that changes what is kept or held of an order is that order's payment, or what it
/// gives back: so a price counts as paid only once the write that takes it is on disk, and for the player whose order
/// it is.
void followTheOrders(bool isOfThePreferences) {
    if (!isOfThePreferences) return;
    std::map<std::string, std::pair<int, bool>> kept;  // By number: the player and the currency.
    const std::string keptText = LocalSave::get().getItem("pendingOrder");
    const Json stored = keptText.empty() ? Json::array() : Json::parse(keptText);
    for (const Json& entry : stored.is_array() ? stored : Json::array({stored})) {
        const Json& message = entry.contains("answered") ? entry["answered"] : entry;
        const Json& data = message["data"];
        const Json& seq = message["seq"];
        kept[seq.is_string() ? seq.get<std::string>() : seq.dump()] = {playerOf(data.value("uid", "")),
                                                                       data.value("currency", "") == "ac2"};
    }
    const std::string heldText = LocalSave::get().getItem("pendingOrderHeld");
    const Json held = heldText.empty() ? Json::object() : Json::parse(heldText);
    for (const auto& [number, order] : kept) orderNumbered(number);
    for (const auto& [number, price] : held.items()) orderNumbered(number);

    // A hold takes its price and its end gives it back; what is left of the fall is what a settled answer took, of the
    // order that it forgot, or else what the keeping of an order took beside its hold, or what a write that a kill tore
    // gave back as the restart found the order kept again.
    const std::string recordsText = LocalSave::get().getItem("LocalData");
    const Json records =
        recordsText.empty() ? Json::object() : Json::parse(recordsText).value("RedeemAward", Json::object());
    const Balances now{records.value("allDiamon", 0.0), records.value("allCoin", 0.0)};
    Balances left = std::exchange(sequence->onDisk, now) - now;
    Sequence::KeptOrder *settled = nullptr, *newlyHeld = nullptr, *newlyKept = nullptr;
    for (auto& order : std::span(sequence->orders, sequence->orderCount)) {
        const std::string number(order.number.view());
        const auto keeps = kept.find(number);
        const bool isKept = keeps != kept.end(), isHeld = held.contains(number);
        if (isKept) std::tie(order.player, order.inCoins) = keeps->second;
        if (isHeld) {
            order.inCoins = held[number]["currency"] == "ac2";
            order.held = held[number]["price"].get<double>();
        }
        if (isHeld != order.isHeld) {
            const Balances hold = Balances::of(order.inCoins, isHeld ? order.held : -order.held);
            order.took += hold;
            left += Balances{} - hold;
            if (isHeld && !newlyHeld) newlyHeld = &order;
        }
        if (order.isKept && !isKept && !settled) settled = &order;
        if (!order.isKept && isKept && !newlyKept) newlyKept = &order;
        order.isKept = isKept;
        order.isHeld = isHeld;
    }
    if (Sequence::KeptOrder* paying = settled ? settled : newlyHeld ? newlyHeld : newlyKept) paying->took += left;
}

/// As if the player had earned them, and the server held them too.
void setTheStartingBalances() {
    RedeemAward::Info["allDiamon"] = sequence->start.diamonds;
    RedeemAward::Info["allCoin"] = int(sequence->start.coins);
    LocalData::Instance().saveDataToServer();
    require(support::settles(), "the starting balances did not reach the server");
    sequence->isStartSet = true;
}

/// Starts the game on the folder, as after a restart, and runs the body; a raised error is noted as the fault.
void runGame(const fs::path& folder, const std::function<void(support::WholeGame&)>& body) {
    // What goes wrong is told in the sequence's fault, once it has been shrunk.
    require(std::freopen("/dev/null", "w", stderr) != nullptr, "the errors cannot be silenced");
    engine::clock::simulate(sequence->millis);
    engine::chance() = engine::Generator(sequence->next + 7);
    watchWrites(sequence->writes, followTheOrders);
    if (const int write = std::exchange(sequence->killAtTheNextStart, 0)) {
        sequence->writes.killBefore = sequence->writes.commits + write;
    }
    listen();
    HoldStore::folder = folder;
    app::Options options;
    options.dataFolder = folder;
    support::WholeGame game(options);
    try {
        game.enterMain();
        drive::wait(1);
        if (!sequence->isStartSet) setTheStartingBalances();
        body(game);
        sequence->millis = engine::clock::unixMillis();
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).find(raisedHalfway) != std::string_view::npos) std::_Exit(crashed);
        sequence->fault.add(fmt::format("{}, with this in view:\n{}", error.what(), drive::visibleTree()));
        throw;
    }
}

void playFrom(const fs::path& folder, const Steps& steps) {
    runGame(folder, [&](support::WholeGame& game) {
        while (sequence->next < std::ssize(steps)) {
            const auto& step = static_cast<const Step&>(*steps[sequence->next]);
            const bool goesOn = step.play(game);
            ++sequence->next;
            HoldStore::release();
            noteTheLowest();
            sequence->millis = engine::clock::unixMillis();
            if (!goesOn) return;
        }
    });
}

/// Whether the connection has a message of that player still to send or to hear answered. Those of another player
/// may wait for their own.
bool sendsFor(const std::string& uid) {
    return std::ranges::any_of(NetWorkCtrl::Instance().msgBuffer, [&](const auto& kept) {
        const Json message = Json::parse(kept.second);
        const std::string named = message.contains("data") ? message["data"].value("uid", "") : "";
        return named.empty() || named == uid;
    });
}

/// Once every player has logged in, and all that was kept has gone out.
void look(const fs::path& folder) {
    runGame(folder, [](support::WholeGame& game) {
        sequence->counted = 0;
        for (int index = 0; index < int(std::size(sequence->placed)); ++index) {
            if (!sequence->isPlayerSeen[index]) continue;
            const std::string uid = uidOf(index);
            if (OtherData::getUid() != uid) logInAgain(game, uid);
            require(support::runUntil([&] { return isLoggedIn() && !sendsFor(uid); }, 60),
                    "the game did not settle as player " + uid);
            drive::wait(2);
        }
        for (int index = 0; index < int(std::size(sequence->placed)); ++index) {
            const Json player = game.server().game.player(uidOf(index));
            sequence->placed[index] = {};
            if (!sequence->isPlayerSeen[index] || !player.is_object()) continue;
            sequence->counted += player.value("video_cnt", 0);
            for (const Json& order : player.value("orders", Json::array())) {
                if (order["currency"] != "lv")
                    sequence->placed[index].add(order["currency"] == "ac2", order["cost"].get<double>());
            }
        }
        sequence->credited = creditedVideos();
        sequence->bought = {};
        if (const auto records = Nimbrel::HGameSkinController::LoadAllUnlockDatas()) {
            for (const auto& [skin, button, shown, price] : cannons) {
                const bool isBought = std::ranges::any_of(
                    records->datas, [&](const auto& record) { return record.skinID == skin && record.isUnlock; });
                if (isBought) sequence->bought += Balances::of(skin == cannons[1].skin, price);
            }
        }
        noteTheLowest();
        sequence->end = Balances::now();
        sequence->keepsAMessage = PrefManager::HasKey("pendingOrder") || PrefManager::HasKey("pendingOrderHeld") ||
                                  PrefManager::HasKey("videoReports") || PendingOrder::isWaiting();
    });
}

/// Plays the steps on a copy of the prepared folder, starting the game again after each kill, and returns what the
/// look after them found wrong.
std::string playAndLook(const fs::path& prepared, const Balances& start, const Steps& steps) {
    // A killed game leaves its own scratch folders behind, so they are made in this one.
    const drive::ScratchFolder scratch;
    const fs::path folder = scratch.path() / "data";
    fs::copy(prepared, folder, fs::copy_options::recursive);
    const Note<32> firstPlayer = sequence->firstPlayer;
    const Balances asPrepared = sequence->prepared;
    *sequence = {.millis = support::startMillis + 60'000,
                 .firstPlayer = firstPlayer,
                 .prepared = asPrepared,
                 .start = start,
                 .lowest = start,
                 .onDisk = asPrepared};

    // Each run is a process of its own, as the game's static state must be fresh. A kill before its write ends the
    // step that it falls in, and the next run goes on from the step after.
    enum Ending { Ended, Killed, Failed };
    std::string failure;
    const auto run = [&](const std::function<void()>& body) {
        const int status = inOwnProcess(body);
        // An error is raised within the run that armed it, and never as the game starts. A payment that was not on disk
        // as the run ended is lost with it.
        sequence->raiseAt = 0;
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Ended;
        const bool isRaised = WIFEXITED(status) && WEXITSTATUS(status) == crashed;
        if (isRaised || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && sequence->writes.killBefore > 0)) {
            sequence->writes.killBefore = 0;
            sequence->millis += 60'000;
            if (sequence->next < std::ssize(steps)) ++sequence->next;
            return Killed;
        }
        failure = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                      : fmt::format("exit status {}", WEXITSTATUS(status));
        return Failed;
    };
    while (sequence->next < std::ssize(steps)) {
        if (run([&] { playFrom(folder, steps); }) == Failed) {
            return fmt::format("step {} could not be played ({}): {}", sequence->next + 1, failure,
                               sequence->fault.view());
        }
    }
    // The look too may be killed, by a kill armed near the end, and then looks again.
    for (Ending ending = Killed; ending != Ended;) {
        ending = run([&] { look(folder); });
        if (ending == Failed) {
            return fmt::format("the look after the steps failed ({}): {}", failure, sequence->fault.view());
        }
    }

    std::string faults;
    const auto fault = [&](bool isFound, const std::string& what) {
        if (isFound) faults += "\n  " + what;
    };
    const Sequence& seen = *sequence;
    fault(seen.keepsAMessage, "a message stays kept after every player has logged in");
    fault(seen.counted < seen.credited || seen.counted > seen.credited + seen.unrewarded,
          fmt::format("the server counts {} videos, and the device credits {} ({} ended by a kill before their reward)",
                      seen.counted, seen.credited, seen.unrewarded));
    for (const Sequence::KeptOrder& order : std::span(seen.orders, seen.orderCount)) {
        if (order.took == Balances{}) continue;
        ++sequence->paid[order.player].count;
        sequence->paid[order.player].cost += order.took;
    }
    int orders = 0;
    Balances ordered;
    for (std::size_t player = 0; player < std::size(seen.placed); ++player) {
        fault(seen.placed[player] != seen.paid[player],
              fmt::format("the server holds {} of {}, and the device paid {}", seen.placed[player].shown(),
                          playerNames[player], seen.paid[player].shown()));
        orders += seen.placed[player].count;
        ordered += seen.placed[player].cost;
    }
    Balances spent = ordered;
    spent += seen.bought;
    fault(seen.start - seen.end != spent,
          fmt::format("the balances fell by {}, and what was ordered and bought cost {}: {} ordered and {} bought in "
                      "the shop",
                      (seen.start - seen.end).shown(), spent.shown(), ordered.shown(), seen.bought.shown()));
    fault(seen.lowest.diamonds < 0 || seen.lowest.coins < 0,
          fmt::format("the balances went down to {}", seen.lowest.shown()));
    fault(orders > seen.presses,
          fmt::format("the server holds {} orders, for {} presses of Redeem", orders, seen.presses));
    fault(!seen.errors.view().empty(), fmt::format("errors that no step caused:\n{}", seen.errors.view()));
    return faults;
}

/// The kinds of step, by the names that `--only` takes.
const char* const kinds[] = {"videos", "redeem",   "shop",   "cuts",    "players", "newcomers",
                             "kills",  "restarts", "stores", "answers", "raises"};

/// The steps that play the game come more often than those that only set up a mishap for them. A kind left out has no
/// weight, and one taken "kind*N" has N times its own.
rc::Gen<Steps::value_type> pickAStep(const Model& model, const std::vector<std::size_t>& times) {
    using rc::state::gen::execOneOfWithArgs;
    const auto weight = [&](const char* kind, std::size_t weight) {
        return times[std::ranges::find(kinds, std::string_view(kind)) - std::begin(kinds)] * weight;
    };
    return rc::gen::weightedOneOf<Steps::value_type>({
        {weight("videos", 4), execOneOfWithArgs<WatchVideos>()(model)},
        {weight("redeem", 3), execOneOfWithArgs<Redeem>()(model)},
        {weight("shop", 2), execOneOfWithArgs<Buy>()(model)},
        {weight("cuts", 3), execOneOfWithArgs<Cut>()(model)},
        {weight("players", 3), execOneOfWithArgs<LogInAs>()(model)},
        {weight("newcomers", 1), execOneOfWithArgs<FirstLogin>()(model)},
        {weight("kills", 3), execOneOfWithArgs<KillBefore>()(model)},
        {weight("restarts", 1), execOneOfWithArgs<Restart>()(model)},
        {weight("stores", 1), execOneOfWithArgs<HoldStore>()(model)},
        {weight("answers", 1), execOneOfWithArgs<OddAnswer>()(model)},
        {weight("raises", 2), execOneOfWithArgs<RaiseInAWrite>()(model)},
    });
}

/// How many times its own weight the list gives each kind: once for each that it names, or N times for "kind*N", and
/// once for every kind when it is empty.
std::vector<std::size_t> takenKinds(std::string_view list) {
    std::vector<std::size_t> times(std::size(kinds), list.empty() ? 1 : 0);
    for (const auto part : std::views::split(list, ',')) {
        const std::string_view taken(part.begin(), part.end()), name = taken.substr(0, taken.find('*'));
        const auto kind = std::ranges::find(kinds, name);
        require(kind != std::end(kinds),
                fmt::format("there is no kind of step \"{}\": {}", name, fmt::join(kinds, ", ")));
        const std::string count(name.size() < taken.size() ? taken.substr(name.size() + 1) : "1");
        require(!count.empty() && count.find_first_not_of("0123456789") == count.npos && count.size() <= 2 &&
                    std::stoi(count) > 0,
                fmt::format("\"{}\" is not a kind of step that is taken once, or a whole number of times", taken));
        times[kind - std::begin(kinds)] = std::size_t(std::stoi(count));
    }
    return times;
}

}  // namespace

std::string explore(int count, std::uint64_t seed, std::string_view only) {
    const std::vector<std::size_t> times = takenKinds(only);
    void* shared = mmap(nullptr, sizeof(Sequence), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    require(shared != MAP_FAILED, "no memory can be shared");
    sequence = new (shared) Sequence;

    const drive::ScratchFolder prepared;
    require(inOwnProcess([&] {
                engine::clock::simulate(support::startMillis);
                app::Options options;
                options.dataFolder = prepared.path();
                support::WholeGame game(options);
                setUpPlayer(0);
                sequence->firstPlayer.add(OtherData::getUid());
                sequence->prepared = Balances::now();
            }) == 0,
            "the player could not be set up");

    int sequences = 0, steps = 0;
    const auto property = [&] {
        // Often a card's price exactly, and nothing in the other currency, as a payment then leaves both at 0.
        const auto diamonds = rc::gen::weightedOneOf<int>(
            {{4, rc::gen::element(9000, 2000, 20'000, 100'000, 102'000)}, {1, rc::gen::inRange(0, 130'000)}});
        const auto coins = rc::gen::weightedOneOf<int>(
            {{4, rc::gen::element(0, 30'000, 1'000'000, 1'030'000)}, {1, rc::gen::inRange(0, 1'400'000)}});
        const auto exactly = rc::gen::element(std::pair{2000, 0}, std::pair{20'000, 0}, std::pair{0, 30'000});
        const auto [startingDiamonds, startingCoins] =
            *rc::gen::weightedOneOf<std::pair<int, int>>({{1, exactly}, {3, rc::gen::pair(diamonds, coins)}});
        const Balances start{double(startingDiamonds), double(startingCoins)};
        const Steps played =
            *rc::state::gen::commands(Model{}, [&](const Model& model) { return pickAStep(model, times); });
        ++sequences;
        steps += int(played.size());
        const std::string faults = playAndLook(prepared.path(), start, played);
        if (!faults.empty()) RC_FAIL(fmt::format("from {}:{}", start.shown(), faults));
    };
    // The library's own configuration tells of the same seed, and can be given a failure's value to play it again.
    setenv("RC_PARAMS", fmt::format("seed={}", seed).c_str(), 0);
    const rc::detail::TestParams params{.seed = seed, .maxSuccess = count, .maxSize = 24};
    const auto result = rc::detail::checkTestable(property, rc::detail::TestMetadata{"explore", "explore"}, params);
    std::ostringstream report;
    rc::detail::printResultMessage(result, report);
    require(result.template is<rc::detail::SuccessResult>(), fmt::format("seed {}: {}", seed, report.str()));
    return fmt::format(
        "{} random sequences of {} steps in all, from seed {}: nothing lost or doubled, and every balance spent once.",
        count, steps, seed);
}

}  // namespace mishaps
