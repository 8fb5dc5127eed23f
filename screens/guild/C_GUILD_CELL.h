#pragma once
// What every guild list row keeps: the values of its server entry (filled by C_GUILD_MGR before
// setSlot, absent members at their defaults), its place in the list, its owner layer and the
// background the manager measures to stack the rows. Each row class reads the values it shows.
#include <functional>
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Sprite; namespace ui { class ImageView; } }
class C_Button;

class C_GUILD_CELL : public eng::ui::Layout {
public:
    bool init() override { return true; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }
    eng::Node* getLayer() const { return m_pLayer; }
    eng::ui::ImageView* getSlot() const { return m_pSlot; }
    int getIndex() const { return m_nIndex; }

    // Entry values (members, applications, applicants, recommended guilds, ranking).
    int m_nListNo = 0;
    int m_nListNo2 = 0;  // recommended guilds keep their list number twice
    int m_nIsMaster = 0;
    int m_nLevel = 0;
    int m_nAttackPowerNow = 0;
    int m_nAttackPowerMax = 0;
    int m_nCostumeType = 0;
    int m_nCostumeNum = 0;
    int m_nContribution = 0;
    int m_nGuildMarkNo = 0;
    int m_nGuildMemberCount = 0;
    int m_nGuildLevel = 0;
    int m_nGuildContribution = 0;
    int m_nJoinFree = 0;
    std::string m_strUserName;
    std::string m_strUserKey;
    std::string m_strComment;
    std::string m_strAttendanceTime;
    std::string m_strLastConnect;
    std::string m_strJoinTime;
    std::string m_strGuildName;
    std::string m_strGuildId;

    // The picture of a costume: bought costumes count from 1 in their own frames.
    static std::string costumeFrame(int type, int num);
    // A whole number with a comma every three digits.
    static std::string grouped(long long v);
    eng::Label* getNameLabel() const { return m_pName; }
    eng::Label* getLine(int n) const { return n >= 0 && n < 3 ? m_pLines[n] : nullptr; }
    eng::Label* getBarCaption() const { return m_pBarCaption; }
    eng::Sprite* getIcon() const { return m_pIcon; }
    C_Button* getMainButton() const { return m_pMainButton; }

protected:
    // The row every guild list shares: background "popup_back_b.png", the icon and the name bar
    // with its caption at the left, the name and up to three lines beside them, and (with a
    // caption key) the main button at the right running `pressed`.
    struct Look {
        std::string icon;
        float iconScale;
        std::string barCaption;
        std::string name;
        std::string lines[3];
        const char* buttonKey;
        // Font slots of the name line, the first line and the bar caption.
        int nameSlot = 4;
        int firstLineSlot = 3;
        int barSlot = 3;
    };
    void buildRow(int index, const Look& look, std::function<void()> pressed);
    // A button on the background at `pos` with a caption; `scale` applies to the button.
    C_Button* addRowButton(const char* frame, const eng::Vec2& pos, const char* captionKey, int captionSlot,
                           float scale, std::function<void()> pressed, const char* name);

    eng::Sprite* m_pIcon = nullptr;
    eng::Label* m_pBarCaption = nullptr;
    eng::Label* m_pName = nullptr;
    eng::Label* m_pLines[3] = {nullptr, nullptr, nullptr};
    C_Button* m_pMainButton = nullptr;
    eng::Node* m_pLayer = nullptr;
    eng::ui::ImageView* m_pSlot = nullptr;
    int m_nIndex = 0;
};
