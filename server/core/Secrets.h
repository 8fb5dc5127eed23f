#pragma once
// Random identifiers and key comparison. Every credential comes from the system's CSPRNG, and keys
// are compared in constant time so a wrong key says nothing about how close it was.
#include <string>
#include <string_view>

namespace srv {

class Secrets {
public:
    // n characters drawn uniformly from alphabet (rejection sampling, no modulo bias).
    static std::string randomFrom(std::string_view alphabet, size_t n);
    static std::string hex(size_t bytes);           // 2 * bytes lower-case hex digits
    static std::string alphanumeric(size_t n);      // A-Z a-z 0-9
    // Upper-case letters and digits without look-alikes (no 0 O 1 I): 32 symbols.
    static std::string backupCode(size_t n = 10);
    static constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

    // Constant time in the contents; lengths are not secret.
    static bool equal(std::string_view a, std::string_view b);
};

}  // namespace srv
