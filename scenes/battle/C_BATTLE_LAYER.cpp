#include "scenes/battle/C_BATTLE_LAYER.h"

#include <algorithm>

#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {
void collect(eng::Node* n, std::vector<eng::Node*>& out) {
    out.push_back(n);
    for (eng::Node* c : n->getChildren()) collect(c, out);
}
}  // namespace

C_BATTLE_LAYER::C_BATTLE_LAYER() {
    for (C_BATTLE_LAYER* other : others()) {
        const bool wasAside = other->m_bAside;
        other->stepAside(false);
        if (!wasAside && other->m_bAside) m_covered.emplace_back(other);
    }
}

C_BATTLE_LAYER::~C_BATTLE_LAYER() { wakeCovered(); }

void C_BATTLE_LAYER::onEnter() {
    eng::Layer::onEnter();
    comeBack();
}

void C_BATTLE_LAYER::cleanup() {
    wakeCovered();
    m_aside.deleteAll();
    m_bAside = false;
    m_paused.clear();
    // The whole scene: some fights lay their fighters' layers beside this one.
    C_BATTLE_REGISTRIES::deleteUnder(shareRoot());
    eng::Layer::cleanup();
}

void C_BATTLE_LAYER::sparingOthers(const std::function<void()>& teardown) {
    std::vector<C_BATTLE_ASIDE> kept;
    for (C_BATTLE_LAYER* other : others()) {
        kept.emplace_back();
        kept.back().takeUnder(other->shareRoot());
    }
    teardown();
    for (C_BATTLE_ASIDE& share : kept) share.putBack();
}

const eng::Node* C_BATTLE_LAYER::shareRoot() const {
    const eng::Node* n = this;
    while (n->getParent()) n = n->getParent();
    return n;
}

void C_BATTLE_LAYER::stepAside(bool standStill) {
    m_aside.takeUnder(shareRoot());
    if (m_bAside || (m_aside.empty() && !standStill)) return;
    m_bAside = true;
    // Nothing of the scene may run while its share is aside: a tick of its battle would find the
    // lists of the fight over it.
    std::vector<eng::Node*> nodes;
    collect(const_cast<eng::Node*>(shareRoot()), nodes);
    const eng::Scheduler* scheduler = eng::Director::getInstance()->getScheduler();
    for (eng::Node* n : nodes) {
        if (scheduler->isTargetPaused(n)) continue;
        n->pause();
        m_paused.emplace_back(n);
    }
}

void C_BATTLE_LAYER::comeBack() {
    if (!m_bAside) return;
    m_bAside = false;
    // Only the scene leaving over this one can hold the lists now; it stands still for the rest
    // of its fade, its share aside until it ends.
    for (C_BATTLE_LAYER* other : others()) other->stepAside(true);
    m_aside.putBack();
    for (const eng::WeakHandle<eng::Node>& h : m_paused)
        if (eng::Node* n = h.get(); n && n->isRunning()) n->resume();
    m_paused.clear();
}

void C_BATTLE_LAYER::wakeCovered() {
    std::vector<eng::WeakHandle<C_BATTLE_LAYER>> covered;
    covered.swap(m_covered);
    for (const eng::WeakHandle<C_BATTLE_LAYER>& h : covered)
        if (C_BATTLE_LAYER* layer = h.get(); layer && layer->isRunning()) layer->comeBack();
}

std::vector<C_BATTLE_LAYER*> C_BATTLE_LAYER::others() const {
    eng::Director* d = eng::Director::getInstance();
    std::vector<eng::Scene*> scenes = d->getSceneStack();
    if (eng::Scene* leaving = d->transitionOutgoing();
        leaving && std::find(scenes.begin(), scenes.end(), leaving) == scenes.end())
        scenes.push_back(leaving);
    std::vector<C_BATTLE_LAYER*> out;
    for (eng::Scene* s : scenes)
        for (eng::Node* c : s->getChildren())
            if (auto* layer = dynamic_cast<C_BATTLE_LAYER*>(c); layer && layer != this) out.push_back(layer);
    return out;
}
