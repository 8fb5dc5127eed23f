"""The three bought skins of the archer."""
from _skins import COMMENT, skin_rows  # noqa: F401


def rows():
    return skin_rows("character/character_02/skin", ["Light_dragon_archer", "Peng_archer", "Devil_archer"])
