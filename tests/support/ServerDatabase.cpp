/*
 * Runs one query on a SQLite file over its own short-lived, read-only connection; a failure at any
 * step leaves the result at -1.
 */
#include "tests/support/ServerDatabase.h"

#include <sqlite3.h>

namespace testing_support {

long long serverQueryInt(const std::string& databaseFile, const std::string& sql,
                         const std::vector<std::string>& texts) {
    sqlite3* db = nullptr;
    long long v = -1;
    if (sqlite3_open_v2(databaseFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            // SQLite counts parameters from 1, so texts[0] binds to parameter 1.
            for (size_t i = 0; i < texts.size(); ++i)
                sqlite3_bind_text(st, static_cast<int>(i + 1), texts[i].c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) v = sqlite3_column_int64(st, 0);
        }
        // Also reached when preparing failed; finalizing a null statement does nothing.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return v;
}

}  // namespace testing_support
