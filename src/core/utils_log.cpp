#include "core/utils_log.h"

#include "engine/platform/log.h"

namespace {

std::string lineFor(const Json& value) {
    const std::string prefix = "UtilsLog:: ";
    if (value.is_null()) return prefix;
    return prefix + (value.is_string() ? value.get<std::string>() : codec::dumpJson(value));
}

Json textOf(UtilsLog::Document document) {
    return document.node.is_object() ? Json(codec::dumpJsonIndented(document.node)) : document.node;
}

}  // namespace

void UtilsLog::log(const Json& value) { engine::log::info(lineFor(value)); }

void UtilsLog::log(Document document) { log(textOf(document)); }

void UtilsLog::logError(const Json& value) {
    if (value.is_null()) return log();
    engine::log::error(lineFor(value));
}

void UtilsLog::logError(Document document) { logError(textOf(document)); }
