#include "net/kept_messages.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/codec/protocol.h"
#include "core/codec/unicode.h"
#include "core/delayed_process.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "net/login_answer.h"
#include "net/network_socket.h"
#include "net/protocol_code.h"

namespace {

/// The most 16-bit units that a frame carries, the message's envelope included: a longer message can never be sent.
constexpr std::size_t longestFrame = 8192;

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::invalid_argument(otherwise);
}

constexpr const char* loginAnswer = "S2C_reg_login";
/// Stored around a message that is answered, and only keeps its place.
constexpr const char* answeredKey = "answered";
/// A member of a stored message that holds what is kept beside it. The message goes out without it.
constexpr const char* besideKey = "beside";

/// How long the game waits before it tries the disk again, when another program holds it.
constexpr int catchUpMillis = 1000;

bool isNumber(const std::string& text) {
    return !text.empty() && text.size() <= 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void KeptMessages::checkKept(const Json& message, std::string_view type) {
    require(message.is_object() && values::member(message, "type") == type, "it is of another kind");
    const Json& seq = values::member(message, "seq");
    require(seq.is_string() && isNumber(seq.get<std::string>()), "its number is no decimal text");
    const long long number = std::stoll(seq.get<std::string>());
    // Each run numbers on from above the highest kept number, so every number that the counter gives out may be kept,
    // up to the highest, from which it starts again below, as it would in time without one.
    require(number >= ProtocolCode::lowestSeq && number <= ProtocolCode::highestSeq, "its number is out of range");
    require(values::member(message, "data").is_object(), "it has no data");
    checkData(message, {"pg", "os", "uid"}, &Json::is_string);
}

void KeptMessages::checkData(const Json& message, std::initializer_list<const char*> members,
                             bool (Json::*isKind)() const noexcept) {
    const Json& data = message["data"];
    for (const char* name : members) {
        require(data.contains(name) && (data[name].*isKind)(), "its data is not what the game writes");
    }
}

std::string KeptMessages::uidOf(const Json& message) { return values::toText(values::member(message["data"], "uid")); }

Handlers<KeptMessages> KeptMessages::handlers() {
    return {{loginAnswer, &KeptMessages::S2C_reg_login}, {"onAnswer", &KeptMessages::onAnswer}};
}

void KeptMessages::restore() {
    Notificationcenter::getInstance().addObjToList(this, loginAnswer, loginAnswer);
    if (answer_) Notificationcenter::getInstance().addObjToList(this, "onAnswer", answer_);
    const std::string text = LocalSave::get().getItem(storedKey_);
    if (text.empty()) return;

    bool isDamaged = false;
    try {
        const Json stored = codec::parseJson(text);
        for (const Json& entry : stored.is_array() ? stored : Json::array({stored})) {
            try {
                const bool isAnswered = entry.is_object() && entry.size() == 1 && entry.contains(answeredKey);
                Json message = isAnswered ? entry[answeredKey] : entry;
                Json beside = nullptr;
                if (message.is_object() && message.contains(besideKey)) {
                    beside = std::move(message[besideKey]);
                    message.erase(besideKey);
                }
                std::string messageText = codec::dumpJson(message);
                require(codec::utf16Length(messageText) <= longestFrame, "it is too long to be sent");
                check_(message);
                const std::string number = message["seq"];
                // The first is the one that the game kept, and another under its number could only take its place.
                require(!kept_.contains(number), "an earlier one has its number");
                NetWorkCtrl::keepNumbersAbove(std::stoi(number));
                // The last run may have sent each, so each counts among those that are out.
                onDisk_[number] = uidOf(message);
                kept_[number] = {uidOf(message), std::move(messageText), std::move(beside), false, isAnswered};
                if (!isAnswered) UtilsLog::log(fmt::format("A message of the last run awaits its answer: {}", number));
            } catch (const std::exception& damage) {
                isDamaged = true;
                engine::log::warning(fmt::format("A kept message under \"{}\" is forgotten, as {}. It was kept as: {}",
                                                 storedKey_, damage.what(), codec::dumpJson(entry)));
            }
        }
    } catch (const std::exception& error) {
        isDamaged = true;
        engine::log::warning(fmt::format("\"{}\" cannot be read and is forgotten: {}. It was kept as: {}", storedKey_,
                                         error.what(), text));
    }
    const std::size_t restored = kept_.size();
    forgetWhatNoneAwaits();
    if (isDamaged || kept_.size() != restored) store();
    handOver();
}

bool KeptMessages::keep(const std::string& number, const std::string& text, const std::function<void()>& alongside,
                        const Json& beside) {
    kept_[number] = {uidOf(Json::parse(text)), text, beside};
    try {
        const engine::preferences::OneWrite withWhatGoesAlong;
        write();
        if (alongside) alongside();
    } catch (...) {
        kept_.erase(number);
        throw;
    }
    if (!isOnDisk() && unsaved_ == Unsaved::Refused) {
        kept_.erase(number);
        store();
        engine::log::warning(fmt::format("Message {} is not sent, as the device could not keep it", number));
        return false;
    }
    handOver();
    return true;
}

bool KeptMessages::forgetAnswered(const std::string& number) {
    const auto answered = kept_.find(number);
    if (answered == kept_.end() || answered->second.isAnswered || NetWorkCtrl::Instance().msgBuffer.contains(number)) {
        return false;
    }
    answered->second.isAnswered = true;
    forgetWhatNoneAwaits();
    store();
    handOver();
    return true;
}

/// An answered message is forgotten once no earlier one of its player awaits an answer. Until then it keeps its place
/// among those out: the server keeps the receipts of the latest that it took, and an earlier one that may go again
/// must be among them, so nothing more of its player goes out than that many from the earliest that awaits.
void KeptMessages::forgetWhatNoneAwaits() {
    const auto isAlike = [](const Kept& one, const Kept& other) {
        return one.uid.empty() || other.uid.empty() || one.uid == other.uid;
    };
    for (auto kept = kept_.begin(); kept != kept_.end();) {
        const bool isAwaited = std::any_of(kept_.begin(), kept, [&](const auto& earlier) {
            return !earlier.second.isAnswered && isAlike(earlier.second, kept->second);
        });
        kept = kept->second.isAnswered && !isAwaited ? kept_.erase(kept) : std::next(kept);
    }
}

bool KeptMessages::holdsFor(const std::string& uid) const {
    return std::ranges::any_of(kept_,
                               [&](const auto& kept) { return !kept.second.isAnswered && kept.second.uid == uid; });
}

const std::string* KeptMessages::find(const std::string& number) const {
    const auto kept = kept_.find(number);
    return kept == kept_.end() || kept->second.isAnswered ? nullptr : &kept->second.text;
}

std::map<std::string, Json> KeptMessages::besides() const {
    std::map<std::string, Json> besides;
    for (const auto& [number, kept] : kept_) {
        if (!kept.isAnswered && !kept.beside.is_null()) besides[number] = kept.beside;
    }
    return besides;
}

void KeptMessages::sendAgainAfterLogin(const std::string& number, const std::string& text, const Json& beside) {
    kept_[number] = {uidOf(Json::parse(text)), text, beside, true};
    // Each login sends again what the connection keeps.
    NetWorkCtrl::Instance().msgBuffer[number] = text;
}

void KeptMessages::onAnswer(const Json& body) { forgetAnswered(values::toText(values::member(body, "seq"))); }

void KeptMessages::S2C_reg_login(const Json& body) {
    if (LoginAnswer::read(body).verdict != LoginAnswer::Verdict::Accepted) return;
    // A message leaves the connection with its answer, or at a re-send that no frame took. Still kept, its answer was
    // not acted on: it goes again, to be answered alike.
    bool isDropped = false;
    for (auto kept = kept_.begin(); kept != kept_.end();) {
        const bool hasLeft = !kept->second.isAnswered && !NetWorkCtrl::Instance().msgBuffer.contains(kept->first);
        if (hasLeft) kept->second.isWithConnection = false;
        const bool isDroppedNow = hasLeft && !NetWorkSocket::Instance().carries(Json::parse(kept->second.text));
        isDropped |= isDroppedNow;
        kept = isDroppedNow ? kept_.erase(kept) : std::next(kept);
    }
    if (isDropped) store();
    handOver();
}

bool KeptMessages::mayGo(const std::string& number, const std::string& uid) const {
    // As the disk holds it, with the name of its player.
    if (uid.empty() || !onDisk_.contains(number) || onDisk_.at(number) != uid) return false;
    // One that names no player goes under whichever logs in, so it counts for every player, and every one for it.
    const auto isAlike = [&](const auto& other) { return uid.empty() || other.second.empty() || other.second == uid; };
    const auto earlier = std::count_if(onDisk_.begin(), onDisk_.find(number), isAlike);
    return earlier < protocol::onceOnlyWindow;
}

/// A message made before the very first login names no player. It is that of the first player who logs in after it, and
/// is named so on disk before it goes: it then goes under that player's login only, and waits among that player's.
void KeptMessages::nameForTheLogin() {
    const std::string player = NetWorkCtrl::loggedInPlayer();
    if (player.empty()) return;
    bool isNamed = false;
    for (auto& [number, kept] : kept_) {
        if (!kept.uid.empty() || kept.isAnswered || kept.isWithConnection) continue;
        Json message = Json::parse(kept.text);
        message["data"]["uid"] = player;
        kept.uid = player;
        kept.text = codec::dumpJson(message);
        isNamed = true;
    }
    if (isNamed) store();
}

void KeptMessages::handOver() {
    nameForTheLogin();
    bool isDropped = false;
    for (auto kept = kept_.begin(); kept != kept_.end();) {
        if (kept->second.isWithConnection || kept->second.isAnswered || !mayGo(kept->first, kept->second.uid)) {
            ++kept;
            continue;
        }
        kept->second.isWithConnection = true;
        NetWorkCtrl::sendKept(kept->first, kept->second.text);
        // The connection drops one whose envelope is too long for a frame: it never reached the server.
        const bool isSent = NetWorkCtrl::Instance().msgBuffer.contains(kept->first);
        isDropped |= !isSent;
        kept = isSent ? std::next(kept) : kept_.erase(kept);
    }
    if (isDropped) store();
}

bool KeptMessages::store() {
    write();
    return isOnDisk();
}

void KeptMessages::write() {
    const auto stored = [](const Kept& kept) {
        Json message = Json::parse(kept.text);
        if (!kept.beside.is_null()) message[besideKey] = kept.beside;
        return message;
    };
    if (kept_.empty()) {
        LocalSave::get().removeItem(storedKey_);
    } else if (kept_.size() == 1) {
        const Kept& kept = kept_.begin()->second;
        LocalSave::get().setItem(storedKey_, kept.beside.is_null() ? kept.text : codec::dumpJson(stored(kept)));
    } else {
        Json messages = Json::array();
        for (const auto& [number, kept] : kept_) {
            messages.push_back(kept.isAnswered ? Json{{answeredKey, stored(kept)}} : stored(kept));
        }
        LocalSave::get().setItem(storedKey_, codec::dumpJson(messages));
    }
}

bool KeptMessages::isOnDisk() {
    if (!engine::preferences::isSaved()) {
        catchUpLater();
        return false;
    }
    noteOnDisk();
    return true;
}

void KeptMessages::noteOnDisk() {
    onDisk_.clear();
    for (const auto& [number, kept] : kept_) onDisk_[number] = kept.uid;
}

/// A write that failed reaches the disk with the next that succeeds, which may be long in coming.
void KeptMessages::catchUpLater() {
    if (std::exchange(isCatchingUp_, true)) return;
    const auto tryAgain = [this](const DelayedProcess<>::Result& result) {
        isCatchingUp_ = false;
        if (!result.succeededOrLog()) return;
        if (!engine::preferences::catchUp()) return catchUpLater();
        noteOnDisk();
        handOver();
    };
    DelayedProcess<>().SetTimeout(catchUpMillis, tryAgain, {.request = storedKey_});
}
