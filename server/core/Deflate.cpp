#include "server/core/Deflate.h"

#include <zlib.h>

namespace srv {

std::string Deflate::pack(std::string_view bytes) {
    uLongf bound = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(bound, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &bound, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    out.resize(bound);
    return out;
}

std::optional<std::string> Deflate::unpack(std::string_view packed, size_t size) {
    std::string out(size, '\0');
    uLongf length = static_cast<uLongf>(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        length != size)
        return std::nullopt;
    return out;
}

void Deflate::registerSqlFunction(sqlite3* db) {
    auto inflate = [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        const auto* data = static_cast<const char*>(sqlite3_value_blob(argv[0]));
        const auto packed = std::string_view(data ? data : "", static_cast<size_t>(sqlite3_value_bytes(argv[0])));
        const sqlite3_int64 size = sqlite3_value_int64(argv[1]);
        auto bytes = size >= 0 ? unpack(packed, static_cast<size_t>(size)) : std::nullopt;
        if (!bytes) return sqlite3_result_error(ctx, "inflate: damaged value", -1);
        sqlite3_result_blob64(ctx, bytes->data(), bytes->size(), SQLITE_TRANSIENT);
    };
    sqlite3_create_function_v2(db, "inflate", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, inflate, nullptr,
                               nullptr, nullptr);
}

}  // namespace srv
