/*
 * Parses the text, lists a pointer to each value in the tree, changes one picked at random and
 * dumps the tree again. A string value goes back through mutateJson, so the two functions recurse
 * until a text holds no further JSON. Text that fails to parse ends in mutateBytes.
 */
#include "stress/json_mutator.h"

#include "core/codec/compression.h"
#include "core/codec/json.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

namespace stress {
namespace {

const Json& oddValue(engine::Generator& dice) {
    static const Json values = Json::parse(R"([
        null, true, false, 0, 1, -1, 2, 3, 10, 101, 1000000, 0.5, -0.5, 1e-30, 2147483647, -2147483648, 2147483648,
        9223372036854775807, -9223372036854775808, 18446744073709551615, 3e38, 1e308, -1e308,
        "", "0", "-1", "NaN", "Infinity", "true", "{}", "[]", "{0}%s", "α β", "<color=#", "\u0000", "../..",
        [], [null], [[]], [0, 0], [2147483647, -2147483648], {}, {"err": 1}
    ])");
    return values[dice.below(0, int(values.size()))];
}

void collect(Json& value, std::vector<Json*>& all) {
    // The pointers hold only until the tree changes, so one collection serves a single mutation.
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& part : value) collect(part, all);
}

std::string mutateText(const std::string& text, engine::Generator& dice) {
    constexpr std::string_view packedStart = "eJ";
    try {
        if (text.starts_with(packedStart)) return codec::packText(mutateJson(codec::unpackText(text), dice));
    } catch (const std::exception&) {
        // It only looked packed.
    }
    return mutateJson(text, dice);
}

void mutateParts(Json& whole, engine::Generator& dice) {
    // The caller rules out an empty container, which has no part to pick.
    const auto part = std::next(whole.begin(), dice.below(0, int(whole.size())));
    // An object always loses a member; an array loses an element or gains copies of one at its
    // end.
    if (whole.is_object() || dice.below(0, 2) == 0) {
        whole.erase(part);
    } else {
        whole.insert(whole.end(), dice.below(1, 20), Json(*part));
    }
}

}  // namespace

std::string mutateBytes(std::string bytes) {
    const std::size_t size = bytes.size();
    // Room to grow: 10 bytes may become up to 74, and the second resize cuts to the length
    // returned.
    bytes.resize(size + 64);
    bytes.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(bytes.data()), size, bytes.size()));
    return bytes;
}

std::string mutateJson(std::string_view text, engine::Generator& dice) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded()) return mutateBytes(std::string(text));

    std::vector<Json*> all;
    collect(root, all);
    const auto any = [&]() -> Json& { return *all[dice.below(0, int(all.size()))]; };
    Json& value = any();
    const int roll = dice.below(0, 10);
    // Roll 0 copies another value here, 1 to 6 change a string or filled container from within,
    // and the rest, like other scalars and empty containers, take an odd value.
    if (roll == 0) {
        value = Json(any());
    } else if (roll < 7 && value.is_string()) {
        value = mutateText(value.get<std::string>(), dice);
    } else if (roll < 7 && value.is_structured() && !value.empty()) {
        mutateParts(value, dice);
    } else {
        value = oddValue(dice);
    }
    return codec::dumpJson(root);
}

}  // namespace stress
