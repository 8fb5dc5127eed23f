#include "ui/C_STAT_FIGURE.h"

#include <cstring>

#include "engine/core/Log.h"
#include "state/NAMEINFO.h"

double C_STAT_FIGURE::shown(int kind, double stored) { return kind == NAMEINFO::HP_RES ? stored * 100 : stored; }

std::string C_STAT_FIGURE::text(int kind, double stored, const char* format) {
    if (kind != NAMEINFO::HP_RES) return eng::stringFormat(format, stored);
    const bool blank = format && std::strstr(format, " %%");
    return eng::stringFormat(blank ? "%.2f %%" : "%.2f%%", shown(kind, stored));
}
