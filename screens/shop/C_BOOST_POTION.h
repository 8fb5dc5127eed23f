#pragma once
// Using one experience or VIP potion from a shop cell: none owned or no server, a short text and
// nothing spent; otherwise one potion goes, the boost starts for an hour on the server clock (the
// hub re-checks its timer) or an hour is added to its end, a text and white sparks over the owner.
namespace eng { class Node; }

class C_BOOST_POTION {
public:
    enum Kind { EXP, VIP };
    static constexpr int kSeconds = 3600;
    // True when a potion was used.
    static bool use(Kind kind, eng::Node* owner);
};
