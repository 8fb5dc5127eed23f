#pragma once
// Static file helpers beside the save store: whole-file reads, zip entries, textures from zips,
// and little-endian readers over a byte buffer with one shared cursor. Paths are resolved
// through the engine's search paths first.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/files/FileUtils.h"

namespace eng { class Texture; }

class FileManager {
public:
    static eng::Bytes getData(const std::string& path);
    // The whole file and its length; null (size 0) when missing.
    static std::unique_ptr<unsigned char[]> getBinaryData(const std::string& path, int* size);
    // Entry `fileName` of the zip at `zipPath`; null (size 0) when either is missing.
    static std::unique_ptr<unsigned char[]> getDataFromZip(const std::string& fileName, const std::string& zipPath, int* size);
    static eng::Bytes getCCDataFromZip(const std::string& fileName, const std::string& zipPath);
    // The texture cached under `fileName`, else the zip entry decoded and cached under it.
    static eng::Texture* getTextureFromZip(const std::string& fileName, const std::string& zipPath);

    // The cursor readers check the buffer's end: a read past it gives 0 and leaves the cursor.
    static void setOffset(size_t n);
    static size_t getOffset();
    static unsigned char getChar(const eng::Bytes& buffer);
    static short getShort(const eng::Bytes& buffer);
    static int getInt(const eng::Bytes& buffer);
    // x, y, width, height as four signed 16-bit values.
    static eng::Rect getRect(const eng::Bytes& buffer);

private:
    static std::string resolve(const std::string& path);
};
