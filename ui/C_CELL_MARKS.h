#pragma once
// The marks an item cell may lay over its picture: worn, selected, new and locked. A cell form
// without one of them leaves it null, and its setter then does nothing.
namespace eng { class Sprite; }

class C_CELL_MARKS {
public:
    void setEquipment(bool on) { show(m_pEquip, on); }
    void setSelectItem(bool on) { show(m_pSelect, on); }
    void setNewItem(bool on) { show(m_pNew, on); }
    void setLockItem(bool on) { show(m_pLock, on); }

    eng::Sprite* getEquipMark() const { return m_pEquip; }
    eng::Sprite* getSelectMark() const { return m_pSelect; }
    eng::Sprite* getNewMark() const { return m_pNew; }
    eng::Sprite* getLockMark() const { return m_pLock; }

protected:
    static void show(eng::Sprite* mark, bool on);

    eng::Sprite* m_pEquip = nullptr;
    eng::Sprite* m_pSelect = nullptr;
    eng::Sprite* m_pNew = nullptr;
    eng::Sprite* m_pLock = nullptr;
};
