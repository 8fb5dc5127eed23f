#pragma once
// A message box that tells the player one thing and closes on its one button: the game's own
// notices (saving stopped working, a damaged save was set aside). Texts are given as shown.
#include <string>

class Custom_Pop;

class C_NOTICE_BOX {
public:
    // Over the running scene. Without a popup factory or a scene (start-up, shutdown) the
    // device's message box carries it instead, and null is returned.
    static Custom_Pop* show(const std::string& title, const std::string& message);
};
