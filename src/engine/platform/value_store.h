#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Values by key, kept in a SQLite file. Reads never touch the file. A write is on disk when its call returns; one that
/// fails is logged, leaves the earlier data whole, and still serves for the rest of the run.
class ValueStore {
public:
    using Value = std::variant<std::string, int, float>;

    /// In memory only, until it is opened.
    ValueStore();
    ~ValueStore();

    /// Takes the file's values, and keeps every change there. A damaged file is set aside and a new one made. Raises
    /// when the folder cannot hold one.
    void open(const std::filesystem::path& path);
    /// From here on, changes stay in memory.
    void close();

    /// Null when the key is absent or holds another kind of value.
    template <class T>
    const T* find(std::string_view key) const {
        const auto entry = values_.find(key);
        return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    }
    bool has(std::string_view key) const { return values_.contains(key); }

    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    void clear();

private:
    class File;
    using Values = std::map<std::string, Value, std::less<>>;

    void load(const std::filesystem::path& path);
    void save(std::string_view what, auto change);

    Values values_;
    std::unique_ptr<File> file_;
};

}  // namespace engine
