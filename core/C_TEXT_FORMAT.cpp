/*
 * Formats texts with printf conversions after checking them against their arguments. scan() splits
 * a text into conversions, each with its flags, width, precision and argument kind. format()
 * compares these kinds with the arguments in number and order, and only on a full match rebuilds
 * each conversion for the C library and copies the literal text between them. Otherwise it returns
 * the text unchanged and reports it.
 */
#include "core/C_TEXT_FORMAT.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "engine/core/Log.h"

namespace {

// Keeps numbers within the 2048-character buffer in format(): the largest double has 309 digits
// before the point, so "%.512f" needs about 823 characters.
constexpr int kMaxWidth = 512;

struct Spec {
    size_t begin = 0, end = 0;  // the conversion's characters in the format, '%' to the letter
    std::string flags;
    // -1 means not given, which differs from 0: "%.0f" must keep its ".0".
    int width = -1, precision = -1;
    char letter = 0;
    C_TEXT_FORMAT::Kind kind = C_TEXT_FORMAT::Kind::Int;
};

// Splits the format into conversions; false for anything refused.
bool scan(const std::string& f, std::vector<Spec>& specs) {
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        Spec s;
        s.begin = i++;
        if (i >= f.size()) return false;
        // "%%" takes no argument, so it gets no Spec and stays in the literal text for
        // appendLiteral().
        if (f[i] == '%') continue;
        while (i < f.size() && std::strchr("-+ #0", f[i])) s.flags += f[i++];
        auto number = [&](int& out) {
            if (i >= f.size() || f[i] < '0' || f[i] > '9') return;
            out = 0;
            while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
                out = out * 10 + (f[i++] - '0');
                // Held at 513, so a long run of digits cannot overflow the int and is still
                // refused by the limit checks.
                if (out > kMaxWidth) out = kMaxWidth + 1;
            }
        };
        number(s.width);
        // In "%1$s" the number read as a width is an argument position.
        if (i < f.size() && f[i] == '$') return false;
        if (s.width > kMaxWidth) return false;
        if (i < f.size() && f[i] == '.') {
            ++i;
            s.precision = 0;
            number(s.precision);
            if (s.precision > kMaxWidth) return false;
        }
        while (i < f.size() && std::strchr("hlLqjzt", f[i])) ++i;
        // Length letters are skipped, not kept: format() adds its own "ll" because Arg stores a
        // long long, so "%d" and "%ld" act alike.
        if (i >= f.size()) return false;
        s.letter = f[i];
        if (std::strchr("diouxXc", s.letter)) s.kind = C_TEXT_FORMAT::Kind::Int;
        else if (std::strchr("eEfFgGaA", s.letter)) s.kind = C_TEXT_FORMAT::Kind::Double;
        else if (s.letter == 's') s.kind = C_TEXT_FORMAT::Kind::String;
        else return false;  // %n, %p, '*' and anything unknown
        s.end = i + 1;
        specs.push_back(s);
    }
    return true;
}

void reportOnce(const std::string& format) {
    static std::mutex m;
    static std::set<std::string> reported;
    std::lock_guard<std::mutex> lock(m);
    // The limit bounds the memory used; after 1000 different texts, new ones are no longer logged.
    if (reported.size() < 1000 && reported.insert(format).second)
        eng::log("text format does not match its arguments: \"%s\"", format.c_str());
}

// Literal text between conversions, with "%%" turned into "%".
void appendLiteral(std::string& out, const std::string& f, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        out += f[i];
        if (f[i] == '%' && i + 1 < to && f[i + 1] == '%') ++i;
    }
}

}  // namespace

bool C_TEXT_FORMAT::conversions(const std::string& format, std::vector<Kind>& out) {
    std::vector<Spec> specs;
    out.clear();
    if (!scan(format, specs)) return false;
    for (const auto& s : specs) out.push_back(s.kind);
    return true;
}

bool C_TEXT_FORMAT::matches(const std::string& format, const std::vector<Kind>& kinds) {
    std::vector<Kind> found;
    return conversions(format, found) && found == kinds;
}

std::string C_TEXT_FORMAT::format(const std::string& format, std::initializer_list<Arg> args) {
    return C_TEXT_FORMAT::format(format, std::vector<Arg>(args));
}

std::string C_TEXT_FORMAT::format(const std::string& f, const std::vector<Arg>& args) {
    std::vector<Spec> specs;
    // Comparing the counts first keeps args[k] in range in the loop below.
    bool ok = scan(f, specs) && specs.size() == args.size();
    for (size_t k = 0; ok && k < specs.size(); ++k) ok = specs[k].kind == args[k].kind();
    if (!ok) {
        reportOnce(f);
        return f;
    }
    std::string out;
    size_t at = 0;
    for (size_t k = 0; k < specs.size(); ++k) {
        const Spec& s = specs[k];
        appendLiteral(out, f, at, s.begin);
        at = s.end;
        // Rebuilt from the parsed parts: "%05ld" becomes "%05lld".
        std::string conv = "%" + s.flags;
        if (s.width >= 0) conv += std::to_string(s.width);
        if (s.precision >= 0) conv += "." + std::to_string(s.precision);
        char buf[2048];
        int n = 0;
        switch (s.kind) {
            case Kind::Int:
                if (s.letter == 'c') n = std::snprintf(buf, sizeof buf, (conv + 'c').c_str(), static_cast<int>(args[k].asInt()));
                else n = std::snprintf(buf, sizeof buf, (conv + "ll" + s.letter).c_str(), args[k].asInt());
                break;
            case Kind::Double:
                n = std::snprintf(buf, sizeof buf, (conv + s.letter).c_str(), args[k].asDouble());
                break;
            case Kind::String: {
                // Strings can be long: format them without a fixed buffer.
                out += eng::stringFormat((conv + 's').c_str(), args[k].asText().c_str());
                continue;
            }
        }
        // snprintf returns the length it wanted, not what it wrote, so the count is capped at the
        // buffer; an error, below 0, adds nothing.
        if (n > 0) out.append(buf, std::min<size_t>(static_cast<size_t>(n), sizeof buf - 1));
    }
    // The text after the last conversion, or the whole text when there is none, so "100%%" without
    // arguments gives "100%".
    appendLiteral(out, f, at, f.size());
    return out;
}
