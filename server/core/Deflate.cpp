#include "server/core/Deflate.h"

#include <libdeflate.h>

namespace srv {

namespace {

// One compressor and one decompressor per thread: making them costs more than a small value.
struct Codecs {
    libdeflate_compressor* packer = libdeflate_alloc_compressor(1);
    libdeflate_decompressor* unpacker = libdeflate_alloc_decompressor();
    ~Codecs() {
        if (packer) libdeflate_free_compressor(packer);
        if (unpacker) libdeflate_free_decompressor(unpacker);
    }
};
Codecs& codecs() {
    thread_local Codecs c;
    return c;
}

}  // namespace

std::string Deflate::pack(std::string_view bytes) {
    libdeflate_compressor* packer = codecs().packer;
    if (!packer) return {};
    std::string out(libdeflate_zlib_compress_bound(packer, bytes.size()), '\0');
    const size_t n = libdeflate_zlib_compress(packer, bytes.data(), bytes.size(), out.data(), out.size());
    if (n == 0) return {};
    out.resize(n);
    return out;
}

std::optional<std::string> Deflate::unpack(std::string_view packed, size_t size) {
    libdeflate_decompressor* unpacker = codecs().unpacker;
    if (!unpacker) return std::nullopt;
    std::string out(size, '\0');
    size_t length = 0;
    if (libdeflate_zlib_decompress(unpacker, packed.data(), packed.size(), out.data(), size, &length) !=
            LIBDEFLATE_SUCCESS ||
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
