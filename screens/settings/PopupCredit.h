#pragma once
// The credits page: the makers' heading, logo and three names, and the supporting agency's
// heading and logo. The names are not translated.
#include "ui/C_PLAIN_POP.h"

namespace eng { class Sprite; }

class PopupCredit : public C_PLAIN_POP {
public:
    static constexpr const char* kMakerLogo = "ui/logo/tessaly_games.png";
    static constexpr const char* kAgencyLogo = "ui/logo/support_agency.png";
    static const char* const kNames[3];

    static PopupCredit* create();
    bool onInit() override;
    eng::Sprite* getFrame() const { return m_pFrame; }

private:
    eng::Sprite* m_pFrame = nullptr;
};
