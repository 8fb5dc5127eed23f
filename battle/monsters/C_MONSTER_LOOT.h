#pragma once
// The loot steps the table monsters share (bosses, summons, field mobs): the grants their
// flights pay on landing (each fixed at the throw), the bag-room rule, the dropped item's icon
// and caption, the material grant with its message and quests, the death smoke and particle,
// and the slow motion of a death with its end.
#include "engine/core/Math.h"

class C_ITEM;
namespace eng {
class Node;
}  // namespace eng

class C_MONSTER_LOOT {
public:
    // low + r(high - low); low alone (and no draw) when the span is 0 or below.
    static int between(int low, int high);

    // --- Grants (one each; gold: one coin's share). Gold, diamonds, keys and gems ring.
    static void payGold(double share);
    static void payDiamond();
    static void payEnhanceRoll();
    static void paySoulStone();
    static void payKey(int kind);  // 0 silver, 1 gold, 2 red; any other pays nothing
    static void payGem(int kind);

    // The bag has room when the saved inventory and this run's finds stay under its size.
    static bool bagHasRoom();
    // The "TEXT_BATTLE_1" box on the UI layer, placed by the battle layer's width.
    static void bagFull(eng::Node* battleLayer);
    // The icon of a found item hopping out at (x, 120 boss / 110), x the monster's on its field
    // and the icon on the window where it stands there, and flying to (W/2 - 70,
    // targetY), with its name in the grade colour at (UI width / 2 - 70, captionY). With
    // `popsUp` the icon grows from nothing to its size in 0.5 s (eased back-out) as it hops.
    static void showItem(const C_ITEM& item, float x, bool boss, int hop, float targetY, float captionY,
                         const eng::Size& win, bool popsUp = false);
    // An arena opponent's find: one of the opponent's equipped pieces (a random part) past the
    // level and grade gates of "pvp_item_level_prob"/"pvp_item_grade_prob" becomes a new record
    // under the hero's first free number (the opponent's own piece stays as it is), shown hopping
    // out at x with an empty caption. False, with nothing shown or saved, when the bag is full,
    // nothing matches, a gate fails or the part is unknown.
    static bool dropOpponentItem(float x, bool boss);
    // Adds n of a material, shows its message for `shown` seconds after `delay` and (unless told
    // otherwise) counts daily quest 2 (to 5) and story quest 16.
    static void grantMaterial(int id, int n, float delay, const eng::Size& win, float shown = 1.0f,
                              bool countQuests = true);

    static void smoke(eng::Node* box);
    static void finishParticle(eng::Node* battleLayer);
    // A boss's (or elite's) death slows the battle to 0.4 of its normal speed, any other death
    // sets the normal speed; with no speed recorded by the scene the game speed stands for it.
    static void slowDown(bool boss);
    static void restoreSpeed();
    static float normalSpeed();
};
