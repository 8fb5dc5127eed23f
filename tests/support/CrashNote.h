#pragma once
// What a long seeded test was doing when the process died: a crash (or a sanitizer's report)
// then ends with "crashed during: <note>", so the input that killed it is named even though
// the test itself never got to report.
#include <string>

namespace testing_support {

class CrashNote {
public:
    // Installs the crash hooks once, then keeps `note` (cut at a few KB) for them.
    static void set(const std::string& note);
    static void clear();
};

}  // namespace testing_support
