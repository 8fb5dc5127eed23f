/*
 * Turns a stat's number into display text by sorting its kind into three cases: percentage points,
 * HP regeneration and the rest. A caller that knows the kind uses text; one that holds a getter of
 * the data store uses totalText, which looks the kind up and then takes the same path, so both
 * read alike.
 */
#include "ui/C_STAT_FIGURE.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"
#include "state/NAMEINFO.h"

double C_STAT_FIGURE::shown(int kind, double stored) { return kind == NAMEINFO::HP_RES ? stored * 100 : stored; }

namespace {
// The most decimals a small percentage-point figure takes to show its first digit.
constexpr int kMostDecimals = 3;

// `format` with its first "%.Nf" given enough decimals for `v` to show a digit (never fewer than N).
std::string showingFirstDigit(const char* format, double v) {
    const std::string f = format ? format : "";
    const size_t at = f.find("%.");
    // Only a one-digit precision directly followed by f is rewritten. A null format comes back
    // empty, and one such as "%d" or "%.10f" unchanged.
    if (at == std::string::npos || at + 3 >= f.size() || f[at + 3] != 'f' || f[at + 2] < '0' || f[at + 2] > '9')
        return f;
    int decimals = f[at + 2] - '0';
    // Half a unit of the last decimal is where rounding starts to show a digit. With "%.1f", 0.016
    // is under 0.05 but not under 0.005, so it gets two decimals and prints 0.02. Zero keeps the
    // format's own decimals, and 0.0001 stops at three and prints 0.000.
    const double a = std::fabs(v);
    while (decimals < kMostDecimals && a > 0 && a < 0.5 * std::pow(10.0, -decimals)) ++decimals;
    return f.substr(0, at + 2) + static_cast<char>('0' + decimals) + f.substr(at + 3);
}
}  // namespace

bool C_STAT_FIGURE::percentagePoints(int kind) {
    switch (kind) {
        case NAMEINFO::CRT: case NAMEINFO::CRT_DMG: case NAMEINFO::PEN: case NAMEINFO::PEN_MAGIC:
        case NAMEINFO::ACC: case NAMEINFO::DEF: case NAMEINFO::DEF_MAGIC: case NAMEINFO::DOD:
        case NAMEINFO::CRT_DEF: case NAMEINFO::CRT_DMG_DEF: case NAMEINFO::RESISTANCE:
            return true;
        default:
            return false;
    }
}

std::string C_STAT_FIGURE::text(int kind, double stored, const char* format) {
    if (percentagePoints(kind)) return eng::stringFormat(showingFirstDigit(format, stored).c_str(), stored);
    if (kind != NAMEINFO::HP_RES) return eng::stringFormat(format, stored);
    // The format's own decimals are ignored here; it is only searched for the blank. 0.0198 with
    // "%.1f %%" gives "1.98 %".
    const bool blank = format && std::strstr(format, " %%");
    return eng::stringFormat(blank ? "%.2f %%" : "%.2f%%", shown(kind, stored));
}

std::string C_STAT_FIGURE::totalText(TotalGetter total, double value, const char* format) {
    static const struct {
        TotalGetter getter;
        int kind;
    } kKinds[] = {{&C_DATA_MANAGER::getHP_RES, NAMEINFO::HP_RES},
                  {&C_DATA_MANAGER::getDEF, NAMEINFO::DEF},
                  {&C_DATA_MANAGER::getMagicDEF, NAMEINFO::DEF_MAGIC},
                  {&C_DATA_MANAGER::getDOD, NAMEINFO::DOD},
                  {&C_DATA_MANAGER::getACC, NAMEINFO::ACC},
                  {&C_DATA_MANAGER::getCRTP, NAMEINFO::CRT},
                  {&C_DATA_MANAGER::getCrtDmg, NAMEINFO::CRT_DMG},
                  {&C_DATA_MANAGER::getPEN, NAMEINFO::PEN},
                  {&C_DATA_MANAGER::getPEN_Magic, NAMEINFO::PEN_MAGIC},
                  {&C_DATA_MANAGER::getCRTP_DEF, NAMEINFO::CRT_DEF},
                  {&C_DATA_MANAGER::getCrtDmg_DEF, NAMEINFO::CRT_DMG_DEF},
                  {&C_DATA_MANAGER::getEffectResistance, NAMEINFO::RESISTANCE}};
    // A getter missing from the table keeps this kind, so its value prints as stored with the
    // given format.
    int kind = NAMEINFO::E_ITEM_STAT_NONE;
    for (const auto& k : kKinds)
        if (k.getter == total) kind = k.kind;
    return text(kind, value, format);
}
