#pragma once
// The frame of a skill-effect registry (hero skills, monster skills, raid and world-boss skills):
// the one instance of Self, its list of T and the layer that strikes shake. Passes that need T
// whole (pause, resume, update, removal) stay in each registry, next to its kinds.
#include <vector>

#include "battle/units/C_EFFECT_LIST.h"

#include "engine/core/Ref.h"

namespace eng { class Node; }

template <class Self, class T>
class C_EFFECT_REGISTRY {
public:
    static Self* init() {
        if (!s_instance) s_instance = new Self();
        return s_instance;
    }
    static Self* getInstance() { return s_instance; }
    // Frees the vector storage (not the effects) and the registry.
    static void release() {
        delete s_instance;
        s_instance = nullptr;
    }

    // Takes an effect built elsewhere (the factories use it; tests hand in stand-ins).
    void appendSkill(T* skill) { m_skills.append(skill); }
    // Lets go of one effect without ending it (a covered scene's, held aside until it is shown again).
    bool takeOutSkill(T* skill) { return m_skills.takeOut(skill); }
    void deleteOverSkill() {}
    // Read as none once that layer is gone with its scene.
    void setShakeLayer(eng::Node* layer) { m_pShakeLayer.reset(layer); }
    eng::Node* getShakeLayer() const { return m_pShakeLayer.get(); }

    const std::vector<T*>& getSkills() const { return m_skills.entries(); }

protected:
    C_EFFECT_REGISTRY() = default;

    C_EFFECT_LIST<T> m_skills;
    eng::WeakHandle<eng::Node> m_pShakeLayer;

private:
    static inline Self* s_instance = nullptr;
};
