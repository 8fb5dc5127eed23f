#pragma once
// The drawing of a stored copy of another player, read-only: potions, chosen skills, pets, the
// fifteen-cell stat board with HP and MP bars, the level portrait, the name bar with combat power
// and the guild line. Every screen that shows such a copy (the guild member view; the arena
// screens with their equipment board and record box on top) keeps one of these with the copy
// and runs its steps on the node that hosts it. The steps differ between screens only in the
// offsets and scales of a Layout. Positions are offsets from the host area's centre.
#include <json/json.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng { class Label; class Layer; class Node; class ProgressTimer; class SkeletonNode; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class C_PLAYER_COPY_PANEL {
public:
    static constexpr int kPotions = 6;
    static constexpr int kSkills = 3;
    static constexpr int kStatCells = 15;
    static constexpr int kPetRoom = 5;
    static constexpr int kPowerCell = 0;

    // Where and how large each block stands; the defaults are the arena hub's.
    struct Layout {
        float potionY = 35;
        float skillY = 35;
        float petScale = 0.1f;
        eng::Vec2 firstPet{35, 100};
        float petStep = 20;
        float statLayerScale = 0.89f;
        eng::Vec2 statBoard{0, -41};
        eng::Vec2 barFrame{0, 5};
        eng::Vec2 nameBar{0, 140};
        // "%s / %s : %s": the name, the TEXT_POP_PVP_26 text and the combat power.
        const char* nameLine = "%s / %s : %s";
        bool nameLineFontScale = false;
        // The guild label on the host area at this offset with the mark at scale 1 (the member
        // view), instead of on the name bar with the mark at half size (the arena hub).
        bool guildLineOnHost = false;
        eng::Vec2 guildLine{10, 170};
        // No guild line at all (the opponent search screen).
        bool guildLineShown = true;
        // The costume figure: the smaller paid figures (types 2 and 3) and every other one.
        eng::Vec2 smallCostume{0, 5};
        eng::Vec2 costume{0, 15};
        eng::Vec2 equipmentBoard{0, -111};
        // The board's title: the text of this key.
        const char* boardTitle = "TEXT_POP_COMPETITION_2";
        // The arena record; the member view has none.
        bool recordBox = true;
        eng::Vec2 record{0, 120};
        // The streak headers narrowed by 0.2 when their text is 10 bytes or longer.
        bool narrowLongRecordHeads = true;
        // How far the blocks reach above and below the centre (the backdrop's top, the board's
        // foot): a scrolled host is made exactly this tall, and the member view draws the panel
        // small enough for them to fit its frame.
        float reachUp = 175;
        float reachDown = 151;
        // On a scrolled host: the line (between two rows) down to which the rows show whole at
        // rest, from the host's top; a view too short for them draws the panel smaller. Unset:
        // the panel keeps its size and what passes the view's foot is scrolled to.
        std::optional<float> restFoot;
    };
    static Layout guildMemberLayout();
    static Layout searchLayout();
    static constexpr int kEquipParts = 8;
    // Where each part's cell stands on the equipment board, from the board's centre.
    static eng::Vec2 equipmentOffset(int part);

    // The area the blocks are drawn on and the node the stat descriptions show their boxes on.
    void setHost(eng::Node* area, eng::Node* boxLayer, const Layout& layout);
    // A host of its own in a scroll list, as tall as the blocks reach, for a screen whose view is
    // smaller than the panel: every block, the board's cells too, can be scrolled into view. The
    // stat layer then scales about this host's centre; the host itself takes the scale the
    // layout's rest foot asks for. Returns the host ("copy_area").
    eng::Node* setScrollHost(eng::ui::ScrollView* list, eng::Node* boxLayer, const Layout& layout);
    eng::Node* getArea() const { return m_pArea; }
    Json::Value& copy() { return m_copy; }
    const Json::Value& copy() const { return m_copy; }

    // The skeleton files of the copy's costume: the paid table when "costume_payment" is set,
    // row "costume_type" + 1, columns 11 and 12.
    static std::pair<std::string, std::string> costumeFiles(const Json::Value& copy);
    // Whether the copy's costume is one of the two smaller paid figures (types 2 and 3).
    static bool isSmallPaidCostume(const Json::Value& copy);
    // The costume figure playing "idle" on track 1 at time scale 0.8, facing left at `scale`, at
    // `offset` on the host area.
    eng::SkeletonNode* addCostume(float scale, const eng::Vec2& offset);

    // The costume backdrop, the costume figure (0.13 for the smaller paid ones, else 0.15, less
    // for one that would reach the record box) and the equipment board with its title.
    void initOneAndOnePVP();
    // The opponent's arena items on the board, one cell per part held, each opening the arena
    // item detail; the cells of an earlier board go first. `owner` is the cells' layer.
    void setEquipment(eng::Node* owner);
    // The win rate of the record, "(%.1f%%)"; "(0.0%)" before any battle.
    static std::string winRateText(long long win, long long lose);

    // The six potions with their levels and counts.
    void setPotion();
    // The three chosen skills with their levels.
    void setSkill();
    // One figure per pet the copy has chosen (none below 1, at most the room for five), lowered
    // where it would reach the record box.
    void setPet();
    // The stat layer with the board of fifteen cells, the bar frame with HP and MP and the
    // portrait, then setStat, then the name bar with the guild line. Stores the copy's name as
    // the latest arena opponent (saved at once).
    void setUiMiddle2();
    // Writes every stat value and both bars from the copy; may run again at any time.
    void setStat();

    // Text of one stat cell as setStat writes it.
    std::string statText(int cell) const;
    const char* statDescription(int cell) const;
    // A cell's touch, as the finger comes down on its icon or its name.
    void touchStatIcon(int cell);
    void touchStatName(int cell);

    eng::Sprite* getPotionIcon(int i) const { return i >= 0 && i < kPotions ? m_pPotion[i] : nullptr; }
    eng::Label* getPotionLevel(int i) const { return i >= 0 && i < kPotions ? m_pPotionLevel[i] : nullptr; }
    eng::Label* getPotionCount(int i) const { return i >= 0 && i < kPotions ? m_pPotionCount[i] : nullptr; }
    eng::Sprite* getSkillIcon(int i) const { return i >= 0 && i < kSkills ? m_pSkill[i] : nullptr; }
    eng::Label* getSkillLevel(int i) const { return i >= 0 && i < kSkills ? m_pSkillLevel[i] : nullptr; }
    const std::vector<eng::SkeletonNode*>& getPets() const { return m_pets; }
    eng::SkeletonNode* getCostume() const { return m_pCostume; }
    eng::Layer* getStatLayer() const { return m_pStatLayer; }
    eng::Sprite* getStatBoard() const { return m_pStatBoard; }
    eng::Sprite* getBarFrame() const { return m_pBarFrame; }
    eng::Label* getStatValue(int c) const { return c >= 0 && c < kStatCells ? m_pStatValue[c] : nullptr; }
    C_Button* getStatIcon(int c) const { return c >= 0 && c < kStatCells ? m_pStatIcon[c] : nullptr; }
    C_Button* getStatName(int c) const { return c >= 0 && c < kStatCells ? m_pStatName[c] : nullptr; }
    eng::Label* getHpLabel() const { return m_pHpLabel; }
    eng::Label* getMpLabel() const { return m_pMpLabel; }
    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Sprite* getNameBar() const { return m_pNameBar; }
    eng::Label* getNameLine() const { return m_pNameLine; }
    eng::Label* getGuildLabel() const { return m_pGuildLabel; }
    eng::Sprite* getEquipmentBoard() const { return m_pEquipmentBoard; }
    eng::Sprite* getRecordBox() const { return m_pRecordBox; }
    // Record column c's value label (0 wins .. 5 best streak).
    eng::Label* getRecordValue(int c) const { return c >= 0 && c < 6 ? m_pRecordValue[c] : nullptr; }
    eng::Label* getRecordHead(int c) const { return c >= 0 && c < 6 ? m_pRecordHead[c] : nullptr; }
    eng::Sprite* getGuildMark() const { return m_pGuildMark; }

