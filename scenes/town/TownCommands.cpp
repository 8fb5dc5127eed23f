/*
 * Registers a "town" command with the harness's command channel and a section of the same name
 * with the scene dump, both fed by one function that turns the live town into JSON. The town field
 * is looked up afresh on each call, starting at the front child of the running scene, so no
 * pointer to a scene is kept between calls. Besides reporting, the command can build the hub's
 * town mode or start a battle. Its handler writes results into the reply and returns an error
 * text, with an empty string for success.
 */
#include "scenes/town/TownCommands.h"

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/visuals/Label.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace {

// Gives null while a transition runs, so callers treat a half-changed screen as having no town.
// The empty test must come before front(), which is undefined on an empty list. Since just the
// first child is looked at, the scene's main layer has to stay at the front.
eng::Node* runningLayer() {
    eng::Director* d = eng::Director::getInstance();
    eng::Scene* s = d->getRunningScene();
    if (!s || d->isTransitionRunning() || s->getChildren().empty()) return nullptr;
    return s->getChildren().front();
}

// The town field of the running scene: the town's, or the hub's once its town mode is built.
C_TOWN_FIELD* runningField() {
    eng::Node* layer = runningLayer();
    // A null layer needs no test of its own: dynamic_cast on null gives null, so both branches are
    // passed over and the result is null.
    if (auto* town = dynamic_cast<LOBBY_SCENE*>(layer)) return town->getField();
    if (auto* hub = dynamic_cast<LOBBY_SCENE_01*>(layer)) return hub->getTownField();
    return nullptr;
}

// Without a town field the result is an empty object, so a reader must allow for every key being
// absent. With a field, missing parts show as 0, false, -1, empty text or an empty array, apart
// from "energy_countdown", which is left out.
Json::Value townSection() {
    Json::Value v(Json::objectValue);
    C_TOWN_FIELD* f = runningField();
    if (!f) return v;
    // A field was found, so the layer is one of the two classes runningField knows, and a failed
    // cast here can mean just the hub.
    v["scene"] = dynamic_cast<LOBBY_SCENE*>(runningLayer()) ? "LOBBY_SCENE" : "LOBBY_SCENE_01";
    v["started"] = f->isStarted();
    v["battle"] = f->isBattleRunning();
    v["room"] = f->getRoomIndex();
    v["rooms_entered"] = f->getRoomsEntered();
    v["rooms_opened"] = f->getRoomsOpened();
    Json::Value left(Json::arrayValue);
    // Rooms are counted from 1 but the array from 0: summons_left[0] belongs to room 1 and
    // summons_left[3] to room 4.
    for (int r = 1; r <= 4; ++r) left.append(f->getSummonsLeft(r));
    v["summons_left"] = left;
    v["wave_bar"] = f->getWaveBar();
    // The way on: the gate arrow at the window's right edge, shown once a room is clear.
    v["arrow_shown"] = f->way().arrow() && f->way().arrow()->isVisible();
    v["play_time"] = f->getPlayTime();
    // The battle's own clock runs at the battle's time scale (slowed while a last foe falls).
    v["time_scale"] = C_BATTLE_CLOCK::getTimeScale();
    v["interact_npc"] = f->getInteractNpc();
    eng::Label* caption = f->getInteractionCaption();
    v["caption"] = caption ? caption->getString() : "";
    v["caption_shown"] = caption && caption->isVisible();
    v["interaction_shown"] = f->getInteractionButton() && f->getInteractionButton()->isVisible();
    v["world_shown"] = f->getWorldLayer() && f->getWorldLayer()->isVisible();
    C_UNIT* hero = f->getHero();
    Json::Value at(Json::arrayValue);
    // Without a sprite the array stays empty, which keeps "no hero" apart from a hero standing at
    // 0, 0.
    if (hero && hero->getSprite()) {
        at.append(hero->getSprite()->getPositionX());
        at.append(hero->getSprite()->getPositionY());
    }
    v["hero_position"] = at;
    // The hero's hit box on the window, as the battle section's screen_box.
    Json::Value box(Json::arrayValue);
    if (hero && hero->getSprite()) {
        const eng::Rect r = hero->getSprite()->getWorldBoundingBox();
        for (float n : {r.origin.x, r.origin.y, r.size.width, r.size.height}) box.append(n);
    }
    v["hero_box"] = box;
    // The figure the player sees (its drawn pose) on the window; empty when nothing draws.
    Json::Value figure(Json::arrayValue);
    const eng::Rect drawn = C_BATTLE_FIELD::figureBox(hero);
    // One side above zero is enough, so a box 0 wide and 40 high is still reported.
    if (drawn.size.width > 0 || drawn.size.height > 0)
        for (float n : {drawn.origin.x, drawn.origin.y, drawn.size.width, drawn.size.height}) figure.append(n);
    v["hero_figure"] = figure;
    v["hero_type"] = hero ? hero->getUnitType() : -1;
    // 1 facing right, -1 left (0 without a figure).
    v["hero_facing"] = hero && hero->getSkeleton() ? (hero->getSkeleton()->getScaleX() < 0 ? -1 : 1) : 0;
    v["camera_x"] = f->getCharacterLayer() ? f->getCharacterLayer()->getPositionX() : 0;
    int heroes = 0, npcs = 0, animals = 0, pets = 0;
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        for (C_UNIT* u : units->getLobbyList()) {
            if (!u) continue;
            const int t = u->getUnitType();
            // Each comparison adds 0 or 1. Types 8 and 9 both raise the hero count, and a type
            // outside 4, 8, 9, 100 and 101 is counted nowhere.
            heroes += t == 8 || t == 9;
            pets += t == 4;
            npcs += t == 100;
            animals += t == 101;
        }
    v["lobby_heroes"] = heroes;
    v["lobby_pets"] = pets;
    v["npcs"] = npcs;
    v["animals"] = animals;
    Json::Value enemies(Json::arrayValue);
    // This walks the unit list, not the lobby list counted above. Enemies that are not live or
    // have no sprite are left out, so the array can be shorter than the number of enemy units.
    if (C_UNITMGR* units = C_UNITMGR::getInstance())
        for (C_UNIT* u : units->getUnitList())
            if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && C_UNITMGR::isLive(u) && u->getSprite()) {
                Json::Value p(Json::arrayValue);
                p.append(u->getSprite()->getPositionX());
                p.append(u->getSprite()->getPositionY());
                enemies.append(p);
            }
    v["enemies"] = enemies;
    v["hero_hp"] = hero ? hero->getHp() : 0.0;
    Json::Value open(Json::arrayValue);
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance())
        for (Custom_Pop* p : popups->getPopupList())
            if (p) open.append(p->getPopIndex());
    v["popups"] = open;
    // Points into the menu held by the running layer, so it is good for this call alone and must
    // not be stored.
    const C_TOWN_QUICK_MENU* menu = nullptr;
    if (auto* town = dynamic_cast<LOBBY_SCENE*>(runningLayer())) menu = &town->getQuickMenu();
    if (auto* hub = dynamic_cast<LOBBY_SCENE_01*>(runningLayer())) menu = &hub->getTownQuickMenu();
    v["menu_open"] = menu && menu->isOpen();
    // The banner is found by its node name, so renaming the node would turn this flag off. It
    // tells that the node exists, not that it is visible.
    v["boss_banner"] = f->getUILayer() && f->getUILayer()->getChildByName("boss_banner") != nullptr;
    v["jump_lock"] = f->isJumpLocked();
    v["jump2_lock"] = f->isJump2Locked();
    v["dash_lock"] = f->isDashLocked();
    // The four skill slots: the skill each holds, whether its button takes presses, its cooling.
    Json::Value slots(Json::arrayValue);
    for (int k = 0; k < 4; ++k) {
        Json::Value slot;
        C_Button* b = f->getSkillButton(k);
        slot["skill"] = f->getSkillId(k);
        // "open" leaves the cooling out: a slot whose button takes presses reads as open whatever
        // "cooling" says, so a reader has to check both.
        slot["open"] = b && b->isVisible() && b->isTouchEnabled();
        slot["cooling"] = f->isSkillCooling(k);
        slot["opacity"] = b ? static_cast<int>(b->getOpacity()) : 0;
        slots.append(slot);
    }
    v["skill_slots"] = slots;
    if (auto* town = dynamic_cast<LOBBY_SCENE*>(runningLayer()))
        if (eng::Label* countdown = town->getEnergyTimeLabel()) v["energy_countdown"] = countdown->getString();
    return v;
}

}  // namespace

