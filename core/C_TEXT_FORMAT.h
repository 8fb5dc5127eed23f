#pragma once
// printf-style formatting for texts that come from the data (text tables): every conversion is
// checked against the arguments before anything is formatted, so a text with a wrong, missing
// or extra conversion shows as its own text instead of reading garbage or crashing.
#include <initializer_list>
#include <string>
#include <vector>

class C_TEXT_FORMAT {
public:
    enum class Kind { Int, Double, String };

    class Arg {
    public:
        Arg(int v) : m_kind(Kind::Int), m_int(v) {}
        Arg(long v) : m_kind(Kind::Int), m_int(v) {}
        Arg(long long v) : m_kind(Kind::Int), m_int(v) {}
        Arg(unsigned v) : m_kind(Kind::Int), m_int(v) {}
        Arg(unsigned long v) : m_kind(Kind::Int), m_int(static_cast<long long>(v)) {}
        Arg(double v) : m_kind(Kind::Double), m_double(v) {}
        Arg(const char* v) : m_kind(Kind::String), m_text(v ? v : "") {}
        Arg(const std::string& v) : m_kind(Kind::String), m_text(v) {}
        Kind kind() const { return m_kind; }
        long long asInt() const { return m_int; }
        double asDouble() const { return m_double; }
        const std::string& asText() const { return m_text; }

    private:
        Kind m_kind;
        long long m_int = 0;
        double m_double = 0;
        std::string m_text;
    };

    // The formatted text; `format` itself (logged once) when its conversions do not fit `args`.
    static std::string format(const std::string& format, std::initializer_list<Arg> args);
    static std::string format(const std::string& format, const std::vector<Arg>& args);
    // The argument kinds the conversions of `format` take, in order. False for a conversion this
    // formatter refuses: %n, %p, '*' widths, argument numbers, unknown letters, a lone '%' at the
    // end, widths or precisions above 512.
    static bool conversions(const std::string& format, std::vector<Kind>& out);
    static bool matches(const std::string& format, const std::vector<Kind>& kinds);
};
