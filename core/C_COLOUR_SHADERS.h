#pragma once
// The six colour programs units tint themselves with ("color_white" flashes a struck unit,
// "color_nomal" gives its own look back), compiled from the fragment sources under "Shaders/"
// into the engine's program cache under their names. The hub and the tutorial battle build them.
class C_COLOUR_SHADERS {
public:
    static void compile();
};
