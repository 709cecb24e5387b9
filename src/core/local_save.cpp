/*
 * Keeps small values in the platform's preferences store, along two paths. LocalSave encodes a
 * text on its way in, unless the build is the browser one, and decodes whatever it reads;
 * PrefManager hands values over unchanged. Both paths share one store and its keys, so clearing
 * through either one empties it for both.
 */
#include "core/local_save.h"

#include <algorithm>

#include "core/basic.h"
#include "core/numbers.h"
#include "core/utils_log.h"
#include "engine/platform/preferences.h"

namespace preferences = engine::preferences;

LocalSave& LocalSave::get() {
    static LocalSave instance;
    return instance;
}

std::string LocalSave::getItem(std::string_view key) const { return LocalDecode(preferences::getString(key)); }

void LocalSave::setItem(std::string_view key, std::string_view value) {
    // A plain value that begins with the marker would be taken for a scrambled one.
    const bool staysPlain = isDebug() && !value.starts_with(codec::storedMarker);
    // The encoding runs before the store is called, so when it raises, the old value under the key
    // stays.
    preferences::setString(key, staysPlain ? std::string(value) : LocalEncode(value));
}

int LocalSave::getIntItem(std::string_view key) const {
    const std::string text = getItem(key);
    // An absent key is caught before parseInt, which raises on an empty text. A stored "-5" is
    // read as 0.
    return text.empty() ? 0 : std::max(numbers::parseInt(text), 0);
}

void LocalSave::removeItem(std::string_view key) { preferences::remove(key); }

void LocalSave::clear() { preferences::clear(); }

bool LocalSave::isDebug() { return Basic::isBrowser(); }

std::string LocalSave::LocalEncode(std::string_view value) { return codec::encodeStoredValue(value); }

std::string LocalSave::LocalDecode(std::string_view stored) { return takeDecoded(codec::decodeStoredValue(stored)); }

std::string takeDecoded(codec::Decoded decoded) {
    if (decoded.error) UtilsLog::log("PubComDecode::err" + *decoded.error);
    // A member of a parameter is not moved on return by itself, so std::move spares a copy of the
    // text.
    return std::move(decoded.text);
}

void PrefManager::SetInt(std::string_view key, int value) { preferences::setInt(key, value); }

int PrefManager::GetInt(std::string_view key, int fallback) { return preferences::getInt(key, fallback); }

void PrefManager::SetString(std::string_view key, std::string_view text) { preferences::setString(key, text); }

std::string PrefManager::GetString(std::string_view key, std::string_view fallback) {
    return preferences::getString(key, fallback);
}

bool PrefManager::HasKey(std::string_view key) { return preferences::has(key); }

void PrefManager::Clear() { preferences::clear(); }