private:
    // Reads of the copy: a number of the key (or element), else 0; a string, else "".
    double number(const char* key) const;
    double element(const char* key, int i) const;
    int integer(const char* key) const;
    std::string textOf(const char* key) const;
    eng::Vec2 at(const eng::Vec2& offset) const;
    // The highest the costume and pet figures reach on the host area: under the record box.
    float figureCeiling() const;
    void showDescription(int cell);

    Json::Value m_copy;
    Layout m_layout;
    eng::Node* m_pArea = nullptr;
    eng::Node* m_pBoxLayer = nullptr;
    eng::SkeletonNode* m_pCostume = nullptr;
    eng::Sprite* m_pPotion[kPotions] = {};
    eng::Label* m_pPotionLevel[kPotions] = {};
    eng::Label* m_pPotionCount[kPotions] = {};
    eng::Sprite* m_pSkill[kSkills] = {};
    eng::Label* m_pSkillLevel[kSkills] = {};
    std::vector<eng::SkeletonNode*> m_pets;
    eng::Layer* m_pStatLayer = nullptr;
    eng::Sprite* m_pStatBoard = nullptr;
    eng::Sprite* m_pBarFrame = nullptr;
    eng::Label* m_pStatValue[kStatCells] = {};
    C_Button* m_pStatIcon[kStatCells] = {};
    C_Button* m_pStatName[kStatCells] = {};
    eng::ProgressTimer* m_pHpBar = nullptr;
    eng::ProgressTimer* m_pMpBar = nullptr;
    eng::Label* m_pHpLabel = nullptr;
    eng::Label* m_pMpLabel = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pNameLine = nullptr;
    eng::Label* m_pGuildLabel = nullptr;
    eng::Sprite* m_pGuildMark = nullptr;
    eng::Sprite* m_pEquipmentBoard = nullptr;
    eng::Sprite* m_pRecordBox = nullptr;
    eng::Label* m_pRecordValue[6] = {};
    eng::Label* m_pRecordHead[6] = {};
    void setRecord();
};
