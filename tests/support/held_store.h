#pragma once

#include <filesystem>

struct sqlite3;

namespace support {

/// Another program that holds a store's file locked against writing, for as long as this lives. Raises when it cannot.
class HeldStore {
public:
    explicit HeldStore(const std::filesystem::path& file);
    ~HeldStore();
    HeldStore(const HeldStore&) = delete;
    HeldStore& operator=(const HeldStore&) = delete;

private:
    sqlite3* database_ = nullptr;
};

}  // namespace support
