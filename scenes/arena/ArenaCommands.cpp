/*
 * Both outputs, the `arena` command's answer and the dump's section, are built by the same
 * summary(), so they have one shape. It reads three sources in turn: the running scene, the server
 * data's opponent copies and the store's standings. Nothing is kept between calls, so each answer
 * shows the values of that moment. A source that is absent does not fail the whole: the scene
 * entry becomes null, and the server's or the store's keys are left out.
 */
#include "scenes/arena/ArenaCommands.h"

#include <json/json.h>

#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_HERO_TOTALS.h"

namespace {
// The arena is a layer placed as the first child of its scene, so the cast is made on that child
// and not on the scene. Any other kind of layer fails the cast, and null then means that no arena
// is running.
C_ARENA_SCENE* runningArena() {
    eng::Scene* s = eng::Director::getInstance()->getRunningScene();
    if (!s || s->getChildren().empty()) return nullptr;
    return dynamic_cast<C_ARENA_SCENE*>(s->getChildren().front());
}

// All eight parameters are plain ints, so the compiler does not notice two that are swapped. The
// three calls in summary() must keep this order.
Json::Value standing(int win, int lose, int points, int grade, int streak, int best, int players, int rank) {
    Json::Value v;
    v["win"] = win;
    v["lose"] = lose;
    v["rank_point"] = points;
    v["grade"] = grade;
    v["streak"] = streak;
    v["best_streak"] = best;
    v["players"] = players;
    v["rank"] = rank;
    return v;
}

// An empty slot may be something other than an object, and JsonCpp's get() accepts only objects
// and null, hence the check first. Such a slot reads as an empty name.
std::string slotName(const Json::Value& copy) {
    return copy.isObject() ? copy.get("user_name", "").asString() : std::string();
}

// Needs a non-null arena; summary() writes null itself when there is none.
Json::Value arenaScene(C_ARENA_SCENE* a) {
    Json::Value v;
    v["class"] = a->row().name;
    v["phase"] = C_ARENA_SCENE::phaseName(a->getPhase());
    v["started"] = a->isStarted();
    v["fight_running"] = a->isFightRunning();
    v["auto_type"] = a->getAutoType();
    v["report_sent"] = a->reportSent();
    Json::Value mine(Json::arrayValue), theirs(Json::arrayValue);
    // The same six potion indexes that loadOpponentPotions() fills, so entry k of both arrays is
    // the same kind of potion.
    for (int k = 0; k < 6; ++k) {
        mine.append(a->potions().count(k));
        theirs.append(a->opponentPotions()[static_cast<size_t>(k)]);
    }
    v["potions"] = mine;
    v["opponent_potions"] = theirs;
    Json::Value slots(Json::arrayValue);
    for (int i = 0; i < 3; ++i) {
        Json::Value s;
        s["skill"] = a->getSkillId(i);
        s["cooling"] = a->isSkillCooling(i);
        s["seconds"] = a->getSkillCoolLeft(i);
        // The lock has no slot index: one value is repeated in all three entries.
        s["locked"] = a->isSkillLocked();
        slots.append(s);
    }
    v["skills"] = slots;
    Json::Value boosts;
    boosts["vip_seconds"] = a->getVipTimeLeft();
    boosts["exp_seconds"] = a->getExpTimeLeft();
    v["boosts"] = boosts;
    // A missing unit gives a JSON null, so a fighter that was swept away can be told from one that
    // is still there with "die" set.
    auto unit = [](C_UNIT* u) {
        Json::Value x;
        if (!u) return x;
        x["class"] = u->className();
        x["type"] = u->getUnitType();
        x["hp"] = u->getHp();
        x["max_hp"] = u->getMaxHp();
        x["mp"] = u->getMp();
        x["die"] = u->isDie();
        // What changed its HP over the fight, by source, and the skills it cast.
        if (auto* f = dynamic_cast<C_ARENA_FIGHTER*>(u)) f->describeFight(x);
        return x;
    };
    v["hero"] = unit(a->getHero());
    v["opponent"] = unit(a->getOpponent());
    int pets = 0, theirPets = 0;
    // All five places are tested, without stopping at the first empty one, since a pet that is
    // gone can leave a gap. Each comparison adds 0 or 1.
    for (int i = 0; i < 5; ++i) {
        pets += a->getPet(i) != nullptr;
        theirPets += a->getOpponentPet(i) != nullptr;
    }
    v["pets"] = pets;
    v["opponent_pets"] = theirPets;
    v["result_open"] = a->getResultPopup() != nullptr;
    return v;
}

Json::Value summary() {
    Json::Value v;
    C_ARENA_SCENE* a = runningArena();
    v["scene"] = a ? arenaScene(a) : Json::Value();
    if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance()) {
        const Json::Value ranked = server->getJsonPvpCopy();
        v["ranked_slot"] = slotName(ranked);
        v["ranked_slot_level"] = ranked.isObject() ? ranked.get("user_level", 0).asInt() : 0;
        // The ranked opponent's totals as its fighter reads them.
        Json::Value totals(Json::objectValue);
        // Only the fields the copy really has are written. A total missing from the reply is
        // therefore missing here too and is not shown as 0.
        for (const C_HERO_TOTALS::Member& m : C_HERO_TOTALS::members())
            if (ranked.isObject() && ranked.isMember(m.name)) totals[m.name] = ranked[m.name];
        v["ranked_slot_totals"] = totals;
        const Json::Value endless = server->getJsonPvpInfinityCopy();
        v["endless_slot"] = slotName(endless);
        v["endless_slot_hp"] = endless.isObject() ? endless.get("hp", 0.0).asDouble() : 0.0;
    }
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        Json::Value s;
        s["ranked"] = standing(dm->getPvpWin(), dm->getPvpLose(), dm->getPvpRankPoint(), dm->getPvpRankGrade(),
                               dm->getPvpSucWin(), dm->getPvpSucWinMax(), dm->getPvpTotalUserCount(), dm->getPvpMyRank());
        s["endless"] = standing(dm->getPvpInfinityWin(), dm->getPvpInfinityLose(), dm->getPvpInfinityRankPoint(),
                                dm->getPvpInfinityRankGrade(), dm->getPvpInfinitySucWin(), dm->getPvpInfinitySucWinMax(),
                                dm->getPvpInfinityTotalUserCount(), dm->getPvpInfinityMyRank());
        s["mirror"] = standing(dm->getPvpMirrorWin(), dm->getPvpMirrorLose(), dm->getPvpMirrorRankPoint(),
                               dm->getPvpMirrorRankGrade(), dm->getPvpMirrorSucWin(), dm->getPvpMirrorSucWinMax(),
                               dm->getPvpMirrorTotalUserCount(), dm->getPvpMirrorMyRank());
        v["standings"] = s;
        Json::Value entries(Json::arrayValue);
        entries.append(dm->getCompetitionCount(0));
        entries.append(dm->getCompetitionCount(1));
        v["entries"] = entries;
        v["ranked_entries"] = dm->getPvpEnterCount();
        v["auto_restart"] = dm->getIsAutoRestart_InfinityPvp();
    }
    return v;
}
}  // namespace

void installArenaCommands() {
    eng::CommandChannel::instance().registerCommand(
        "arena", "the running arena, the opponent slots and the three arenas' standings",
        [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
            // The returned string is the error text, and an empty one means success; the data
            // itself travels through `r`.
            if (!a.empty()) return "takes no arguments";
            r["arena"] = summary();
            return {};
        });
    // The lambda is stored and not its result, so the section is built anew when a dump asks for
    // it.
    eng::SceneDump::instance().addSection("arena", [] { return summary(); });
}
