/*
 * Holds the shared steps of a monster's death: rolling amounts, crediting the player, showing
 * finds and effects, and changing the battle speed. The pay functions credit the data manager and
 * are handed to reward flights as callbacks. showItem only displays a find; storing it is up to
 * the caller, as dropOpponentItem does with saveItem. slowDown and restoreSpeed both start from
 * normalSpeed, so several deaths in a row do not compound the slowdown.
 */
#include "battle/monsters/C_MONSTER_LOOT.h"

#include <climits>
#include <cstdio>
#include <string>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }
void ring() { C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3"); }

eng::Color3B captionColour(int grade) {
    static const eng::Color3B colours[8] = {{255, 255, 255}, {188, 255, 45}, {255, 188, 62}, {31, 246, 255},
                                            {32, 131, 255},  {255, 0, 5},    {180, 3, 255},  {255, 255, 255}};
    // A grade outside the table's 0 to 7 falls back to white instead of reading past the array.
    return grade >= 0 && grade < 8 ? colours[grade] : eng::Color3B(255, 255, 255);
}
}  // namespace

// Draws from low up to but not including high: 2 and 5 give 2, 3 or 4. An equal or reversed pair
// returns low without using a draw.
int C_MONSTER_LOOT::between(int low, int high) {
    // The span in 64 bits: any two ints are apart by less than 2^32.
    const long long span = static_cast<long long>(high) - low;
    return span > 0 ? static_cast<int>(low + eng::crand() % span) : low;
}

// The sound plays even when there is no data manager to credit.
void C_MONSTER_LOOT::payGold(double share) {
    if (store()) store()->addGold(share, true);
    ring();
}

void C_MONSTER_LOOT::payDiamond() {
    if (store()) store()->addDia(1, true);
    ring();
}

void C_MONSTER_LOOT::payEnhanceRoll() {
    if (store()) store()->addEnhanceRoll(1, true);
}

void C_MONSTER_LOOT::paySoulStone() {
    if (store()) store()->addSoulStone(1, true);
}

// Kinds 0, 1 and 2 are the silver, gold and red key; another kind credits nothing but still rings.
void C_MONSTER_LOOT::payKey(int kind) {
    if (C_DATA_MANAGER* dm = store()) {
        if (kind == 0) dm->setKeySilver(1, true);
        if (kind == 1) dm->setKeyGold(1, true);
        if (kind == 2) dm->setKeyRed(1, true);
    }
    ring();
}

void C_MONSTER_LOOT::payGem(int kind) {
    if (store()) store()->setGemEa(kind, 1);
    ring();
}

bool C_MONSTER_LOOT::bagHasRoom() {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!dm || !items) return false;
    // Both item counts share the one limit, and the strict comparison means at least one place is
    // left. With 58 and 1 items against a limit of 60 there is room; with 58 and 2 there is none.
    return items->getItemCountMax() + items->getInGameItemCountMax() < dm->getInventoryMax(dm->getCharacterType());
}

void C_MONSTER_LOOT::bagFull(eng::Node* battleLayer) {
    C_DATA_MANAGER* dm = store();
    // The notice hangs on the UI layer, so without one there is nothing to show.
    if (!dm || !dm->getUILayer()) return;
    const float w = battleLayer ? battleLayer->getContentSize().width : 0;
    dm->setSimplePopup(dm->getUILayer(), eng::Vec2(w * 0.5f - 65, 182), 120, 20, dm->getTextData("TEXT_BATTLE_1"),
                       1.0f, 6.0f, 0.0f);
}

