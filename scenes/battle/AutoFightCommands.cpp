/*
 * Starts, inspects and ends fights on behalf of the test harness. A command arrives as words with
 * the sub-command first, and is checked for word count, ranges and a running hub before it changes
 * the store. The store carries the choice to the new scene, because the scene factories take no
 * arguments. An empty returned string means success, while any other text is the refusal; details
 * go into the JSON answer. A single read-out of the running fight serves the dump, the state
 * command and the idle command.
 */
#include "scenes/battle/AutoFightCommands.h"

#include "battle/units/C_UNIT.h"
#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "scenes/SceneMakers.h"
#include "scenes/arena/C_ARENA_SCENE.h"
#include "scenes/battle/C_ENDLESS_ROAD.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/raid/RAID_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/Custom_Pop.h"

namespace {
using CC = eng::CommandChannel;
using Args = std::vector<std::string>;

// The running scene's first layer while no fade runs.
eng::Node* runningLayer() {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    // During a fade the answer is null, so commands that need a settled layer refuse and the fight
    // read-out stays empty.
    if (!s || d->isTransitionRunning() || s->getChildren().empty()) return nullptr;
    return s->getChildren().front();
}

// Casting a null layer gives null, so one check by the caller covers a missing scene, a running
// fade and a layer of another kind.
C_AUTO_BATTLE_SCENE* runningAutoFight() { return dynamic_cast<C_AUTO_BATTLE_SCENE*>(runningLayer()); }

// The hub existing is not enough: its layer must also be the one on screen. With a fight pushed on
// top this is false, which stops a second fight from being stacked on the first.
bool hubRuns() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = runningLayer();
    return dm && layer && dm->getHub() && layer == dm->getMainSceneLayer();
}

// N and D of `fight week|guild N D`, within 0..count-1 and 1..10.
std::string parseBoss(const Args& a, int count, int& n, int& d) {
    // The numbers are range-checked while still wide and narrowed only afterwards, so a huge value
    // is refused rather than cut down to a valid one. The outputs are written only on success.
    long long nn = 0, dd = 0;
    if (a.size() < 3 || !CC::parseInt(a[1], nn) || !CC::parseInt(a[2], dd)) return "wants a boss and a difficulty";
    if (nn < 0 || nn >= count) return "bosses are 0 to " + std::to_string(count - 1);
    if (dd < 1 || dd > 10) return "difficulties are 1 to 10";
    n = static_cast<int>(nn);
    d = static_cast<int>(dd);
    return {};
}

std::string week(const Args& a, Json::Value& r) {
    int n = 0, d = 1;
    // The sub-command itself counts as a word, so a valid call has three: with `week 4 10`, boss 4
    // is the highest allowed by the count of five, and 10 is the highest difficulty.
    if (a.size() != 3) return "wants a week boss and a difficulty";
    if (std::string e = parseBoss(a, 5, n, d); !e.empty()) return e;
    if (!hubRuns()) return "a week boss is fought from the running hub";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (dm->getBossWeekCount(n) < 1) return "no week-boss entry left";
    // Boss and difficulty must be stored before the scene is built, as the factory below is given
    // neither. The difficulty is passed here as the value itself, unlike the guild boss's, which
    // is passed as a step.
    dm->setBossWeekNum(n);
    dm->setBossWeekDifficulty(n, d);
    dm->setBossWeekCount(n, 1);
    eng::Director::getInstance()->pushSceneWithFade(BOSS_WEEK_SCENE::scene(), 1.0f);
    r["boss"] = n;
    r["difficulty"] = dm->getBossWeekDifficulty(n);
    r["entries"] = dm->getBossWeekCount(n);
    return {};
}

// `fight raid N` stores raid N (0..2) as the raid cell does and sends the raid's start;
// `fight worldboss` sends the world boss's. Their replies spend the entry and push the fight.
std::string sharedBoss(const Args& a, Json::Value& r) {
    const bool raid = a[0] == "raid";
    long long n = 0;
    if (raid && (a.size() != 2 || !CC::parseInt(a[1], n))) return "wants a raid number";
    if (!raid && a.size() != 1) return "takes no arguments";
    // For the world boss n is still 0 here, so this range check can only refuse a raid number.
    if (n < 0 || n > 2) return "raids are 0 to 2";
    if (!hubRuns()) return "a shared boss is fought from the running hub";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    if (raid) {
        dm->setRaidNum(static_cast<int>(n));
        server->onPostRaidStart(dm->getMainSceneLayer());
        r["raid"] = static_cast<int>(n);
    } else {
        server->onPostWorldBossStart(dm->getMainSceneLayer());
    }
    // This says only that the request was issued; no scene has been pushed at this point.
    r["sent"] = true;
    return {};
}

