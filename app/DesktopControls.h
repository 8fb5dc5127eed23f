#pragma once
// The battle controls' keys in the desktop window: arrows or WASD push the stick, J or Space
// strikes, K jumps, L or Left Shift dashes, 1-4 fire the skill slots (Escape is the back key).
class DesktopControls {
public:
    // Binds the keys to the battle HUD's named controls; harmless where no window runs.
    static void install();
};
