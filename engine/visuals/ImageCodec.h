#pragma once
// Decoding by file content (PNG, JPEG ... whatever the name says) and PNG encoding. Runs on any
// thread and needs no video device.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct DecodedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight alpha, top row first
    bool ok() const { return width > 0 && height > 0; }
};

class ImageCodec {
public:
    // Empty image (ok() false) with `error` set when the bytes are not a known image.
    static DecodedImage decode(const uint8_t* data, size_t size, std::string* error = nullptr);
    // PNG bytes of an RGBA buffer; the same pixels always give the same bytes.
    static std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint8_t>& rgba);
    // Writes through a temporary file so a failed write leaves an old file whole.
    static bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                         std::string* error = nullptr);
};

}  // namespace eng
