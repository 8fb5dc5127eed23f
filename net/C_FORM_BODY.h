#pragma once
// A form body built field by field, in the order the server reads them. Every value is
// percent-encoded, so a nickname, chat line or save text holding "&" or "=" can never add or
// override a field; unreserved bytes stay as they are, so numbers and server-issued ids keep
// their exact bytes. The body grows as needed: nothing is ever cut off.
#include <string>

class C_FORM_BODY {
public:
    C_FORM_BODY& add(const char* name, const std::string& value);
    C_FORM_BODY& add(const char* name, const char* value) { return add(name, std::string(value ? value : "")); }
    C_FORM_BODY& add(const char* name, int value);
    C_FORM_BODY& add(const char* name, unsigned value);
    // Printed with no decimals, as "%.0f" prints.
    C_FORM_BODY& addWhole(const char* name, double value);
    // Printed in the fewest digits that read back as the same double ("12", "0.35", "1e+20").
    C_FORM_BODY& addExact(const char* name, double value);
    // Printed with one decimal, as "%.1f" prints.
    C_FORM_BODY& addOneDecimal(const char* name, double value);

    const std::string& str() const { return m_body; }
    // The body for the log: credential fields (uuids, backup ids and codes, keys, the save)
    // keep their names but not their values.
    std::string logText() const { return logText(m_body); }
    // The same for a body already joined from several forms.
    static std::string logText(const std::string& body);
    // A reply for the log: credential members of a JSON reply are hidden, and a bare reply that
    // is itself a credential (a uuid or a backup code) is shown only by its size.
    static std::string redactReply(const std::string& reply);
    static bool isCredentialField(const std::string& name);

    // Unreserved bytes (letters, digits, "-", ".", "_", "~") unchanged, space as "+", every other
    // byte as "%XX".
    static std::string encode(const std::string& value);

private:
    C_FORM_BODY& raw(const char* name, const std::string& encoded);
    std::string m_body;
};
