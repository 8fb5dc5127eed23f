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
    // The same with the texts of two keys; the texts are loaded first when nothing has loaded them
    // yet (notices can come before the title loads them).
    static Custom_Pop* showKeys(const char* titleKey, const char* messageKey);
};
