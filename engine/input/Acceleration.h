#pragma once
// One accelerometer sample: g along each device axis, and when it was taken (seconds).
namespace eng {

struct Acceleration {
    double x = 0, y = 0, z = 0;
    double timestamp = 0;
};

}  // namespace eng
