#pragma once
// Length of a sound read cheaply from its header: WAV (data size / byte rate), OGG Vorbis (last
// granule / sample rate), MP3 (Xing/Info frame count, else the first frame's bit rate).
#include <cstdint>
#include <vector>

namespace eng {

// Seconds, or a negative value when the content is not recognised.
double audioFileLength(const std::vector<uint8_t>& bytes);

}  // namespace eng
