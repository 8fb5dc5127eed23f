#pragma once
// One line of the chat window: portrait, the sender's level, "name(rank) : line", and a settings
// button that opens a small menu to block or report the sender. The window fills the fields,
// then builds the cell once with setSlot.
#include <string>

#include "engine/ui/Layout.h"

namespace eng { class Label; class Node; class Scale9Sprite; class Sprite; }
class C_Button;

class C_Chatting_Slot : public eng::ui::Layout {
public:
    static C_Chatting_Slot* create();
    bool init() override;

    void setSlot(int index);
    eng::Scale9Sprite* getSlot() const { return m_pBg; }
    void setLayer(eng::Node* layer) { m_pLayer = layer; }

    // The account names the operators chat under; their lines are orange and cannot be acted on.
    static bool isOperatorName(const std::string& name);

    // Set before setSlot.
    void setUserNum(int n) { m_nUserNum = n; }
    // A line whose sender came without a readable user number cannot be blocked.
    void setHasUserNum(bool b) { m_bHasUserNum = b; }
    bool hasUserNum() const { return m_bHasUserNum; }
    void setLevel(int n) { m_nLevel = n; }
    void setRank(int n) { m_nRank = n; }
    void setUserName(const std::string& s) { m_strUserName = s; }
    void setMessage(const std::string& s) { m_strMessage = s; }
    int getUserNum() const { return m_nUserNum; }
    int getLevel() const { return m_nLevel; }
    int getRank() const { return m_nRank; }
    int getIndex() const { return m_nIndex; }
    const std::string& getUserName() const { return m_strUserName; }
    const std::string& getMessage() const { return m_strMessage; }
    const std::string& getLevelText() const { return m_strLevel; }
    const std::string& getRankText() const { return m_strRank; }

    eng::Label* getLevelLabel() const { return m_pLevelLabel; }
    eng::Label* getLineLabel() const { return m_pLineLabel; }
    C_Button* getSettingsButton() const { return m_pSettingsButton; }
    C_Button* getProfileButton() const { return m_pProfileButton; }
    C_Button* getBlockButton() const { return m_pBlockButton; }
    C_Button* getReportButton() const { return m_pReportButton; }

private:
    C_Button* menuButton(const char* frame, const char* textKey, float x);
    void hideMenu();
    void onSettings();
    void onBlock();
    void onReport();

    eng::Node* m_pLayer = nullptr;
    eng::Scale9Sprite* m_pBg = nullptr;
    eng::Sprite* m_pPortrait = nullptr;
    eng::Label* m_pLevelLabel = nullptr;
    eng::Label* m_pLineLabel = nullptr;
    C_Button* m_pSettingsButton = nullptr;
    C_Button* m_pProfileButton = nullptr;
    C_Button* m_pBlockButton = nullptr;
    C_Button* m_pReportButton = nullptr;
    int m_nIndex = 0;
    int m_nUserNum = 0;
    bool m_bHasUserNum = true;
    int m_nLevel = 1;
    int m_nRank = 9999;
    std::string m_strLevel, m_strRank, m_strUserName, m_strMessage;
};
