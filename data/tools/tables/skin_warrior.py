"""The three bought skins of the warrior."""
from _skins import COMMENT, skin_rows  # noqa: F401


def rows():
    return skin_rows("character/character_01/skin", ["Light_dragon_knight", "Peng_knight", "Devil_knight"])
