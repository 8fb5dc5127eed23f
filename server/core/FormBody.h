#pragma once
// A request body read as a form: fields split on "&", then on the first "=", "+" and %XX decoded.
// Values are taken whatever the Content-Type says. A malformed escape or a repeated key refuses the
// whole body, so a value can never smuggle in or override another field.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace srv {

class FormBody {
public:
    // Parses the body. With lastFieldRaw set, the named field, where it starts a segment, takes the
    // rest of the body as its value (the save upload sends the whole save file last); a value that
    // starts with a raw "{" is kept undecoded for clients that send the JSON as it is.
    static std::optional<FormBody> parse(std::string_view body, std::string_view lastFieldRaw = {});

    using Field = std::pair<std::string, std::string>;

    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The decoded value, or nullopt when absent.
    std::optional<std::string> text(std::string_view key) const;
    // The decoded value in place (no copy: a save upload's is most of a megabyte), or null.
    const std::string* find(std::string_view key) const;
    // The value when present and at most maxBytes long.
    std::optional<std::string> bounded(std::string_view key, size_t maxBytes) const;
    // Strict numbers: the whole value must be the number ("12" yes, "12a", " 12", "" no).
    std::optional<int64_t> integer(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;  // finite only
    // The same for a field the request may leave out: `absent` when it is missing, nullopt only
    // when it is there and is no number (a value never turns into the default).
    std::optional<int64_t> integerOr(std::string_view key, int64_t absent) const;
    std::optional<double> numberOr(std::string_view key, double absent) const;

    // Every field, sorted by name (each name once).
    const std::vector<Field>& fields() const { return fields_; }
    // "key=value&..." for logs: only whole numbers of fields that are no credential are shown;
    // every other value (names, texts, uuids of any kind, keys, codes, saves) is "***".
    std::string redacted() const;

private:
    // Sorts the fields by name; false when a name repeats.
    bool seal();
    std::vector<Field> fields_;
};

// Percent-decodes one form component ("+" is a space); nullopt on a malformed escape.
std::optional<std::string> formDecode(std::string_view in);
// Strict number parsing shared by the form and the test endpoints.
std::optional<int64_t> parseInteger(std::string_view s);
std::optional<double> parseNumber(std::string_view s);
// True for the field names whose values never reach a log.
bool isSensitiveField(std::string_view key);

}  // namespace srv
