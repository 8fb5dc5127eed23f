#pragma once
// A failed database operation; the HTTP layer turns it into an error status so the client changes
// nothing, and says why where the client's player can be told (a full disk, a held log).
#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace srv {

class DbError : public std::runtime_error {
public:
    // Why the storage refused: a disk with no room left for the write, the log at its bound while
    // another program reads from it (so it cannot start over), or any other failure.
    enum class Cause { Failure, DiskFull, LogHeld };

    explicit DbError(const std::string& what, Cause cause = Cause::Failure)
        : std::runtime_error(what), cause_(cause) {}
    // The cause an SQLite result code names: SQLITE_FULL is a full disk.
    static Cause causeOf(int rc) { return (rc & 0xff) == SQLITE_FULL ? Cause::DiskFull : Cause::Failure; }

    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

}  // namespace srv