void C_MONSTER_LOOT::showItem(const C_ITEM& item, float x, bool boss, int hop, float targetY, float captionY,
                              const eng::Size& win, bool popsUp) {
    C_DATA_MANAGER* dm = store();
    eng::Node* ui = dm ? dm->getUILayer() : nullptr;
    if (!dm || !ui) return;
    static const char* const tables[10] = {"weapon", "helmet", "armor", "glove", "boots", "ring", "earring",
                                           "necklaces", "grocery", "grocery"};
    const int part = static_cast<int>(item.eType);
    // Guards the index into the ten tables. A part outside them loses only its icon: the caption
    // and the sound still follow.
    if (part >= 0 && part <= 9) {
        // The icon name has one column per character type, counted from 14, so type 1 reads column
        // 15.
        const char* frame = dm->getXmlGameData(tables[part], item.nNum, 14 + item.nCharacterType);
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName(frame ? frame : "");
        const float scale = part == 0 ? 1.5f : part <= 4 ? 1.25f : 1.0f;
        // A popping icon starts at zero size and is grown by the ScaleTo below; otherwise it has
        // its full size from the start.
        icon->setScale(popsUp ? 0.0f : scale);
        // x is a place in the battle, while the icon is a child of the UI layer, so it is
        // converted first.
        icon->setPosition(C_UNITMGR::init()->windowX(x), boss ? 120.0f : 110.0f);
        if (eng::Texture* t = icon->getTexture()) t->setAliasTexParameters();
        icon->setOpacity(0);
        // The hops shrink as they go: a hop of 21 moves the icon 21, 10.5, 7 and 3 px, 41.5 in
        // all, before it flies to its target.
        const float m = static_cast<float>(hop);
        eng::FiniteTimeAction* hopOut =
            popsUp ? eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, scale)),
                                        eng::FadeIn::create(0.2f), eng::JumpBy::create(0.7f, eng::Vec2(m, 0), 80, 1))
                   : eng::Spawn::create(eng::FadeIn::create(0.2f), eng::JumpBy::create(0.7f, eng::Vec2(m, 0), 80, 1));
        // The icon reaches its target after 0.1 + 0.7 + 0.4 + 0.2 + 0.1 + 0.1 + 0.7 = 2.3 s, just
        // as the caption, which starts to fade in at 2.0 s, is fully visible. Both then stay 1 s,
        // fade for 0.3 s and remove themselves at 3.6 s. Changing one sequence's times means
        // changing the other's.
        icon->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.1f), hopOut,
            eng::JumpBy::create(0.4f, eng::Vec2(m / 2, 0), 50, 1), eng::JumpBy::create(0.2f, eng::Vec2(m / 3, 0), 20, 1),
            eng::JumpBy::create(0.1f, eng::Vec2(m / 7, 0), 8, 1), eng::DelayTime::create(0.1f),
            eng::EaseIn::create(eng::MoveTo::create(0.7f, eng::Vec2(win.width / 2 - 70, targetY)), 3.0f),
            eng::DelayTime::create(1.0f), eng::FadeOut::create(0.3f), eng::RemoveSelf::create()));
        icon->setName("found_item");
        ui->addChild(icon, INT_MIN);
    } else {
        eng::log("Item data is crash!!!");
    }
    // The caption names the item in its grade's colour.
    eng::Label* caption =
        eng::Label::createWithTTF(C_ITEM_TEXTS::itemName(item), dm->getFontList(), dm->getFontSize()[2]);
    caption->setScaleX(dm->getFontScaleX()[2]);
    caption->setPosition(ui->getContentSize().width / 2 - 70, captionY);
    caption->setColor(eng::Color3B(255, 255, 255));
    caption->enableOutline(eng::Color4B(0, 0, 0, 255), 1);
    caption->setOpacity(0);
    caption->setColor(captionColour(static_cast<int>(item.eGrade)));
    caption->runAction(eng::Sequence::create(eng::DelayTime::create(2.0f), eng::FadeIn::create(0.3f),
                                             eng::DelayTime::create(1.0f), eng::FadeOut::create(0.3f),
                                             eng::RemoveSelf::create()));
    // dropOpponentItem finds the caption by this name.
    caption->setName("found_item_caption");
    ui->addChild(caption);
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3");
}

void C_MONSTER_LOOT::grantMaterial(int id, int n, float delay, const eng::Size& win, float shown, bool countQuests) {
    C_DATA_MANAGER* dm = store();
    if (!dm) return;
    // The material is credited at once; delay and shown only time the popup, and without a UI
    // layer the grant still stands.
    dm->setGroceryValue(id, n);
    char nameKey[24];
    std::snprintf(nameKey, sizeof nameKey, "TEXT_GROCERY_%d", id);
    const std::string text =
        C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"), {dm->getTextData(nameKey), n});
    const char* icon = dm->getXmlGameData("grocery", id, 12);
    if (eng::Node* ui = dm->getUILayer())
        dm->setSimplePopupGrocery(ui, eng::Vec2(win.width / 2, win.height / 2), 150, 30, icon ? icon : "", text, shown,
                                  8.0f, delay);
    // Lets a caller that grants several materials for one death count the quests only once.
    if (!countQuests) return;
    if (dm->getQuest_Daily_Value(2) <= 4) dm->setQuest_Daily_Value(2, 1);
    dm->setQuest_Story_Value(16, 1);
}