void installTownCommands() {
    eng::CommandChannel& channel = eng::CommandChannel::instance();
    channel.registerCommand("town", "[field | battle MAP STAGE]",
                            [](const std::vector<std::string>& a, Json::Value& r) -> std::string {
                                // A bare "town" succeeds even when no town runs; the reply then
                                // holds an empty object.
                                if (a.empty()) {
                                    r["town"] = townSection();
                                    return {};
                                }
                                if (a[0] == "field") {
                                    // The arguments include the sub-command itself, so a plain
                                    // "field" has size 1 and "battle 3 2" has size 3.
                                    if (a.size() != 1) return "field takes no arguments";
                                    auto* hub = dynamic_cast<LOBBY_SCENE_01*>(runningLayer());
                                    if (!hub) return "the town mode is built in the running hub";
                                    // The build is refused once a field exists, so repeating the
                                    // command cannot build a second one over the first.
                                    if (hub->getTownField()) return "the hub's town mode is built already";
                                    hub->buildTownField();
                                    r["town"] = townSection();
                                    return {};
                                }
                                if (a[0] == "battle") {
                                    long long map = 0, stage = 0;
                                    // The size is tested first because || stops at the first true
                                    // part: a[1] and a[2] are read only when both are there.
                                    if (a.size() != 3 || !eng::CommandChannel::parseInt(a[1], map) ||
                                        !eng::CommandChannel::parseInt(a[2], stage))
                                        return "wants battle MAP STAGE";
                                    C_TOWN_FIELD* f = runningField();
                                    if (!f) return "no town runs";
                                    // The field's own refusal is passed on word for word. The map
                                    // and stage are echoed only after a start that gave no error.
                                    const std::string error = f->startBattle(static_cast<int>(map), static_cast<int>(stage));
                                    if (!error.empty()) return error;
                                    r["map"] = static_cast<int>(map);
                                    r["stage"] = static_cast<int>(stage);
                                    return {};
                                }
                                return "wants field or battle MAP STAGE";
                            });
    eng::SceneDump::instance().addSection("town", [] { return townSection(); });
}
