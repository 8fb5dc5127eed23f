/*
 * Works out a sound's length in seconds from the bytes of a WAV, Ogg Vorbis or MP3 file without
 * decoding the audio. The leading bytes choose the parser, and whatever is neither RIFF/WAVE nor
 * Ogg is searched for an MP3 frame. Each parser returns -1 when it finds nothing to go by.
 */
#include "engine/audio/AudioFileLength.h"

#include <cstring>

namespace eng {

namespace {

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint32_t be32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

double wavLength(const std::vector<uint8_t>& b) {
    uint32_t byteRate = 0;
    // Chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size.
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const uint8_t* c = &b[pos];
        uint32_t size = le32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0 && pos + 8 + 16 <= b.size()) {
            byteRate = le32(c + 8 + 8);
        } else if (std::memcmp(c, "data", 4) == 0) {
            if (byteRate == 0) return -1;
            // A streaming writer may leave the size open; count what the file holds.
            uint64_t avail = b.size() - (pos + 8);
            uint64_t n = size == 0xffffffffu || size > avail ? avail : size;
            // At 176400 bytes a second, 352800 data bytes last 2 seconds.
            return static_cast<double>(n) / byteRate;
        }
        pos += 8 + size + (size & 1);
    }
    return -1;
}

double oggLength(const std::vector<uint8_t>& b) {
    // Identification header: "\x01vorbis", version(4), channels(1), rate(4).
    static const uint8_t kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    uint32_t rate = 0;
    for (size_t i = 0; i + 16 <= b.size() && i < 4096; ++i)
        if (std::memcmp(&b[i], kId, 7) == 0) {
            rate = le32(&b[i + 12]);
            break;
        }
    if (rate == 0) return -1;
    // The last page's granule position is the total sample count.
    for (size_t i = b.size() >= 14 ? b.size() - 14 : 0;; --i) {
        // The scan runs backwards from 14 bytes before the end, the last place where the 8 bytes
        // at offset 6 still fit.
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            uint64_t g = 0;
            for (int k = 7; k >= 0; --k) g = (g << 8) | b[i + 6 + k];
            // All bits set means that no packet ends on this page, so an earlier page is tried.
            if (g != ~uint64_t(0)) return static_cast<double>(g) / rate;
        }
        if (i == 0) break;
    }
    return -1;
}

double mp3Length(const std::vector<uint8_t>& b) {
    size_t pos = 0;
    if (b.size() >= 10 && std::memcmp(b.data(), "ID3", 3) == 0) {
        // The tag size holds 7 bits per byte: 0, 0, 2, 1 gives 2 * 128 + 1 = 257.
        uint32_t tag = (b[6] & 0x7f) << 21 | (b[7] & 0x7f) << 14 | (b[8] & 0x7f) << 7 | (b[9] & 0x7f);
        pos = 10 + tag;
    }
    static const int kBitrates[2][16] = {
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},  // MPEG-1 layer III
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}};     // MPEG-2/2.5 layer III
    static const int kRates[3] = {44100, 48000, 32000};
    for (; pos + 4 <= b.size(); ++pos) {
        if (b[pos] != 0xff || (b[pos + 1] & 0xe0) != 0xe0) continue;
        int version = (b[pos + 1] >> 3) & 3;  // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
        int layer = (b[pos + 1] >> 1) & 3;    // 1 = layer III
        int brIndex = b[pos + 2] >> 4, srIndex = (b[pos + 2] >> 2) & 3;
        // Reserved or unusable header values mark a chance match of the sync bits; the search
        // moves on by one byte.
        if (version == 1 || layer != 1 || brIndex == 0 || brIndex == 15 || srIndex == 3) continue;
        bool mpeg1 = version == 3;
        // Rate index 0 gives 44100, 22050 or 11025 for MPEG-1, 2 and 2.5.
        int rate = kRates[srIndex] / (version == 3 ? 1 : version == 2 ? 2 : 4);
        int samplesPerFrame = mpeg1 ? 1152 : 576;
        bool mono = (b[pos + 3] >> 6) == 3;
        size_t side = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
        size_t x = pos + 4 + side;
        // The tag sits behind the side information, and bit 0 of its flags says a frame count
        // follows. 1000 frames of 1152 samples at 44100 Hz last about 26.1 seconds.
        if (x + 12 <= b.size() && (std::memcmp(&b[x], "Xing", 4) == 0 || std::memcmp(&b[x], "Info", 4) == 0) &&
            (be32(&b[x + 4]) & 1))
            return static_cast<double>(be32(&b[x + 8])) * samplesPerFrame / rate;
        int kbps = kBitrates[mpeg1 ? 0 : 1][brIndex];
        // Without a frame count the first frame's bitrate is taken for the whole file: 160000
        // bytes at 128 kbps make 10 seconds.
        return static_cast<double>(b.size() - pos) * 8.0 / (kbps * 1000.0);
    }
    return -1;
}

}  // namespace

double audioFileLength(const std::vector<uint8_t>& b) {
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return wavLength(b);
    if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return oggLength(b);
    return mp3Length(b);
}

}  // namespace eng