// `fight action_raid STAGE`: the joystick raid of that stage, stored as the raid lobby stores it,
// pushed over the hub with the 1-s fade through the scene makers.
std::string actionRaid(const Args& a, Json::Value& r) {
    if (a.size() != 2) return "wants a raid stage";
    if (!hubRuns()) return "the action raid is entered from the running hub";
    std::string error;
    // The stage goes to the maker as unparsed text, and when no scene comes back the maker's own
    // error text becomes the refusal. The stage answered below is read from the store, not from
    // the argument.
    eng::Scene* raid = SceneMakers::instance().make("RAID_SCENE_TEST", a[1], error);
    if (!raid) return error;
    eng::Director::getInstance()->pushSceneWithFade(raid, 1.0f);
    r["stage"] = C_DATA_MANAGER::getInstance()->getSelectStageNum();
    return {};
}

// A training run skips the entry check, the entry count and both server calls, but is otherwise
// set up like a real one. With difficulty 4 stored and 7 asked for, the step passed to the store
// is 3. The answer reads the difficulty back from the store instead of echoing the argument.
std::string guild(const Args& a, Json::Value& r) {
    int n = 0, d = 1;
    const bool training = a.size() == 4 && a[3] == "training";
    if (a.size() != 3 && !training) return "wants a guild boss, a difficulty and maybe training";
    if (std::string e = parseBoss(a, 3, n, d); !e.empty()) return e;
    if (!hubRuns()) return "a guild boss is fought from the running hub";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!training && dm->getBossGuildCount(n) < 1) return "no guild-boss entry left";
    dm->setBossGuildNum(n);
    // The guild difficulty is stepped from where it stands.
    dm->setBossGuildDifficulty(n, d - dm->getBossGuildDifficulty(n));
    dm->setIsGuildTraining(training);
    if (!training) dm->setBossGuildCount(n, 1);
    eng::Director::getInstance()->pushSceneWithFade(BOSS_GUILD_SCENE::scene(), 1.0f);
    if (!training) {
        C_SERVER_GUILD_MANAGER::init()->onPost_Guild_BossEnter();
        C_SERVER_DATA_MANAGER::init()->onHttpPostUserDataAutoSave();
    }
    r["boss"] = n;
    r["difficulty"] = dm->getBossGuildDifficulty(n);
    r["training"] = training;
    r["entries"] = dm->getBossGuildCount(n);
    return {};
}

// The endless stage at the stage number the store holds, as the hub starts it.
// With STAGE (1..3500) the store's stage number is set first.
std::string endless(const Args& a, Json::Value& r) {
    // Zero stands for "no stage given". It cannot clash with a real request, since an explicit
    // stage must be at least 1.
    long long stage = 0;
    if (a.size() > 2) return "takes at most a stage";
    if (a.size() == 2 && (!CC::parseInt(a[1], stage) || stage < 1 || stage > BATTLE_SCENE::kTopStage))
        return "stages are 1 to 3500";
    if (!hubRuns()) return "the endless stage is started from the running hub";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // The setter takes a step, not a target: with stage 120 stored and 100 requested it is passed
    // -20. Passing the stage itself would add it to the stored number.
    if (stage > 0) dm->setStageInfinityNum(static_cast<int>(stage) - dm->getStageInfinityNum());
    if (!BATTLE_SCENE::startFromHub(dm->getMainSceneLayer())) return "no battle may start now";
    r["stage"] = dm->getStageInfinityNum();
    r["game_speed"] = dm->getGameSpeed();
    return {};
}

// Where the fight stands: entrance, starting, fighting, paused, cleared, lost.
const char* phaseOf(C_AUTO_BATTLE_SCENE* f) {
    // The order of the tests decides the answer. A finished fight reports its outcome even if it
    // is also paused, and a pause hides whether the fight was running.
    if (f->getOutcome() == 1) return "cleared";
    if (f->getOutcome() == 2) return "lost";
    if (f->isPaused()) return "paused";
    if (f->isFightRunning()) return "fighting";
    return f->isStarted() ? "starting" : "entrance";
}

