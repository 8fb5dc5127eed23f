#pragma once
// Whether a text is exactly one JSON object (RFC 8259; "//" and "/* */" comments count as white
// space, as the JSON reader the client uses allows them), nested at most maxDepth deep, with
// nothing after it but white space. One pass that builds no document: the save upload checks a
// whole save file with it on every request, where building one would cost more than storing it.
#include <string_view>

namespace srv {

class JsonCheck {
public:
    static constexpr int kMaxDepth = 256;
    static bool isOneObject(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace srv
