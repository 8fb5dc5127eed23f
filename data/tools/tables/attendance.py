"""The 28 days of the attendance board; kinds and values match the game server's day rewards."""
COMMENT = ("0 day, 1 label, 2 unused, 3 amount shown, 4 icon frame, 5 unused, 6 reward kind "
           "(1 gold, 2 diamonds, 3 energy), 7 reward value")

ICONS = {1: "03_Lobby_gold.png", 2: "03_Lobby_diamond.png", 3: "03_Lobby_energy.png"}


def reward(day):
    # Gold, energy and diamonds in turns, a bigger diamond reward every seventh day (the server's
    # defaults: server/core/Settings.cpp).
    if day % 7 == 0:
        return 2, 100
    if day % 3 == 1:
        return 1, 10000 * ((day + 6) // 7)
    if day % 3 == 2:
        return 3, 10
    return 2, 20


def rows():
    out = []
    for day in range(1, 29):
        kind, value = reward(day)
        out.append([day, "day_%02d" % day, 0, value, ICONS[kind], 0, kind, value])
    return out
