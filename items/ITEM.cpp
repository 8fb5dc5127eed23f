/*
 * Maps part indexes 0..7 to data table names; anything else, NO_PART included, gives "".
 */
#include "items/ITEM.h"

const char* ITEM::partTable(int part) {
    static const char* const kTables[8] = {"weapon", "helmet", "armor", "glove",
                                           "boots",  "ring",   "earring", "necklaces"};
    return (part >= 0 && part < 8) ? kTables[part] : "";
}
