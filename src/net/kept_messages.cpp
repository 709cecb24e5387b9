#include "net/kept_messages.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/codec/unicode.h"
#include "core/local_save.h"
#include "core/notification_center.h"
#include "core/utils_log.h"
#include "core/values.h"
#include "data/other_data.h"
#include "engine/platform/log.h"
#include "net/login_answer.h"
#include "net/protocol_code.h"

namespace {

/// The most 16-bit units that a frame carries, the message's envelope included: a longer message can never be sent.
constexpr std::size_t longestFrame = 8192;

/// Each run numbers on from above the highest kept number, and the counter starts again below all of them when it
/// reaches `ProtocolCode::highestSeq`, which the game never comes near. A kept number in the upper half is damaged:
/// taken, it would bring the counter there, and the numbers after it would fall among those of earlier runs.
constexpr long long highestKept = ProtocolCode::highestSeq / 2;

void require(bool condition, const char* otherwise) {
    if (!condition) throw std::invalid_argument(otherwise);
}

constexpr const char* loginAnswer = "S2C_reg_login";

bool isNumber(const std::string& text) {
    return !text.empty() && text.size() <= 10 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void KeptMessages::checkKept(const Json& message, std::string_view type) {
    require(message.is_object() && values::member(message, "type") == type, "it is of another kind");
    const Json& seq = values::member(message, "seq");
    require(seq.is_string() && isNumber(seq.get<std::string>()), "its number is no decimal text");
    const long long number = std::stoll(seq.get<std::string>());
    require(number >= ProtocolCode::lowestSeq && number < highestKept, "its number is out of range");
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
        for (const Json& message : stored.is_array() ? stored : Json::array({stored})) {
            try {
                std::string messageText = codec::dumpJson(message);
                require(codec::utf16Length(messageText) <= longestFrame, "it is too long to be sent");
                check_(message);
                const std::string number = message["seq"];
                NetWorkCtrl::keepNumbersAbove(std::stoi(number));
                kept_[number] = {uidOf(message), std::move(messageText)};
                UtilsLog::log(fmt::format("A message of the last run awaits its answer: {}", number));
            } catch (const std::exception& damage) {
                isDamaged = true;
                engine::log::warning(
                    fmt::format("A kept message under \"{}\" is forgotten, as {}", storedKey_, damage.what()));
            }
        }
    } catch (const std::exception& error) {
        isDamaged = true;
        engine::log::warning(fmt::format("\"{}\" cannot be read and is forgotten: {}", storedKey_, error.what()));
    }
    if (isDamaged) store();
}

void KeptMessages::keep(const std::string& number, const std::string& text) {
    kept_[number] = {uidOf(Json::parse(text)), text, true};
    store();
}

bool KeptMessages::forgetAnswered(const std::string& number) {
    if (!kept_.contains(number) || NetWorkCtrl::Instance().msgBuffer.contains(number)) return false;
    kept_.erase(number);
    store();
    return true;
}

bool KeptMessages::holdsFor(const std::string& uid) const {
    return std::ranges::any_of(kept_, [&](const auto& kept) { return kept.second.uid == uid; });
}

const std::string* KeptMessages::find(const std::string& number) const {
    const auto kept = kept_.find(number);
    return kept == kept_.end() ? nullptr : &kept->second.text;
}

void KeptMessages::sendAgainAfterLogin(const std::string& number) {
    if (const auto kept = kept_.find(number); kept != kept_.end()) kept->second.isWithConnection = false;
}

void KeptMessages::onAnswer(const Json& body) { forgetAnswered(values::toText(values::member(body, "seq"))); }

void KeptMessages::S2C_reg_login(const Json& body) {
    const LoginAnswer answer = LoginAnswer::read(body);
    if (answer.verdict != LoginAnswer::Verdict::Accepted) return;
    const std::string player = answer.uid.empty() ? OtherData::getUid() : answer.uid;
    bool isDropped = false;
    for (auto kept = kept_.begin(); kept != kept_.end();) {
        if (kept->second.isWithConnection || (!kept->second.uid.empty() && kept->second.uid != player)) {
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

void KeptMessages::store() const {
    if (kept_.empty()) return LocalSave::get().removeItem(storedKey_);
    if (kept_.size() == 1) return LocalSave::get().setItem(storedKey_, kept_.begin()->second.text);
    Json messages = Json::array();
    for (const auto& [number, kept] : kept_) messages.push_back(Json::parse(kept.text));
    LocalSave::get().setItem(storedKey_, codec::dumpJson(messages));
}
