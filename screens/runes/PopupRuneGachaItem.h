#pragma once
// The detail of a rune a draw has just made, opened from a draw result's cell: the rune alone in
// the middle, its lock (written at once), and a confirm button; every way out only closes it.
#include "screens/runes/PopupRuneItem.h"

class PopupRuneGachaItem : public PopupRuneItem {
public:
    // Null while no rune is selected.
    static PopupRuneGachaItem* create();

protected:
    bool isDrawnDetail() const override { return true; }
};