void C_MONSTER_LOOT::smoke(eng::Node* box) {
    if (!box) return;
    auto* s = eng::SkeletonNode::createWithFiles("images/skill/effect_smoke/skeleton.json",
                                                 "images/skill/effect_smoke/skeleton.atlas", 1.0f);
    s->setAnimation(0, "animation", false);
    s->setTimeScale(1);
    s->setScale(0.15f);
    s->setPosition(box->getContentSize().width * 0.5f, box->getContentSize().height * 0.5f - 30);
    s->setName("smoke");
    // As a child of the box the smoke moves with it, and the highest z-order draws it over the
    // body.
    box->addChild(s, INT_MAX);
}

void C_MONSTER_LOOT::finishParticle(eng::Node* battleLayer) {
    if (!battleLayer) return;
    eng::ParticleSystem* p = eng::ParticleSystem::create("images/effects/particle_finish01.plist");
    p->setScale(1);
    p->setDuration(0.8f);
    // The emitter runs for a limited 0.8 s, after which it finishes and leaves the layer by
    // itself.
    p->setAutoRemoveOnFinish(true);
    p->setPosition(battleLayer->getContentSize().width * 0.5f, battleLayer->getContentSize().height * 0.5f + 50);
    battleLayer->addChild(p, INT_MAX);
}

// Prefers the speed held by the battle clock, then the player's game speed, and 1.0 when neither
// is available.
float C_MONSTER_LOOT::normalSpeed() {
    if (C_BATTLE_CLOCK::hasNormalSpeed()) return C_BATTLE_CLOCK::getNormalSpeed();
    return store() ? store()->getGameSpeed() : 1.0f;
}

// A normal speed of 2.0 drops to 0.8 for a boss. Any other death sets the normal speed, which also
// ends a slowdown still running.
void C_MONSTER_LOOT::slowDown(bool boss) { C_BATTLE_CLOCK::setTimeScale(boss ? normalSpeed() * 0.4f : normalSpeed()); }

void C_MONSTER_LOOT::restoreSpeed() { C_BATTLE_CLOCK::setTimeScale(normalSpeed()); }

bool C_MONSTER_LOOT::dropOpponentItem(float x, bool boss) {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!dm || !items) return false;
    const int c = dm->getCharacterType();
    const int free = items->getBlankItemNum(c);
    // The free number must lie between 1 and the bag's limit; anything else means the find has no
    // place.
    if (free < 1 || free > dm->getInventoryMax(c)) return false;
    const C_ITEM* arena = items->getPvpItemDrop();
    if (!arena) return false;
    // A draw from 0 to 99 must fall below the table's value, so 30 lets 30 draws in 100 through.
    // The grade roll follows independently: 30 here and 50 there make 15 in 100.
    if (eng::crand() % 100 >= dm->getXmlGameInt("pvp_item_level_prob", arena->nLv, 2)) return false;
    // Grades count from 0 and the rows from 1, hence the + 1.
    if (eng::crand() % 100 >= dm->getXmlGameInt("pvp_item_grade_prob", static_cast<int>(arena->eGrade) + 1, 2))
        return false;
    const int part = static_cast<int>(arena->eType);
    // Checked here as well as in showItem, because a find with a bad part must not reach saveItem.
    if (part < 0 || part > 9) {
        eng::log("Item data is crash!!!");
        return false;
    }
    // The find is a new record under the free number: the arena's own piece stays as it is.
    C_ITEM found = *arena;
    // Only the copy's number and flags change: it takes the free place, is marked new and is not
    // worn.
    found.nItemNum = free;
    found.isSale = true;
    found.isNew = true;
    found.isEquipment = false;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    showItem(found, x, boss, eng::crand() % 10 + 20, 182, 167, win);
    // The caption stays empty, as the arena shows it.
    if (eng::Node* ui = dm->getUILayer())
        if (auto* caption = dynamic_cast<eng::Label*>(ui->getChildByName("found_item_caption"))) caption->setString("");
    found.saveItem(c, true);
    return true;
}
