#pragma once
// The wait box of the guild server's requests: the game-server wait box watching the guild
// client's reply flag for ten seconds, on its own picture. However it closes, the back key is
// free again.
#include "screens/system/PopupLoading.h"

class PopupGuildLoading : public PopupLoading {
public:
    static PopupGuildLoading* create();
    void closePopup() override;

protected:
    float waitSeconds() const override { return 10.0f; }
    const char* backgroundFrame() const override { return "main_top_character_decor_01.png"; }
    bool replied() const override;
};
