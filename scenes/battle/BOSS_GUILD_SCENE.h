#pragma once
// The guild-boss battle as far as the guild screens need it: a scene that names the selected
// guild boss, its difficulty and whether the run is a practice, with one leave button. Leaving
// (its result tag 1) pops the scene and opens the guild screen again on its boss page. The fight
// itself is not in the game yet; a practice run and an entry differ only in the flag shown.
#include "engine/core/Scene.h"

namespace eng { class Label; }
class C_Button;

class BOSS_GUILD_SCENE : public eng::Layer {
public:
    static constexpr int kLeaveTag = 1;
    static constexpr const char* kReturnMusic = "sounds/bg3.mp3";

    // A new engine scene holding the battle of C_DATA_MANAGER::getBossGuildNum() at its stored
    // difficulty; the caller pushes it.
    static eng::Scene* scene();
    static BOSS_GUILD_SCENE* create();
    bool init() override;
    void draw(eng::DrawContext&) override {}

    // The result of the battle's boxes: tag 1 (leave) pops this scene, plays the hub's music,
    // opens the guild screen on the hub layer at its boss page and registers it for the guild
    // server's replies. Other tags do nothing.
    void popCallback_Ok(eng::Ref* sender);

    int getBoss() const { return m_nBoss; }
    int getDifficulty() const { return m_nDifficulty; }
    bool isTraining() const { return m_bTraining; }
    C_Button* getLeaveButton() const { return m_pLeave; }

private:
    int m_nBoss = 0;
    int m_nDifficulty = 1;
    bool m_bTraining = false;
    bool m_bLeft = false;
    C_Button* m_pLeave = nullptr;
};
