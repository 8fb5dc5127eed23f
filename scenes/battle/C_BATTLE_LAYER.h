#pragma once
// The layer of a scene that holds a battle (every fight, the town and the hub with its town
// mode). The battle lists are process-wide and keep raw hold of their entries' nodes, so what
// they hold is shared by scene:
//   - a battle layer being made (a fight about to be pushed over others, or to replace one) has
//     every scene on the stack set its share of the lists aside; a scene with a share aside stands
//     still (its schedules and actions paused) until it is shown again, so the new fight starts
//     with none of its units and nothing of either reaches the other;
//   - a scene shown again first sets aside what the lists hold for the scene leaving over it,
//     then takes its own share back whole;
//   - a scene that leaves the stack for good, by whatever road (its own home, a plain pop, a
//     replace, a fade), ends its share, listed or aside, so nothing listed outlives its nodes.
#include <functional>
#include <vector>

#include "battle/units/C_BATTLE_ASIDE.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

class C_BATTLE_LAYER : public eng::Layer {
public:
    C_BATTLE_LAYER();
    ~C_BATTLE_LAYER() override;
    void onEnter() override;
    void cleanup() override;

protected:
    // Runs `teardown` (a fight's clearing of whole lists as it goes off the screen) with the
    // shares of the other scenes on the stack held out of its reach, so it ends its own entries
    // and strays only.
    void sparingOthers(const std::function<void()>& teardown);

private:
    // The scene this layer's share is counted under: its scene, or itself while it has none.
    const eng::Node* shareRoot() const;
    // Takes this scene's share out of the lists (added to what it holds aside) and, the first
    // time, pauses every node of the scene that was running; `standStill` pauses it even with
    // no share (a scene leaving over one shown again).
    void stepAside(bool standStill);
    // The lists' entries of the scene leaving over this one go aside with it, and this one's
    // share comes back; the nodes it paused run again where its scene is shown.
    void comeBack();
    // Those that stepped aside as this one was made come back when this one goes without ever
    // being shown, while their scene is (a fight made and dropped).
    void wakeCovered();
    // Every battle layer of the scenes on the stack, or fading out, but this one.
    std::vector<C_BATTLE_LAYER*> others() const;

    C_BATTLE_ASIDE m_aside;
    bool m_bAside = false;
    std::vector<eng::WeakHandle<eng::Node>> m_paused;
    // The layers that stepped aside as this one was made.
    std::vector<eng::WeakHandle<C_BATTLE_LAYER>> m_covered;
};
