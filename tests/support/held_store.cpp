#include "support/held_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace support {

HeldStore::HeldStore(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &database_);
    EXPECT_EQ(sqlite3_exec(database_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
}

void HeldStore::letGo() {
    if (!database_) return;
    sqlite3_exec(database_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(database_);
    database_ = nullptr;
}

}  // namespace support
