#pragma once
// Another member of the player's guild, read-only, from the guild server's member-info reply:
// the costume figure, potions, chosen skills, pets, the fifteen combat stats with HP and MP, the
// level portrait, the name line with combat power and the guild line, in a frame of its own. It
// is the stored-player drawing without the equipment board and the arena record.
#include <json/json.h>

#include "screens/arena/C_PLAYER_COPY_PANEL.h"
#include "ui/C_PLAIN_POP.h"

namespace eng { class Node; class SkeletonNode; }

class PopupGuildMember : public C_PLAIN_POP {
public:
    static PopupGuildMember* create();
    // Takes a copy of the member-info reply and builds the view from it.
    bool onInit() override;
    // Drops the copy and every arena item cell, then closes.
    void closePopup() override;
    // This view has no equipment board.
    void setEquipment() override {}

    void setPotion() { m_panel.setPotion(); }
    void setSkill() { m_panel.setSkill(); }
    void setPet() { m_panel.setPet(); }
    void setUiMiddle2() { m_panel.setUiMiddle2(); }
    void setStat() { m_panel.setStat(); }

    // Scale and offset of the costume figure: paid types 2 and 3 at 0.17, other paid at 0.2, both
    // 70 below the centre; free costumes at 0.2, 60 below.
    struct Figure {
        float scale;
        eng::Vec2 offset;
    };
    static Figure costumeFigure(const Json::Value& copy);

    const Json::Value& getCopy() const { return m_panel.copy(); }
    int getCostumeType() const { return m_nCostumeType; }
    eng::Node* getFrame() const { return m_pFrame; }
    const C_PLAYER_COPY_PANEL& getPanel() const { return m_panel; }
    C_PLAYER_COPY_PANEL& getPanel() { return m_panel; }

private:
    C_PLAYER_COPY_PANEL m_panel;
    int m_nCostumeType = 0;
    eng::Node* m_pFrame = nullptr;
};
