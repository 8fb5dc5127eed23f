#pragma once
// What is left of a timed boost (the VIP boost, the experience potion) by the server clock, and
// the message the player gets when it has run out or cannot be checked: the hub and the battle
// scenes check their boosts the same way.
namespace eng {
class Node;
}

class C_BOOST_TIME {
public:
    // Seconds until `endTime` (server seconds), 0 when it is past or the server cannot be reached
    // (asking sends the connection ping). While the boost is `on`, a past end shows `expiredKey`
    // after 0.5 s and an unreachable server `offlineKey` after 1 s, each 3 s in the centre box of
    // `layer` (200 x 40, font size 8). The boost's flag is not changed here.
    static int secondsLeft(eng::Node* layer, bool on, double endTime, const char* expiredKey, const char* offlineKey);
};
