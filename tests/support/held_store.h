#pragma once

#include <filesystem>

struct sqlite3;

namespace support {

/// Another program that holds a store's file locked against writing, from its making until it lets go or ends.
class HeldStore {
public:
    explicit HeldStore(const std::filesystem::path& file);
    ~HeldStore() { letGo(); }
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;

    void letGo();

private:
    sqlite3* database_ = nullptr;
};

}  // namespace support
