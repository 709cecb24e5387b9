/*
 * Converts between the SDK's JSON and its record structs, through functions that the JSON library
 * finds by argument type. On reading, `Fields` checks that the value is an object, then converts
 * one member at a time, and the results fill the struct by position. On writing, an object with
 * fixed keys is built, in which unset optional text becomes null.
 */
#include "native/sdk/records.h"

#include <stdexcept>

#include "core/values.h"

namespace TalvexNS {
namespace {

/// Reads the fields of one JSON object.
class Fields {
public:
    // Arrays, strings, numbers and null all throw here, before the functions below have touched
    // their record.
    explicit Fields(const Json& json) : json_(json) {
        if (!json.is_object()) throw std::invalid_argument(std::string("Expected a record, not ") + json.type_name());
    }

    const Json& operator[](std::string_view key) const { return values::member(json_, key); }
    std::string text(std::string_view key) const { return values::toText((*this)[key]); }
    int whole(std::string_view key) const { return values::toInt((*this)[key]); }
    std::int64_t wide(std::string_view key) const { return values::toLong((*this)[key]); }
    double real(std::string_view key) const { return values::toDouble((*this)[key]); }

private:
    // A reference, not a copy, so the JSON must outlive this object; the functions below keep to
    // that by using it locally.
    const Json& json_;
};

Json textOrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

}  // namespace

void from_json(const Json& json, TalvexAd& record) {
    const Fields in(json);
    record = {in.text("type"), in.real("revenue")};
}

void from_json(const Json& json, BillingItemDetails& record) {
    const Fields in(json);
    // Values match the struct by position. All four are strings, so reordering the struct's fields
    // would still compile but mix them up.
    record = {in.text("id"), in.text("type"), in.text("price"), in.text("originalPrice")};
}

void from_json(const Json& json, BillingIapUnconsumedItem& record) {
    const Fields in(json);
    record = {in.text("id"), in.text("orderId")};
}

void from_json(const Json& json, BillingSubscriptionItem& record) {
    const Fields in(json);
    record = {in.text("id"), in.wide("expireTime")};
}

void from_json(const Json& json, PMaxConfigForm& record) {
    const Fields in(json);
    record = {in.text("field"), in.text("name"), in.text("comment")};
}

void from_json(const Json& json, PMaxConfigCondition& record) {
    const Fields in(json);
    record = {in.whole("video"), in.wide("online_time")};
}

void from_json(const Json& json, PMaxConfigItem& record) {
    const Fields in(json);
    // This also resets `form` and `condition` to their defaults, so a reused record keeps nothing
    // old when those keys are null.
    record = {in.whole("id")};
    if (!in["form"].is_null()) in["form"].get_to(record.form);
    if (!in["condition"].is_null()) record.condition = in["condition"].get<PMaxConfigCondition>();
}

void from_json(const Json& json, PMaxCreateStatus& record) {
    const Fields in(json);
    record = {in.whole("status"), in.text("type"), in.whole("conf_id"), in.text("err")};
}

void from_json(const Json& json, PMaxHistoryItem& record) {
    const Fields in(json);
    // The cast is needed because braces refuse to narrow a double to a float.
    record = {in.whole("id"),         in.whole("conf_id"), in.text("currency"), float(in.real("amount")),
              in.text("create_time"), in.text("state"),    in.text("type"),     in.text("code")};
}

void to_json(Json& json, const PMaxHistoryQueryCondition& record) {
    // All five keys are written even when unset: with just `all` set to 1, the ids are 0 and both
    // texts null.
    json = {{"id", record.id},
            {"type", textOrNull(record.type)},
            {"statue", textOrNull(record.statue)},
            {"config_id", record.config_id},
            {"all", record.all}};
}

void to_json(Json& json, const PMaxUpdateStatus& record) {
    json = {{"id", record.id}, {"type", textOrNull(record.type)}, {"state", textOrNull(record.state)}};
}

}  // namespace TalvexNS
