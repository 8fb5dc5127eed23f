#pragma once
// A prepared statement borrowed from the database's cache. Values only ever reach SQL through
// bind(): no request text is ever pasted into a query.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace srv {

class Statement {
public:
    Statement(sqlite3* db, sqlite3_stmt* stmt);
    ~Statement();  // resets the statement so the cache can hand it out again
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Binds by 1-based position; chainable.
    Statement& bind(int index, int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<int64_t>(value)); }
    Statement& bind(int index, double value);
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bindBlob(int index, std::string_view bytes);
    Statement& bindNull(int index);

    // Next row: true while a row is available. Throws DbError on failure.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    int64_t i64(int column) const;
    double f64(int column) const;
    std::string text(int column) const;
    std::string blob(int column) const;
    bool isNull(int column) const;

private:
    void check(int rc, const char* what);
    sqlite3* db_;
    sqlite3_stmt* stmt_;
};

}  // namespace srv
