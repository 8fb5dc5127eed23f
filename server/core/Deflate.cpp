#include "server/core/Deflate.h"

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <cstdint>
#include <vector>

namespace srv {

namespace {

// One packer's and one decompressor's state per thread: making them costs more than a small
// value. igzip's fastest level works in a buffer of its own (its smallest one also packs a save
// tightest); libdeflate's compressor is made only for what igzip refuses. Both wait for a thread's
// first packing: the readers only unpack.
struct Codecs {
    std::vector<uint8_t> fastLevelBuffer;
    libdeflate_compressor* packer = nullptr;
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

// igzip at level 1, zlib wrapper: false when the result does not fit in `out`.
bool packFast(std::string_view bytes, std::string& out) {
    if (bytes.size() > UINT32_MAX || out.size() > UINT32_MAX) return false;
    std::vector<uint8_t>& levelBuffer = codecs().fastLevelBuffer;
    if (levelBuffer.empty()) levelBuffer.resize(ISAL_DEF_LVL1_SMALL);
    isal_zstream z;
    isal_deflate_stateless_init(&z);
    z.level = 1;
    z.level_buf = levelBuffer.data();
    z.level_buf_size = static_cast<uint32_t>(levelBuffer.size());
    z.gzip_flag = IGZIP_ZLIB;
    z.end_of_stream = 1;
    z.flush = NO_FLUSH;
    z.next_in = reinterpret_cast<uint8_t*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uint32_t>(bytes.size());
    z.next_out = reinterpret_cast<uint8_t*>(out.data());
    z.avail_out = static_cast<uint32_t>(out.size());
    if (isal_deflate_stateless(&z) != COMP_OK) return false;
    out.resize(z.total_out);
    return true;
}

}  // namespace

std::string Deflate::pack(std::string_view bytes) {
    // Room for bytes that do not shrink at all (igzip stores them as they are); should igzip
    // still refuse, libdeflate packs them.
    std::string out(bytes.size() + bytes.size() / 8 + 1024, '\0');
    if (packFast(bytes, out)) return out;
    libdeflate_compressor*& packer = codecs().packer;
    if (!packer) packer = libdeflate_alloc_compressor(1);
    if (!packer) return {};
    out.assign(libdeflate_zlib_compress_bound(packer, bytes.size()), '\0');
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
