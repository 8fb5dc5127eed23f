#pragma once
// Packing for large stored values (saves are styled JSON and shrink about eight times): the zlib
// format, written by igzip at its fastest level (a long save in about a third of libdeflate's
// time, a few per cent larger) and read with libdeflate, so every value stored before (zlib's own
// compress2, libdeflate's) reads as it always did. The SQL function inflate(packed, size) gives the
// bytes back inside a query; every connection of the Database has it.
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

namespace srv {

class Deflate {
public:
    // "" when it cannot be packed (no memory for it).
    static std::string pack(std::string_view bytes);
    // The original bytes, which are exactly `size` long; nullopt when `packed` is not that.
    static std::optional<std::string> unpack(std::string_view packed, size_t size);
    // Adds inflate(packed, size) to a connection.
    static void registerSqlFunction(sqlite3* db);
};

}  // namespace srv
