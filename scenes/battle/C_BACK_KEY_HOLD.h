#pragma once
// A fight's hold on the back key from its entry until its battle is under way (the boss, the
// first wave or room). The store's lock is one flag for the whole game, so only the fight that
// took it last gives it back as it leaves: a fight that enters before the one it follows has
// left (a retry or the next fight through a fade) keeps the key the leaving one took. A fight
// that leaves before it ever showed (popped or replaced on its way in) leaves the key free.
class C_BACK_KEY_HOLD {
public:
    ~C_BACK_KEY_HOLD();
    // The fight enters: it takes the key unless its battle already freed it (an entry after
    // being covered).
    void take();
    // The battle is under way: the key is free from now on, this fight's later entries included.
    void free();
    // The fight leaves by any road: it gives back the key it still holds.
    void leave();
    bool isFreed() const { return m_bFreed; }

private:
    bool m_bFreed = false;
};