// The shared bosses' read-outs: the run's damage and what its report carries, the boss's HP
// and the board's rows in board order (place, name, damage, bar per cent, the player's row).
void sharedBossRows(RAID_SCENE* f, Json::Value& v) {
    const bool world = f->board() == C_DAMAGE_SLOT_MGR::WORLD_BOSS;
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::init();
    v["damage"] = f->runDamage();
    v["reported_damage"] = world ? server->getReportableWorldBossDamage() : server->getReportableRaidDamage();
    C_UNIT* boss = f->getBossUnit();
    // A missing boss is written as JSON null, so it can be told apart from a boss whose HP is 0.
    v["boss_hp"] = boss ? Json::Value(boss->getHp()) : Json::Value();
    v["boss_max_hp"] = boss ? Json::Value(boss->getMaxHp()) : Json::Value();
    v["boss_code"] = f->bossCode();
    v["board_built"] = f->hasDamageBoard();
    Json::Value rows(Json::arrayValue);
    // Without a slot manager the board is still written, as an empty array, so a reader finds the
    // key either way.
    if (C_DAMAGE_SLOT_MGR* slots = C_DAMAGE_SLOT_MGR::getInstance()) {
        for (int i = 0; i < slots->getListSize(f->board()); ++i) {
            C_Damage_Slot* row = slots->getSlot(f->board(), i);
            // Empty slots are skipped, so the array can be shorter than the board's list and an
            // index in it need not equal the slot number. The place label tells where a row
            // stands.
            if (!row) continue;
            Json::Value r;
            r["place"] = row->getRankLabel() ? row->getRankLabel()->getString() : "";
            r["name"] = row->getUserName();
            r["damage"] = row->getDamage();
            r["percent"] = row->getBar() ? row->getBar()->getPercentage() : 0.0f;
            r["player"] = row->isHeroDamage();
            rows.append(r);
        }
    }
    v["board"] = rows;
}

Json::Value fightSection() {
    Json::Value v(Json::objectValue);
    C_AUTO_BATTLE_SCENE* f = runningAutoFight();
    // With no automatic fight on screen the section is an empty object, not null, and none of the
    // keys below exist.
    if (!f) return v;
    v["scene"] = f->getName();
    v["boss_num"] = f->bossNum();
    v["difficulty"] = f->bossDifficulty();
    v["started"] = f->isStarted();
    v["fight_running"] = f->isFightRunning();
    v["outcome"] = f->getOutcome() == 1 ? "clear" : f->getOutcome() == 2 ? "defeat" : "";
    v["paused"] = f->isPaused();
    v["auto_type"] = C_DATA_MANAGER::init()->getAutoType();
    C_UNIT* hero = f->getHero();
    // Null means there is no hero, while 0 is a hero without HP. The position keys below are left
    // out altogether when the hero has no sprite.
    v["hero_hp"] = hero ? Json::Value(hero->getHp()) : Json::Value();
    if (hero && hero->getSprite()) {
        v["hero_x"] = hero->getSprite()->getPositionX();
        v["hero_y"] = hero->getSprite()->getPositionY();
    }
    C_UNIT* boss = f->getBossUnit();
    v["boss"] = boss ? Json::Value(boss->getHp()) : Json::Value();
    int pets = 0;
    for (int i = 0; i < 5; ++i) pets += f->getPet(i) ? 1 : 0;
    v["pets"] = pets;
    v["phase"] = phaseOf(f);
    v["wave"] = f->getWaveNum();
    v["practice"] = f->isPractice();
    Json::Value potions(Json::arrayValue);
    // The array index is the potion kind, so kinds with a count of zero keep their place.
    for (int k = 0; k < C_POTION_BAR::kKinds; ++k) potions.append(f->potions().count(k));
    v["potions"] = potions;
    Json::Value skills(Json::arrayValue);
    for (int s = 0; s < 3; ++s) {
        Json::Value slot;
        slot["skill"] = f->getSkillId(s);
        slot["cooling"] = f->isSkillCooling(s);
        slot["cool_left"] = f->getSkillCoolLeft(s);
        C_Button* b = f->getSkillButton(s);
        // Readiness is taken from what the player sees: the button must exist and be fully opaque.
        // It can therefore differ from the cooling flag, which comes from the fight itself.
        slot["ready"] = b && b->getOpacity() == 255;
        slot["shown"] = b && b->isVisible();
        skills.append(slot);
    }
    v["skill_slots"] = skills;
    v["skill_uses"] = f->getSkillUseCount();
    // Slot 0 is a valid answer, so having no heal skill is shown as null rather than as a number.
    v["heal_slot"] = f->hasHealSkill() ? Json::Value(f->getHealSkillSlot()) : Json::Value();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Json::Value boosts;
    boosts["vip"] = dm->getIsVip();
    boosts["vip_left"] = f->getVipTimeLeft();
    boosts["exp"] = dm->getIsExp();
    boosts["exp_left"] = f->getExpTimeLeft();
    v["boosts"] = boosts;
    v["swing_gauge"] = f->getSwingGauge();
    v["swing_point"] = dm->getSwingGagePoint();
    v["result_popup"] = f->getResultPopup() != nullptr;
    v["endless"] = f->getName() == "BATTLE_SCENE";
    v["frozen"] = f->isFrozen();
    // These keys exist only in the endless stage, so readers must allow for their absence in the
    // other fights.
    if (auto* e = dynamic_cast<BATTLE_SCENE*>(f)) {
        v["stage"] = dm->getStageInfinityNum();
        v["shown_speed"] = e->getShownSpeed();
        int markers = 0;
        // Each test adds 1 for a marker that exists and is visible, otherwise 0. Six potion, three
        // skill and three control markers make 12 the highest total.
        for (int k = 0; k < 6; ++k) markers += e->getPotionMarker(k) && e->getPotionMarker(k)->isVisible();
        for (int k = 0; k < 3; ++k) markers += e->getSkillMarker(k) && e->getSkillMarker(k)->isVisible();
        for (eng::Node* m : {e->getSpeedMarker(), e->getAutoMarker(), e->getPauseMarker()}) markers += m && m->isVisible();
        v["markers"] = markers;
        v["tutorial_box"] = e->getTutorialPopup() != nullptr;
    }
    if (auto* shared = dynamic_cast<RAID_SCENE*>(f)) sharedBossRows(shared, v);
    return v;
}
}  // namespace

