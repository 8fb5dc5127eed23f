#include "ui/C_STAT_FIGURE.h"

#include <cstring>

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"

double C_STAT_FIGURE::shown(int kind, double stored) { return kind == NAMEINFO::HP_RES ? stored * 100 : stored; }

std::string C_STAT_FIGURE::text(int kind, double stored, const char* format) {
    if (kind != NAMEINFO::HP_RES) return eng::stringFormat(format, stored);
    const bool blank = format && std::strstr(format, " %%");
    return eng::stringFormat(blank ? "%.2f %%" : "%.2f%%", shown(kind, stored));
}

std::string C_STAT_FIGURE::totalText(TotalGetter total, double value, const char* format) {
    return text(total == &C_DATA_MANAGER::getHP_RES ? NAMEINFO::HP_RES : NAMEINFO::E_ITEM_STAT_NONE, value, format);
}
