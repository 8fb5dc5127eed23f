#pragma once
// The server's one SQLite connection (WAL). Every use goes through read() or write(), which take
// the same mutex: one writer at a time and no reader sees half a transaction.
#include <sqlite3.h>

#include <map>
#include <mutex>
#include <string>
#include <type_traits>

#include "server/core/DbError.h"
#include "server/core/Statement.h"

namespace srv {

class Database {
public:
    // Opens (creating) the file and runs the schema statements. Throws DbError.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one or more statements of fixed text (schema, pragmas); never request data.
    void execScript(const std::string& sql);

    // f() runs under the lock inside BEGIN IMMEDIATE ... COMMIT; an exception rolls it back.
    template <class F>
    auto write(F&& f) -> decltype(f()) {
        std::lock_guard<std::mutex> lock(mutex_);
        begin();
        try {
            if constexpr (std::is_void_v<decltype(f())>) {
                f();
                commit();
            } else {
                auto result = f();
                commit();
                return result;
            }
        } catch (...) {
            rollback();
            throw;
        }
    }

    // f() runs under the lock without a transaction of its own.
    template <class F>
    auto read(F&& f) -> decltype(f()) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f();
    }

    // A cached prepared statement; only valid inside read() or write().
    Statement prepare(const char* sql);
    int64_t lastInsertId() const;
    int changes() const;

    // Empties every table (the test-mode reset), keeping the schema.
    void clearAll();

private:
    void begin();
    void commit();
    void rollback();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
    std::map<std::string, sqlite3_stmt*> cache_;
};

}  // namespace srv