// This list and the dispatch below must agree. A name added only here would fall through to the
// end of the dispatch and be answered with the plain fight read-out, just as `state` is on
// purpose.
bool isAutoFightCommand(const std::string& what) {
    return what == "week" || what == "guild" || what == "endless" || what == "state" || what == "raid" ||
           what == "worldboss" || what == "action_raid" || what == "idle";
}

// The list must hold at least the sub-command, because its first word is read without a length
// check.
std::string autoFightCommand(const Args& a, Json::Value& r) {
    if (a[0] == "week") return week(a, r);
    if (a[0] == "guild") return guild(a, r);
    if (a[0] == "raid" || a[0] == "worldboss") return sharedBoss(a, r);
    if (a[0] == "endless") return endless(a, r);
    if (a[0] == "action_raid") return actionRaid(a, r);
    // The commands above count their own words; only the ones without arguments get this far.
    if (a.size() != 1) return "takes no arguments";
    if (a[0] == "idle") {
        // The running automatic fight's hero stands idle from here on.
        C_AUTO_BATTLE_SCENE* f = runningAutoFight();
        // A hero still in the entrance is refused, since the fight has not started yet. The
        // read-out is taken after the order, so it shows the fight with the order given.
        if (!f || !f->isStarted()) return "no automatic fight runs";
        f->standIdle();
        r["fight"] = fightSection();
        return {};
    }
    r["fight"] = fightSection();
    return {};
}

std::string endGameFight(Json::Value& r) {
    // The fade is tested first because the layer lookup also gives null during one, and the answer
    // would then wrongly be that no fight runs.
    if (eng::Director::getInstance()->isTransitionRunning()) return "a scene fade is running";
    eng::Node* layer = runningLayer();
    // The automatic fights, the stages and the arenas: each leaves by its own way home.
    C_LEAVABLE_SCENE* fight = nullptr;
    // Being leavable is not enough: only these three families count as fights, and any other
    // leavable scene is refused. The second cast then reaches the common interface that knows the
    // way home.
    if (dynamic_cast<C_AUTO_BATTLE_SCENE*>(layer) || dynamic_cast<TEST_SCENE*>(layer) ||
        dynamic_cast<C_ARENA_SCENE*>(layer))
        fight = dynamic_cast<C_LEAVABLE_SCENE*>(layer);
    if (!fight) return "no fight runs";
    // A repeated command must not start the way home twice.
    if (fight->isLeavingScene()) return "the fight is already leaving";
    // The name is read before leaving, while the layer is certain to be there.
    r["left"] = layer->getName();
    fight->leaveScene();
    return {};
}

void installAutoFightDump() {
    // The section is registered as a function, so each dump reads the fight of that moment and not
    // the one at installation.
    eng::SceneDump::instance().addSection("fight", [] { return fightSection(); });
    // The live lobby's road into the endless stage's setup, as the second hub's button opens it.
    CC::instance().registerCommand("endless", "open", [](const Args& a, Json::Value& r) -> std::string {
        if (a.size() != 1 || a[0] != "open") return "wants open";
        if (!hubRuns()) return "the endless setup opens over the running hub";
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        Custom_Pop* setup = C_ENDLESS_ROAD::openSetup(dm->getMainSceneLayer());
        if (!setup) return "no battle may start now";
        r["popup"] = setup->getName();
        r["stage"] = dm->getStageInfinityNum();
        return {};
    });
}
