#include "support/held_store.h"

#include <stdexcept>

#include <sqlite3.h>

namespace support {

HeldStore::HeldStore(const std::filesystem::path& file) {
    const bool isHeld = sqlite3_open(file.c_str(), &database_) == SQLITE_OK &&
                        sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!isHeld) {
        sqlite3_close(database_);
        throw std::runtime_error("cannot hold " + file.string());
    }
}

HeldStore::~HeldStore() {
    sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database_);
}

}  // namespace support
