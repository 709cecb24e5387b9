#pragma once

#include <string>
#include <string_view>

#include "core/codec/text_cipher.h"

/// The player's texts in the preferences store: scrambled, except in the browser build.
class LocalSave {
public:
    static LocalSave& get();
    static LocalSave& Instance() { return get(); }

    /// The empty text when the key is absent.
    std::string getItem(std::string_view key) const;
    /// The empty text cannot be scrambled: it raises std::invalid_argument, and nothing is stored.
    void setItem(std::string_view key, std::string_view value);
    /// 0 when absent or negative. A text that is no integer raises.
    int getIntItem(std::string_view key) const;
    void removeItem(std::string_view key);
    /// Empties the whole preferences store, whoever wrote to it.
    void clear();

    static bool isDebug();
    static std::string LocalEncode(std::string_view value);
    /// Never raises: a damaged value is logged and comes back as far as it could be read.
    static std::string LocalDecode(std::string_view stored);

private:
    LocalSave() = default;
};

/// The text of a stored value or a native text, as far as decoding got. A failure is logged.
std::string takeDecoded(codec::Decoded decoded);

/// The preferences store as it is, with nothing scrambled.
class PrefManager {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetString(std::string_view key, std::string_view text);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetBool(std::string_view key, bool flag) { SetInt(key, flag); }
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) == 1; }
    static bool HasKey(std::string_view key);
    static void Clear();
};
