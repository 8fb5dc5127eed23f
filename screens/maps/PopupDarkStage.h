#pragma once
// The dark-stage map: twelve areas of ten stages in three difficulties (stored in map 0's slot),
// started straight into the stage battle, and the five kingdom maps its opener may hand it views
// for. Its recharge also runs once at every build, and restarts the clock of energy held above
// the cap.
#include <array>

#include "screens/maps/C_KINGDOM_MAPS.h"
#include "screens/maps/PopupAreaMap.h"

namespace eng { namespace ui { class ScrollView; } }

class PopupDarkStage : public PopupAreaMap {
public:
    static const Settings kSettings;
    static PopupDarkStage* create();
    PopupDarkStage() : PopupAreaMap(kSettings) {}
    bool onInit() override;
    void checkChargeTime() override;

    // The five kingdom maps' views; the screen's build makes none, so the opener hands them over
    // before the map builds.
    void setKingdomViews(const std::array<eng::ui::ScrollView*, C_KINGDOM_MAPS::kMaps>& views);
    void setKingdomMap_01() { buildKingdomMap(0); }
    void setKingdomMap_02() { buildKingdomMap(1); }
    void setKingdomMap_03() { buildKingdomMap(2); }
    void setKingdomMap_04() { buildKingdomMap(3); }
    void setKingdomMap_05() { buildKingdomMap(4); }
    // All built maps again for the stored kingdom count.
    void updateKingdomStage() { m_kingdom.refresh(); }
    const C_KINGDOM_MAPS& getKingdomMaps() const { return m_kingdom; }

protected:
    void beforeBuild() override;
    void enterStage(int d, int s) override;
    void startStage() override;

private:
    void buildKingdomMap(int m);
    void enterKingdomStage(int n);

    std::array<eng::ui::ScrollView*, C_KINGDOM_MAPS::kMaps> m_views{};
    // Map 5 stacks map 1's last picture.
    C_KINGDOM_MAPS m_kingdom{12};
    // Whether the entry open now is a kingdom stage's.
    bool m_bKingdomEntry = false;
};
