#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Values by key, kept in a SQLite file. Reads never touch the file. A write is on disk when its call returns. One that
/// fails, as when another program holds the file for longer than a save waits, is logged, leaves the earlier data
/// whole, and still serves for the rest of the run; the next write that succeeds, or closing, takes it to disk too.
class ValueStore {
public:
    using Value = std::variant<std::string, int, float>;

    /// In memory only, until it is opened.
    ValueStore();
    ~ValueStore();

    /// Takes the file's values, and keeps every change there. A damaged file, or one that is not a store of values, is
    /// set aside as it is and a new one made. Raises when the folder cannot hold one or the file cannot be written.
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
    /// The last write failed, so that some change is in memory only until a later write or closing takes it to disk.
    bool isBehind() const { return behind_; }
    /// Every change is on disk, or the store is in memory only: none waits for a hold to end or for a save that failed.
    bool isSaved() const { return !file_ || (unsaved_.empty() && !unsavedEmptying_); }
    /// Tries once more to take the changes that a failed save left in memory to disk, without waiting for a lock.
    void catchUp() {
        if (behind_ && holds_.empty()) save("the changes that are behind");
    }

    void set(std::string_view key, Value value);
    void remove(std::string_view key);
    void clear();

    /// Names one hold, so that it ends no other.
    using Hold = std::size_t;

    /// From here to the matching `release`, changes wait in memory, and `release` writes them all in one transaction:
    /// a kill lets none of them reach the file without the others. Holds nest; the outermost release writes. A hold
    /// released as abandoned undoes the changes made within it, and writes none of them.
    Hold hold();
    /// Raises std::logic_error, and changes nothing, for a hold that is not the innermost: holds that end out of order
    /// would write or undo another's changes.
    void release(Hold hold, bool isAbandoned = false);
    bool isHeld() const { return !holds_.empty(); }

private:
    class File;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// What a hold began with, to go back to when it is abandoned: only what it has changed is copied.
    struct Held {
        Hold name;
        Keys unsaved;
        bool unsavedEmptying;
        std::map<std::string, std::optional<Value>, std::less<>> earlier;  ///< Each changed key's first value.
        std::optional<Values> beforeEmptying;  ///< All values, once it has emptied the store.
    };

    void load(const std::filesystem::path& path);
    /// Notes what `key` holds before a change, for each hold that has not noted it yet.
    void noteEarlier(std::string_view key);
    /// Writes every change that the file lacks.
    void save(std::string_view what);

    Values values_;
    std::unique_ptr<File> file_;
    Keys unsaved_;                  ///< Changed since the file last took a change.
    bool unsavedEmptying_ = false;  ///< The store was emptied before those changes.
    bool behind_ = false;           ///< The last save failed.
    std::vector<Held> holds_;       ///< One for each hold, the innermost last.
    Hold lastHold_ = 0;
};

}  // namespace engine
