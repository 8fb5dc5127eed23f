// Short texts for very large numbers: one unit suffix per power of a thousand (or, on a Korean
// device, per power of ten thousand).
#include <cmath>

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// from is the inclusive lower bound. The number shown is x / divisor * factor, so divisor / factor
// is the real size of the unit.
struct Range {
    long double from;
    long double divisor;
    long double factor;
    const char* format;
};

// Ranges ascending; the last range whose lower bound x reaches wins, below the first the plain form.
template <size_t N>
std::string pick(long double x, const Range (&ranges)[N]) {
    // Goes from the largest range down, so the first match is the right one. Testing i before
    // lowering it lets the unsigned index stop at 0 without wrapping.
    for (size_t i = N; i-- > 0;) {
        if (x >= ranges[i].from) return eng::stringFormat(ranges[i].format, x / ranges[i].divisor * ranges[i].factor);
    }
    // Zero, negative numbers and small values end here: 950 gives "950".
    return eng::stringFormat("%.0Lf", x);
}

// 1500 / 1e4 * 10 gives "1.5K". The last range has no upper end, so still larger values keep the Q
// suffix.
const Range kBig1[] = {{1e3L, 1e4L, 10, "%.1LfK"},
                       {1e6L, 1e7L, 10, "%.1LfM"},
                       {1e9L, 1e10L, 10, "%.1LfB"},
                       {1e12L, 1e13L, 10, "%.1LfT"},
                       {1e15L, 1e16L, 10, "%.1LfQ"}};
// 1234567 / 1e8 * 100 gives "1.23 M", with two decimals and a space.
const Range kBig23[] = {{1e3L, 1e5L, 100, "%.2Lf K"},
                        {1e6L, 1e8L, 100, "%.2Lf M"},
                        {1e9L, 1e11L, 100, "%.2Lf B"},
                        {1e12L, 1e14L, 100, "%.2Lf T"},
                        {1e15L, 1e17L, 100, "%.2Lf Q"}};
// The units step by ten thousand: 25000 / 1e6 * 100 gives "2.5만".
const Range kBig2Ko[] = {{1e4L, 1e6L, 100, "%.1Lf만"},
                         {1e8L, 1e10L, 100, "%.1Lf억"},
                         {1e12L, 1e14L, 100, "%.1Lf조"},
                         {1e16L, 1e18L, 100, "%.1Lf경"}};
const Range kBig3Ko[] = {{1e4L, 1e6L, 100, "%.2Lf만"},
                         {1e8L, 1e10L, 100, "%.2Lf억"},
                         {1e12L, 1e14L, 100, "%.2Lf조"},
                         {1e16L, 1e18L, 100, "%.2Lf경"}};

// Only the start is compared, so "ko" and "ko-KR" both match.
bool isKorean(const std::string& code) { return code.rfind("ko", 0) == 0; }
}  // namespace

// Uses the thousand units whatever the device language is.
std::string C_DATA_MANAGER::setBigNum1(double x) const { return pick(static_cast<long double>(x), kBig1); }

std::string C_DATA_MANAGER::setBigNum2(double x) const {
    return isKorean(m_strDeviceLanguage) ? pick(static_cast<long double>(x), kBig2Ko)
                                         : pick(static_cast<long double>(x), kBig23);
}

std::string C_DATA_MANAGER::setBigNum3(double x) const {
    return isKorean(m_strDeviceLanguage) ? pick(static_cast<long double>(x), kBig3Ko)
                                         : pick(static_cast<long double>(x), kBig23);
}

// The loop starts at 1, so the result is base to the power n - 1. Base 10 with n = 4 gives 1000,
// shown as "1.00 K" on a device that is not Korean; n of 1 or less gives 1.
std::string C_DATA_MANAGER::getDestString(float base, int n) const {
    double v = 1.0;
    for (int i = 1; i < n; ++i) v *= static_cast<double>(base);
    return setBigNum2(v);
}
