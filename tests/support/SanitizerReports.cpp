/*
 * Collects the sanitizer reports of child processes in a temporary folder and turns them into
 * failures of the running test. The constructor makes the folder, the environment settings point a
 * child's reports into it, and check() reads and deletes them once the child has ended. When the
 * folder could not be made, folder_ stays empty and nothing is redirected or checked.
 */
#include "tests/support/SanitizerReports.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace testing_support {

namespace {

// The options of this run, with the report path added last so that it wins.
std::string withLogPath(const char* variable, const std::string& prefix) {
    const char* set = getenv(variable);
    std::string options = set ? set : "";
    // Options are joined by colons: a set value of "a=1" becomes "a=1:log_path=...", an unset one
    // just "log_path=...".
    if (!options.empty()) options += ":";
    return options + "log_path=" + prefix;
}

}  // namespace

SanitizerReports::SanitizerReports() {
    char tmpl[] = "/tmp/thornwick-reports-XXXXXX";
    if (const char* made = mkdtemp(tmpl)) folder_ = made;
}

SanitizerReports::~SanitizerReports() {
    if (folder_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
}

std::vector<std::string> SanitizerReports::childEnvironment() const {
    if (folder_.empty()) return {};
    const std::string prefix = folder_ + "/report";
    return {"ASAN_OPTIONS=" + withLogPath("ASAN_OPTIONS", prefix),
            "UBSAN_OPTIONS=" + withLogPath("UBSAN_OPTIONS", prefix)};
}

void SanitizerReports::applyInChild() const {
    for (const std::string& e : childEnvironment()) {
        // Only the first '=' parts name from value, as the value holds more of them (log_path=).
        const size_t eq = e.find('=');
        setenv(e.substr(0, eq).c_str(), e.c_str() + eq + 1, 1);
    }
}

int SanitizerReports::check(const std::string& what) {
    if (folder_.empty()) return 0;
    int found = 0;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        std::filesystem::remove(entry.path(), ec);
        if (text.empty()) continue;
        ++found;
        ADD_FAILURE() << "a sanitizer report from " << what << " (" << entry.path().filename().string() << "):\n"
                      << text;
    }
    return found;
}

}  // namespace testing_support
