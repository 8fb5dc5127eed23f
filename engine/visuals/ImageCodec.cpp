/*
 * Turns encoded image bytes into tightly packed RGBA rows, and such rows back into PNG bytes or a
 * PNG file. Decoding hands the bytes to SDL_image and converts whatever surface comes back to one
 * pixel format. Encoding builds the PNG by hand around zlib: header, one compressed data chunk and
 * end marker, each framed by the same helper. Writing a file checks the buffer first, encodes in
 * memory, then swaps the finished file into place. Calls share nothing but the one-time decoder
 * setup.
 */
#include "engine/visuals/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace eng {

namespace {
// Several threads may decode first at the same moment; call_once lets one set the decoders up
// while the others wait for it.
void initDecoders() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// PNG numbers are big-endian: 300 goes out as 00 00 01 2C.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// The length counts the body alone, but the checksum covers type and body, so `start` is taken
// after the length is written. An empty body still gives a whole 12-byte chunk.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& body) {
    put32(out, static_cast<uint32_t>(body.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    put32(out, static_cast<uint32_t>(crc));
}
}  // namespace

DecodedImage ImageCodec::decode(const uint8_t* data, size_t size, std::string* error) {
    DecodedImage img;
    if (!data || size == 0) {
        if (error) *error = "no data";
        return img;
    }
    initDecoders();
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    // The 1 makes IMG_Load_RW close `rw` whether or not it succeeds, so it must not be closed
    // again here.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) {
        if (error) *error = IMG_GetError();
        return img;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return img;
    }
    img.width = rgba->w;
    img.height = rgba->h;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may be wider than width * 4.
    for (int y = 0; y < img.height; ++y)
        std::memcpy(&img.rgba[static_cast<size_t>(y) * img.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(img.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::vector<uint8_t> ImageCodec::encodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(width));
    put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    chunk(out, "IHDR", ihdr);
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        // Each row carries a leading filter byte, so a 2x2 image makes 2 * (1 + 8) = 18 raw bytes.
        raw.push_back(0);  // filter: none
        raw.insert(raw.end(), rgba.begin() + static_cast<long>(y * row), rgba.begin() + static_cast<long>((y + 1) * row));
    }
    // compressBound gives the worst case; compress2 then sets `len` to the bytes really used, and
    // the buffer is cut to that.
    uLongf len = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(len);
    compress2(z.data(), &len, raw.data(), static_cast<uLong>(raw.size()), 6);
    z.resize(len);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    return out;
}

bool ImageCodec::writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                          std::string* error) {
    // encodePng reads height * width * 4 bytes without checking, so the buffer must match exactly:
    // 3x2 needs 24 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        if (error) *error = "bad image size";
        return false;
    }
    std::vector<uint8_t> png = encodePng(width, height, rgba);
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) {
            if (error) *error = "cannot write " + path;
            return false;
        }
        f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // Buffered bytes may fail only when pushed out, so the flush is tested before the old file
        // is replaced. Leaving this block closes the stream ahead of the rename.
        if (!f.flush()) {
            if (error) *error = "cannot write " + path;
            std::remove(tmp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        if (error) *error = "cannot write " + path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
