/*
 * Loads whole files and zip entries into memory and decodes little-endian numbers from byte
 * buffers. Paths go through resolve, and the data comes back either as engine bytes or, by way of
 * copyOut, as an array the caller owns. The number readers share one cursor that belongs to no
 * particular buffer, so setOffset must be called before starting on a new buffer. Fields are then
 * read in their stored order, as each successful read moves the cursor on.
 */
#include "core/FileManager.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/net/ZipFile.h"
#include "engine/visuals/TextureCache.h"

namespace {
size_t gCursor = 0;

// Empty bytes give null and size 0, so an empty file looks the same as a missing one. size may be
// null when the caller does not need the length.
std::unique_ptr<unsigned char[]> copyOut(const eng::Bytes& bytes, int* size) {
    if (size) *size = 0;
    if (bytes.empty()) return nullptr;
    auto out = std::make_unique<unsigned char[]>(bytes.size());
    std::memcpy(out.get(), bytes.data(), bytes.size());
    if (size) *size = static_cast<int>(bytes.size());
    return out;
}

bool take(const eng::Bytes& buffer, size_t n) {
    // The cursor is compared first because the subtraction is unsigned: at cursor 12 in a 10-byte
    // buffer, 10 - 12 would wrap to a huge number and let the read through.
    if (gCursor > buffer.size() || buffer.size() - gCursor < n) {
        eng::log("file reader: read of %zu bytes at %zu runs past the end (%zu)", n, gCursor, buffer.size());
        return false;
    }
    return true;
}
}  // namespace

std::string FileManager::resolve(const std::string& path) {
    std::string full = eng::FileUtils::getInstance()->fullPathForFilename(path);
    // When the search finds nothing the path is tried as given.
    return full.empty() ? path : full;
}

eng::Bytes FileManager::getData(const std::string& path) { return eng::FileUtils::getInstance()->getDataFromFile(resolve(path)); }

std::unique_ptr<unsigned char[]> FileManager::getBinaryData(const std::string& path, int* size) {
    return copyOut(getData(path), size);
}

eng::Bytes FileManager::getCCDataFromZip(const std::string& fileName, const std::string& zipPath) {
    std::string error;
    eng::Bytes bytes = eng::readZipEntry(resolve(zipPath), fileName, &error);
    if (!error.empty()) eng::log("zip: %s in %s: %s", fileName.c_str(), zipPath.c_str(), error.c_str());
    return bytes;
}

std::unique_ptr<unsigned char[]> FileManager::getDataFromZip(const std::string& fileName, const std::string& zipPath, int* size) {
    return copyOut(getCCDataFromZip(fileName, zipPath), size);
}

eng::Texture* FileManager::getTextureFromZip(const std::string& fileName, const std::string& zipPath) {
    auto* cache = eng::TextureCache::getInstance();
    // The key is the entry name alone, so entries of the same name in two zips share whichever
    // texture was cached first.
    if (eng::Texture* t = cache->getTextureForKey(fileName)) return t;
    eng::Bytes bytes = getCCDataFromZip(fileName, zipPath);
    if (bytes.empty()) return nullptr;
    return cache->addImage(bytes, fileName);
}

void FileManager::setOffset(size_t n) { gCursor = n; }
size_t FileManager::getOffset() { return gCursor; }

unsigned char FileManager::getChar(const eng::Bytes& buffer) {
    if (!take(buffer, 1)) return 0;
    return buffer[gCursor++];
}

short FileManager::getShort(const eng::Bytes& buffer) {
    if (!take(buffer, 2)) return 0;
    const unsigned v = buffer[gCursor] | (buffer[gCursor + 1] << 8);
    gCursor += 2;
    // Narrowing through 16 bits restores the sign: bytes FF FF make 65535, which becomes -1.
    return static_cast<short>(static_cast<uint16_t>(v));
}

int FileManager::getInt(const eng::Bytes& buffer) {
    if (!take(buffer, 4)) return 0;
    uint32_t v = 0;
    // Starts at the highest byte, so bytes 01 02 00 00 give 0x0201, or 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | buffer[gCursor + static_cast<size_t>(i)];
    gCursor += 4;
    return static_cast<int>(v);
}

eng::Rect FileManager::getRect(const eng::Bytes& buffer) {
    // All eight bytes are checked at once, so a short buffer never yields a half-read rectangle or
    // a moved cursor.
    if (!take(buffer, 8)) return {};
    // Initialisers in one declaration run left to right, matching the stored order.
    const float x = getShort(buffer), y = getShort(buffer), w = getShort(buffer), h = getShort(buffer);
    return {x, y, w, h};
}
