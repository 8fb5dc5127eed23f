#pragma once
// Tells the player, once, that the save store found a damaged save at start and set it aside,
// and whether the last good copy came back in its place, the save was kept as it stands (it
// failed its check and no copy passed) or a new game begins.
class SaveDamageNotice {
public:
    // Takes what the store's loads found; shows the box when a file was damaged. True then.
    static bool showIfAny();
};
