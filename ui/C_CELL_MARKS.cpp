/*
 * Gives the four mark setters one shared visibility switch that tolerates null.
 */
#include "ui/C_CELL_MARKS.h"

#include "engine/visuals/Sprite.h"

void C_CELL_MARKS::show(eng::Sprite* mark, bool on) {
    if (mark) mark->setVisible(on);
}
