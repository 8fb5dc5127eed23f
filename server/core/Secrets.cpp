/*
 * Draws random strings from OpenSSL's generator and compares keys. The named forms differ only in
 * the alphabet and length they hand to randomFrom(), which throws rather than return fewer
 * characters when the generator fails.
 */
#include "server/core/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace srv {

std::string Secrets::randomFrom(std::string_view alphabet, size_t n) {
    std::string out;
    out.reserve(n);
    // Bytes from limit up are dropped, as they would favour the first symbols: with 62 symbols 256
    // % 62 is 8, so 248..255 are skipped. The alphabet must hold 1 to 256 symbols.
    const unsigned limit = 256 - (256 % alphabet.size());
    unsigned char buf[64];
    while (out.size() < n) {
        if (RAND_bytes(buf, sizeof buf) != 1) throw std::runtime_error("RAND_bytes failed");
        for (unsigned char b : buf) {
            if (b >= limit) continue;
            out.push_back(alphabet[b % alphabet.size()]);
            if (out.size() == n) break;
        }
    }
    return out;
}

std::string Secrets::hex(size_t bytes) { return randomFrom("0123456789abcdef", bytes * 2); }

std::string Secrets::alphanumeric(size_t n) {
    return randomFrom("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", n);
}

std::string Secrets::backupCode(size_t n) { return randomFrom(kCodeAlphabet, n); }

bool Secrets::equal(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace srv
