#pragma once
// Sanitizer reports of child processes (the game, the server, the start script's children). A
// child started from a test writes its AddressSanitizer, LeakSanitizer and UndefinedBehavior-
// Sanitizer reports into a folder of its own instead of its standard error, which tests often
// discard or parse; once it has ended, every report there fails the running test with its text.
// Outside the sanitizer build no report is ever written and the check finds nothing.
#include <string>
#include <vector>

namespace testing_support {

class SanitizerReports {
public:
    SanitizerReports();
    ~SanitizerReports();
    SanitizerReports(const SanitizerReports&) = delete;
    SanitizerReports& operator=(const SanitizerReports&) = delete;

    // "NAME=VALUE" settings for the child's environment: the options already set (test.sh's),
    // with the report path pointed into this folder.
    std::vector<std::string> childEnvironment() const;
    // Sets those in the current process; for a freshly forked child before it executes.
    void applyInChild() const;
    // Adds a test failure for each report written so far (naming `what` ran) and removes it.
    // The number of reports.
    int check(const std::string& what);

private:
    std::string folder_;
};

}  // namespace testing_support
