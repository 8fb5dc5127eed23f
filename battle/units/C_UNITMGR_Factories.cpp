// C_UNITMGR: the factory tables. Every code the game uses has its line; a class that is not
// built yet gives null, which every caller copes with. To add a class, include its header and
// replace its null with `new CLASS()`.
#include "battle/monsters/C_MON_BOSS.h"
#include "battle/monsters/C_MON_BOSS_GUILD.h"
#include "battle/monsters/C_MON_BOSS_WEEK.h"
#include "battle/monsters/C_MON_DRAGON.h"
#include "battle/monsters/C_MON_01.h"
#include "battle/monsters/C_MON_INFINITY_BOSS.h"
#include "battle/monsters/C_MON_KINGDOM.h"
#include "battle/monsters/C_MON_SUMMON.h"
#include "battle/monsters/C_MON_TEST.h"
#include "battle/monsters/C_MON_TEST_BOSS.h"
#include "battle/monsters/C_MON_TOWER_BOSS.h"
#include "battle/monsters/C_MON_TOWER_DRAGON.h"
#include "battle/monsters/C_MON_RAID_01.h"
#include "battle/monsters/C_MON_RAID_02.h"
#include "battle/monsters/C_MON_RAID_03.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/monsters/C_MON_WORLDBOSS_01.h"
#include "battle/monsters/C_MON_RUVIR_MINI.h"
#include "battle/monsters/C_OBJECT_RUVIR_CRISTAL.h"
#include "battle/monsters/C_OBJECT_RUVIR_STONE.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "battle/monsters/C_OBJECT_04_UNIT.h"
#include "battle/monsters/C_OBJECT_06_UNIT.h"
#include "battle/monsters/C_OBJECT_09_UNIT.h"
#include "battle/monsters/C_OBJECT_10_UNIT.h"
#include "battle/monsters/C_OBJECT_UNIT.h"
#include "battle/monsters/C_SUMMON_UNIT.h"
#include "battle/units/C_ARCHER_HERO.h"
#include "battle/units/C_PET_01.h"
#include "battle/units/C_SUMMON_ELIMENTAL.h"
#include "battle/units/C_TEST_HERO.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/copies/C_ARENA_COPY.h"
#include "battle/units/copies/C_HERO_PVP.h"
#include "battle/units/copies/C_HERO_RAID.h"
#include "battle/units/copies/C_MIRROR_HERO.h"
#include "battle/units/copies/C_MIRROR_PET.h"
#include "battle/units/copies/C_MON_TOWER_HERO.h"
#include "battle/units/copies/C_PVP_INFINITY_PET.h"
#include "battle/units/copies/C_PVP_INFINITY_USER.h"
#include "battle/units/copies/C_PVP_PET.h"
#include "battle/units/copies/C_PVP_USER.h"
#include "battle/units/lobby/C_LOBBY_ARCHER.h"
#include "battle/units/lobby/C_LOBBY_HERO.h"
#include "battle/units/lobby/C_LOBBY_PET.h"
#include "battle/units/lobby/C_NPC_ANIMAL.h"
#include "battle/units/lobby/C_NPC_UNIT.h"

C_UNIT* C_UNITMGR::newHero(int code) {
    switch (code) {
        case 0:
        case 9: return new C_TEST_HERO();
        case 1: return new C_ARCHER_HERO();
        case 2: return new C_HERO_PVP();    // the player's hero in the ranked arena
        case 3: return new C_HERO_PVP_COPY();    // a copy of the player's hero
        case 4: return new C_PET_01();
        case 5: return new C_HERO_RAID();    // the player's hero in raids
        case 8: return new C_LOBBY_HERO();  // the lobby warrior in the battle list
        case 10: return new C_SUMMON_ELIMENTAL();
        default: return nullptr;
    }
}

C_UNIT* C_UNITMGR::newMon(int code) {
    switch (code) {
        case 10: return new C_MON_01();  // field monster
        case 11: return new C_MON_BOSS();  // boss
        case 12: return new C_MON_KINGDOM();  // kingdom monster
        case 13: return new C_MON_DRAGON();  // dragon
        case 14: return new C_MON_SUMMON();  // summoned monster
        case 15: return new C_PVP_USER();   // arena opponent
        case 16: return new C_PVP_USER_COPY();   // its copy
        case 17: return new C_PVP_PET();   // its pet
        case 18: return new C_MON_INFINITY_BOSS();  // endless-stage boss
        case 19: return new C_MON_RAID_01();   // raid boss 1 (copy record)
        case 20: return new C_MON_RAID_02();   // raid boss 2
        case 21: return new C_MON_RAID_03();   // raid boss 3
        case 22: return new C_MON_WORLDBOSS_01();   // world boss
        case 26: return new C_MON_BOSS_WEEK();  // week boss
        case 27: return new C_MON_BOSS_GUILD();  // guild boss
        case 30: return new C_MON_HERO_COPY();   // hero copy on the enemy side
        case 40: return new C_MIRROR_HERO();   // mirror-arena opponent
        case 41: return new C_MIRROR_HERO_COPY();   // its copy
        case 42: return new C_MIRROR_PET();   // its pet
        case 50: return new C_PVP_INFINITY_USER();   // endless-arena opponent
        case 51: return new C_PVP_INFINITY_USER_COPY();   // its copy
        case 52: return new C_PVP_INFINITY_PET();   // its pet
        case 60: return new C_MON_TOWER_BOSS();  // tower boss
        case 61: return new C_MON_TOWER_DRAGON();  // tower dragon
        case 62: return new C_MON_TOWER_HERO();   // tower hero
        case 63: return new C_MON_TOWER_HERO_COPY();   // its copy
        case 70: return new C_MON_TEST();         // stage monster
        case 71: return new C_MON_TEST_BOSS();    // stage boss
        case 100: return new C_OBJECT_UNIT();     // spawning stage object
        case 104: return new C_OBJECT_04_UNIT();  // aura stage object
        case 106: return new C_OBJECT_06_UNIT();  // aura stage object
        case 107: return new C_SUMMON_UNIT();     // summoner object
        case 109: return new C_OBJECT_09_UNIT();  // walking, shooting stage object
        case 110: return new C_OBJECT_10_UNIT();  // aura stage object
        case 301: return new C_MON_RAID_RUVIR();  // the raid boss with two hands
        case 302: return new C_MON_RUVIR_MINI();  // its minion
        case 303: return new C_OBJECT_RUVIR_STONE();  // its sealing stone
        case 304: return new C_OBJECT_RUVIR_CRISTAL();  // a seal crystal
        case 401: return new C_MON_WEEK_DRAGON(); // week dragon
        case 402: return new C_MON_WEEK_DRAGON_MINI();  // its minion
        default: return nullptr;
    }
}

bool C_UNITMGR::hasMonClass(int code) {
    C_UNIT* u = newMon(code);
    if (!u) return false;
    u->release();
    return true;
}

C_UNIT* C_UNITMGR::newLobbyHero(int code) {
    switch (code) {
        case 4: return new C_LOBBY_PET();     // lobby pet
        case 8: return new C_LOBBY_HERO();    // lobby warrior
        case 9: return new C_LOBBY_ARCHER();  // lobby archer
        default: return nullptr;
    }
}

C_UNIT* C_UNITMGR::newNpc(int code) {
    switch (code) {
        case 100: return new C_NPC_UNIT();    // lobby NPC
        case 101: return new C_NPC_ANIMAL();  // lobby animal
        default: return nullptr;
    }
}
