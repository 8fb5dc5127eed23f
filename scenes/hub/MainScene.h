#pragma once
// What the princess screens use of the second hub screen, which the game does not build: its
// shop shortcut only marks the hero's stats for a refresh, and the hub's default view (what a
// screen hidden over it asks back) is the hub as it stands.
class MainScene {
public:
    static void viewPopup(int tab, int kind, bool over);
    static void viewPopupDefault() {}
};
