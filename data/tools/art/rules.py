"""The rules table: a picture's name decides its kind by its family (folders, prefixes and words of
the file name), and the kind decides the drawing. The first rule whose pattern matches the whole
name wins; a name no rule matches is an error that names it (there is no catch-all), so a new
family gets a rule of its own.

A rule is (pattern, kind, params). Params may hold functions of the match, for numbers and
colours the name carries."""
import re

from art import figures
from art.palette import GRADE_COLOURS, NAMED, RARITY_GRADE


def num(group=1):
    return lambda m: int(m.group(group))


def grp(group=1):
    return lambda m: m.group(group)


def helmet_colour(hero, look):
    """The metal of the helmet a hero's figure wears at an equipment look (None: the plain helm)."""
    return figures.look_colours(hero, look, figures.PART_OF["head"])[0] if look > 1 else None


COLOURS = "|".join(sorted(NAMED, key=len, reverse=True))

# Stage-type backgrounds and the hub, the dungeons, the raid. A stage lays ten copies of each of
# its planes side by side (`tiled`: drawn to run on from its right edge into its left).
_BACKGROUNDS = [
    (r"bg/map/stage(\d+)/0?4\.(jpg|png)", "plane", {"n": num(), "layer": 4, "tiled": True}),
    (r"bg/map/stage(\d+)/0?3\.(jpg|png)", "plane", {"n": num(), "layer": 3, "tiled": True}),
    (r"bg/map/stage(\d+)/0?2\.(jpg|png)", "plane", {"n": num(), "layer": 2, "tiled": True}),
    (r"bg/map/stage(\d+)/0?1\.(jpg|png)", "plane", {"n": num(), "layer": 1, "tiled": True}),
    # The raid's front plane lies over its fighters: earth under their feet only.
    (r"bg/raid/01\.png", "plane", {"n": 5, "layer": 1, "front": 0.28}),
    (r"bg/raid/0?(\d)\.(jpg|png)", "plane", {"n": 5, "layer": num()}),
    (r"bg/dungeon/(\d+)/0?(\d)\.(jpg|png)", "dungeon_plane", {"n": num(), "layer": num(2)}),
    (r"bg/lobby/\d+/01_sunshine\.png", "sunshine", {}),
    (r"bg/lobby/\d+/0?(\d)\.(jpg|png)", "hub_plane", {"layer": num()}),
    # The town street's sets, front (01) to sky (06); the fog (05) is a light veil. Each set is two
    # pictures laid side by side (`half`: which of the two).
    (r"lobby/bg/05_\d\.png", "sunshine", {}),
    # The front's paving ends below the walkers' feet (y 90 of 270); the houses' street reaches
    # up behind them to y 110.
    (r"lobby/bg/01_(\d)\.png", "hub_plane", {"layer": 1, "street": 0.72, "half": num()}),
    (r"lobby/bg/02_(\d)\.png", "hub_plane", {"layer": 2, "road": 0.4, "half": num()}),
    # The backdrop set (06) is drawn over the parallax planes, so it carries only clouds; the far
    # set (04) holds the sky.
    (r"lobby/bg/06_(\d)\.png", "hub_plane", {"layer": 4, "clouds_only": True, "half": num()}),
    (r"lobby/bg/0(\d)_(\d)\.png", "hub_plane", {"layer": lambda m: {3: 3, 4: 4}[int(m.group(1))], "half": num(2)}),
    (r"bg/intro/intro_(\d+)\.jpg", "scene", {"n": num(), "castle": lambda m: int(m.group(1)) % 3 == 1}),
    # The kingdom battle (its maps' pictures and the castle) and the automatic fights (the
    # pictures their tables name and the endless boss's) lay two copies of their picture side by
    # side and slide them: `tiled`, drawn to run on from its right edge into its left.
    (r"bg/bg_castle\.jpg", "scene", {"n": 1, "castle": True, "tiled": True}),
    (r"bg/bg_pvp(_infinity|_mirror)?\.jpg", "scene", {"n": lambda m: {None: 2, "_infinity": 3, "_mirror": 4}[m.group(1)]}),
    (r"bg/bg_0(\d\d)\.jpg", "scene", {"n": num(), "tiled": True}),
    (r"bg/bg_boss\.jpg", "scene", {"n": 3, "castle": True, "dim": 90, "tiled": True}),
    (r"bg/bg_1(\d\d)\.jpg", "scene", {"n": num(), "tiled": True}),
    (r"bg/bg_raid_0(\d)\.jpg", "scene", {"n": num(), "castle": True, "dim": 70}),
    # The intro multiplies it over every story picture at 1.75 times the window: old film's wear.
    (r"mainloading/maxresdefault_\d+\.jpg", "film_overlay", {"scale": 1.75}),
    (r"(bg/title\.png|res/bg_sample\.jpg|bg/ThornWickIllust\.png)", "scene", {"n": 1, "castle": True}),
    (r"ui/main/main_bg_devildom\.jpg", "scene", {"n": 5}),
    (r"ui/main/main_bg_revelation\.jpg", "scene", {"n": 8}),
    (r"ui/main/main_bg_anotherworld\.jpg", "scene", {"n": 10}),
    (r"ui/main/main_bg_apostle\.jpg", "scene", {"n": 11}),
    (r"bg/robby_bg\.jpg", "scene", {"n": 7}),
    (r"bg/episode_(\d+)_(\d+)\.jpg", "scene", {"n": lambda m: 3 * int(m.group(1)) + int(m.group(2)), "castle": lambda m: m.group(2) == "03"}),
    (r"ui/main/main_cloud\.png", "sunshine", {}),
    (r"ui/lobby/main_title\.png", "scene", {"n": 1, "castle": True}),
    (r"bg/map/12_background_(\d+)\.png", "scene", {"n": num()}),
    (r"bg/map_0(\d)/12_background_(\d+)\.(png|jpg)", "scene", {"n": lambda m: 1 + (int(m.group(1)) * 6 + int(m.group(2))) % 12}),
    (r"ui/kingdom/map_(\d+)\.jpg", "map_region", {"n": num()}),
    (r"bg/world_map/15_world\.png|bg/main/map_select_bg\.png", "map_region", {"n": 2, "open_sea": True}),
    (r"bg/(main|town)/.*\.(png|jpg)", "scene", {"n": 7, "dim": 150}),
    (r"ui/boss/raid_(\d+)\.jpg", "scene", {"n": lambda m: 4 + int(m.group(1))}),
    (r"ui/boss/(boss|week|worldboss|pvp)_(\d+)\.jpg", "scene",
     {"n": lambda m: {"boss": 1, "week": 3, "worldboss": 9, "pvp": 6}[m.group(1)] + int(m.group(2)) % 7}),
    (r"ui/boss/tower_(boss|dragon|hero)\.jpg", "scene", {"n": lambda m: {"boss": 2, "dragon": 5, "hero": 8}[m.group(1)]}),
    (r"15_world_region_(\d+)\.png", "map_region", {"n": num(), "sea": False}),
    (r"15_world_map_(\d+)\.png", "map_vignette", {"n": num()}),
    (r"15_world_stage_(\d+)\.png", "map_region", {"n": num(), "sea": False}),
    (r"stage_card_(\d+)\.png", "stage_card", {"n": num()}),
]

# Plain colour pictures: their fill is what they are.
_FILLS = [
    (r"images/(black|white|gray)-\d+x\d+\.png", "fill", {}),
    (r"images/eyesight_decrease\.png", "fill", {}),
    (r"images/effects/rain_\d+\.png", "fill", {}),
    (r"11_Battle_boss_hp_(red|black)dot\.png", "dot", {"col": lambda m: {"red": (220, 50, 40), "black": (20, 20, 20)}[m.group(1)]}),
    (r"images/low_hp_(top|bottom)\.png", "vignette", {"edge": grp()}),
    (r"blank(1|_64x64)?\.png|thornwick_\w+_page\.png", "clear", {}),
]

# Numbered families of icons.
_ICONS = [
    # The skills' hit-box frame: its size sets the area every scaled frame box strikes in. It also
    # falls as the raid and world bosses' body at eight times its size, so the sword stays drawn
    # at 20 points in its middle, clear around it.
    (r"skill_img_basic\.png", "glyph", {"glyph": "sword", "plate": "grey", "round": True, "inset": 20}),
    (r"icon_(weapon|helmet|armor|glove|boots|ring|earring|necklaces)_(\d+)\.png", "item", {"part": grp(), "grade": num(2)}),
    (r"rune_(\d+)\.png", "rune", {"n": num()}),
    (r"index_rune_tab_(\d+)\.png", "rune", {"n": num()}),
    (r"grocery_0*(\d+)\.png", "material", {"n": num()}),
    (r"card_(common|rare|epic|legendary)_(\d+)\.png", "card", {"grade_name": lambda m: RARITY_GRADE[m.group(1)], "n": num(2)}),
    (r"(ingame_)?card_(\d+)\.png", "card", {"grade_name": lambda m: ["e", "c", "b", "a"][(int(m.group(2)) - 1) % 4], "n": num(2)}),
    (r"card_exp_(\d+)\.png", "bar", {"part": lambda m: "bg" if m.group(1) == "01" else "fill", "col": "cyan"}),
    (r"04_character_skill_(\d+)\.png", "skill", {"n": num(), "who": "w"}),
    (r"04_character_archer_skill_(\d+)\.png", "skill", {"n": num(), "who": "a", "shift": 6}),
    (r"skill_(\d+)\.png", "skill", {"n": num(), "who": "s", "shift": 11}),
    (r"character_head_(\d+)\.png", "skill", {"n": num(), "who": "warrior", "shift": 0}),
    # The hero's face in the profile blocks, by the level of the worn helmet: the helmet the
    # figure wears at that look (the starting set: the warrior's plain helm, the archer's hair).
    (r"(warrior|archer)_(\d+)\.png", "portrait",
     {"seed": grp(), "helm": lambda m: m.group(1) == "warrior" or int(m.group(2)) > 1,
      "helm_colour": lambda m: helmet_colour(m.group(1), int(m.group(2))),
      "cloth": lambda m: (60, 140, 80) if m.group(1) == "archer" else (70, 90, 170)}),
    (r"(debuff|buff)_(\d+)\.png", "buff", {"n": num(2), "up": lambda m: m.group(1) == "buff"}),
    (r"guildmark_(\d+)\.png|sh_0*(\d+)\.png", "mark", {"n": lambda m: int(m.group(1) or m.group(2))}),
    (r"princess_(\d+)\.png", "portrait", {"seed": grp(0)}),
    (r"14_pet_portrait_(\d+)\.png", "pet", {"n": num()}),
    (r"costume_(a?)(\d+)\.png", "costume", {"n": num(2), "who": grp()}),
    (r"pay_transform_(\d+)\.png|transform_(\d+)\.png", "costume", {"n": lambda m: int(m.group(1) or m.group(2)) + 30}),
    (r"popup_artifact_icon_(\d+)\.png", "skill", {"n": num(), "who": "art", "shift": 2}),
    (r"popup_god_icon_(\d+)\.png", "skill", {"n": num(), "who": "god", "shift": 14}),
    (r"popup_devil_icon_(\d+)\.png", "skill", {"n": num(), "who": "devil", "shift": 11}),
    (r"popup_kingdom_icon_(\d+)\.png", "skill", {"n": num(), "who": "kingdom", "shift": 12}),
    (r"20_collection_icon_(\d+)_(\d+)\.png", "material", {"n": lambda m: int(m.group(1)) * 4 + int(m.group(2))}),
    (r"monster_property_(\d+)\.png", "glyph", {"glyph": lambda m: ["flame", "drop", "leaf", "bolt", "moon"][(int(m.group(1)) - 1) % 5]}),
    (r"boost_(\d+)\.png", "glyph", {"glyph": lambda m: ["sword", "shield", "heart", "bolt"][(int(m.group(1)) - 1) % 4], "plate": "purple", "round": True}),
    (r"(vip_potion|exp_potion)_(\d+)\.png", "potion", {"seed": grp(0), "col": lambda m: (240, 196, 60) if m.group(1) == "vip_potion" else (90, 200, 90)}),
    (r"09_shop_package_(warrior|archer)_item_(\d+)\.png", "item",
     {"part": lambda m: ["weapon", "helmet", "armor", "boots"][(int(m.group(2)) - 1) % 4], "grade": 5}),
    (r"09_shop_package_warrior_(\d+)\.png", "item", {"part": "weapon", "grade": 6}),
    (r"(09_)?shop_(gold|dia)_(\d+)\.png", "pile", {"cur": lambda m: "gold" if m.group(2) == "gold" else "diamond", "n": lambda m: int(m.group(3)) + 1}),
    (r"09_shop_energy_(\d+)\.png", "pile", {"cur": "energy", "n": lambda m: int(m.group(1)) * 2}),
    (r"item_line_(e|d|c|b|a|s|ss|sss|ee)\.png", "grade_frame", {"grade_name": grp()}),
    (r"06_itemlevel_(\d+)\.png", "grade_frame", {"grade": lambda m: max(1, int(m.group(1)) + 1)}),
    (r"06_inventory_itemstar_(\d+)\.png", "stars", {"count": num(), "of": 0}),
    (r"review_star_(\d+)\.png", "stars", {"count": num(), "of": 5}),
    (r"review_star_bg\.png", "stars", {"count": 0, "of": 5}),
    (r"12_map_star0?(\d)\.png", "stars", {"count": num(), "of": 3}),
    (r"rank_(first|second|third)\.png", "medal", {"place": lambda m: ["first", "second", "third"].index(m.group(1)) + 1}),
    # The stage entry and the clear result lay a filled star over each empty frame.
    (r"star_01\.png", "star", {"empty": True}),
    (r"15_world_star(_01)?\.png|star_02\.png|light_icon\.png", "star", {}),
    (r"box_(white|blue|purple|yellow)\.png", "card_back", {"col": lambda m: NAMED[m.group(1)]}),
    # A stage circle's lock hangs under the stage's number, which stands in the circle's upper half.
    (r"15_world_lock\.png", "glyph", {"glyph": "lock", "low": True}),
    (r"22_dungeon_(green|blue|red|yellow|purple)\.png", "dungeon_cell", {"col": grp()}),
    (r"18_raid_box_item\.png|18_raid_portrait\.png", "slot", {}),
    (r"attendance_box_0(\d)\.png", "slot", {"edge": lambda m: (230, 190, 80) if m.group(1) == "2" else None}),
]

# Currencies and single icons, by word.
_CURRENCIES = [
    (r"(03_Lobby_gold|popup_top_gold|30days_gold)\.png", "currency", {"cur": "gold"}),
    (r"(03_Lobby_diamond|popup_top_diamond|popup_diamond|09_shop_package_dia|shop_dia_\d+|09_shop_dia)\.png", "currency", {"cur": "diamond"}),
    (r"(03_Lobby_energy)\.png", "currency", {"cur": "energy"}),
    (r"(03_Lobby_mana_stone|09_shop_package_devilstone|betting_stone|stone_coin)\.png", "currency", {"cur": "soul"}),
    (r"(upgrade_stone|stone|stone_top|upgrade_top|upgrade|09_shop_package_upstone)\.png", "currency", {"cur": "stone"}),
    (r"09_shop_package_gold\.png", "currency", {"cur": "gold"}),
    (r"10_gacha_key_01\.png", "currency", {"cur": "key_silver"}),
    (r"ui_main_gold\.png", "currency", {"cur": "gold"}),
    (r"ui_main_dia\.png", "currency", {"cur": "diamond"}),
    (r"key_(silver|gold|red)\.png", "currency", {"cur": lambda m: "key_" + m.group(1)}),
    (r"10_gacha_key_02\.png", "currency", {"cur": "key_gold"}),
    (r"k_coin\.png", "currency", {"cur": "kcoin"}),
    (r"popup_top_guild\.png", "currency", {"cur": "guild"}),
    (r"tpoint_icon\.png", "currency", {"cur": "point"}),
    (r"03_Lobby_exp\.png", "currency", {"cur": "exp"}),
    (r"09_shop_daily_card\.png|betting_package(_01)?\.png|enhance_roll_buy\.png", "currency", {"cur": "ticket"}),
]

# Named glyph pictures: menu icons, battle and map markers, stat icons.
_GLYPHS = {
    "03_Lobby_character": ("person", "blue"), "03_Lobby_inventory": ("bag", "orange"), "03_Lobby_rune": ("crystal", "purple"),
    "03_Lobby_card": ("book", "blue"), "03_Lobby_workshop": ("hammer", "brown"), "03_Lobby_quest": ("scroll", "green"),
    "03_Lobby_pet": ("paw", "orange"), "03_Lobby_setting": ("gear", "grey"), "03_Lobby_attend": ("calendar", None),
    "03_Lobby_mail": ("envelope", None), "03_Lobby_chat": ("bubble", None), "03_Lobby_daily": ("calendar", None),
    "03_Lobby_portrait": ("person", "blue"), "03_town_skin": ("person", None), "03_town_collection": ("book", None),
    "03_town_ranking": ("trophy", None), "03_town_namechange": ("pencil", None), "03_town_pass": ("ticket", None),
    "03_town_rune": ("crystal", None), "03_town_adventure": ("swords", None), "03_town_card": ("book", None),
    "03_town_character": ("person", None), "03_town_dungeon": ("castle", None), "03_town_gift": ("gift", None),
    "03_town_inventory": ("bag", None), "03_town_package": ("chest", None), "03_town_pet": ("paw", None),
    "03_town_pvp": ("swords", "red"), "03_town_quest": ("scroll", None), "03_town_raid": ("skull", None),
    "03_town_shop": ("cart", None), "03_town_skill": ("bolt", None), "03_town_tower": ("tower", None),
    "03_town_workshop": ("hammer", None), "13_card_front": ("star", "blue"), "13_card_back": ("question", "purple"), "03_town_box_02": ("chest", None), "03_town_slot": ("gift", None), "03_town_slot_close": ("cross", None),
    "popup_time": ("hourglass", None), "18_raid_ranking": ("trophy", "purple"), "18_raid_profile_ruvir": ("skull", "red"),
    "swing_btn_on": ("sword", "green"), "swing_btn_off": ("sword", "grey"), "infinity_upgrade_01": ("crystal", "purple"),
    "infinity_upgrade_02": ("book", "blue"), "infinity_upgrade_03": ("coin", "orange"),
    "17_tower_bottom_open": ("tower", "green"), "17_tower_mid_close": ("tower", "grey"), "17_tower_top_close": ("crown", "grey"),
    "main_middle_guild": ("castle", "green"), "main_middle_tower": ("tower", "purple"), "main_middle_pvp": ("swords", "red"),
    "main_button_gacha": ("gift", "purple"), "05_quest_icon": ("scroll", None), "popup_edit": ("pencil", None),
    "11_battle_itembox": ("chest", None), "11_battle_materialbox": ("gift", None), "11_battle_boss": ("skull", None),
    "11_battle_semiboss": ("skull", None), "12_map_boss": ("skull", "red"), "12_map_semiboss": ("skull", "orange"),
    "12_map_star_icon_rewards": ("chest", None), "11_Battle_locked": ("lock", None),
    "04_character_stat_atk_icon": ("sword", None), "04_character_stat_def_icon": ("shield", None),
    "04_character_stat_str": ("dumbbell", None), "04_character_stat_con": ("heart", None), "04_character_stat_dex": ("feather", None),
    "04_character_stat_int": ("brain", None), "04_character_stat_wiz": ("eye", None), "04_character_stat_luc": ("clover", None),
    "04_character_stat_etc_icon": ("star", None), "04_character_stat_level_icon": ("crown", None),
    "main_ab_weight": ("dumbbell", None), "main_ab_accuracy": ("target", None), "main_ab_evasion": ("wind", None),
    "main_ab_atk": ("sword", None), "main_ab_magic": ("whirl", None), "main_ab_resistance": ("shield", None),
    "main_ab_death": ("skull", None), "main_ab_die_def": ("heart", None), "main_ab_critical": ("bolt", None),
    "main_ab_critical_damage": ("flame", None), "main_ab_def": ("shield", None), "main_ab_penetration": ("target", None),
    "main_ab_crt_def": ("shield", None), "main_ab_crtdmg_def": ("shield", None), "potion_weight": ("dumbbell", None),
    "06_tab_all": ("bag", None), "06_tab_we": ("sword", None), "06_tab_armor": ("armor", None), "06_tab_acc": ("ring", None),
    "option_bgm": ("note", None), "option_volume": ("speaker", None), "home": ("house", None), "exit": ("cross", "red"),
    "12_map_exit": ("cross", "red"), "12_map_back": ("play", None), "03_town_exit_03": ("cross", "red"),
    "popup_button_q": ("question", "blue"), "09_shop_info": ("question", "blue"), "text_box_arrow": ("play", None),
    "11_Battle_puase": ("pause", "grey"), "images/heal": ("heart", None), "popup_artifact": ("star", None),
    "06_inventory_detail_image_01": ("eye", None), "06_inventory_lock": ("lock", None), "06_inventory_unlock": ("unlock", None),
    "btn_lock": ("lock", None), "item_lock": ("lock", None), "smith_reset": ("replay", "grey"), "potion_reset": ("replay", "grey"),
    "04_character_reset": ("replay", "grey"), "04.stat_reset": ("replay", "grey"), "04.stat_confirm": ("check", "green"),
    "card_upgrade": ("plus", "green"), "attendance_check": ("check", None), "bp_light": ("star", None),
    "smith_reinforce_deco": ("hammer", None), "equip_character_decor": ("crown", None), "betting_weapon": ("sword", "red"),
    "betting_Armor": ("armor", "blue"), "betting_clip": ("gift", "purple"), "04_character_preset_01": ("book", "blue"),
    "04_character_preset_02": ("book", "green"), "skill_ice": ("snow", "blue"),
    "skill1": ("flame", "red"), "images/effects/level_up": ("star", None), "level_up": ("star", None),
    "option_btn_save": ("book", "blue"), "option_btn_credit": ("people", "blue"), "option_btn_backupkey": ("key", "blue"),
    "option_btn_push": ("bell", "blue"), "option_btn_screen_off": ("screen", "blue"), "option_btn_vibrate": ("vibrate", "blue"),
    "option_btn_burnin": ("sun", "blue"), "option_btn_battery": ("battery", "blue"), "option_btn_coupon": ("ticket", "blue"),
    "option_btn_joystick": ("target", "blue"), "option_btn_facebook": ("people", "blue"), "option_btn_community": ("bubble", "blue"),
    "option_btn_review": ("star", "blue"), "option_btn_contect": ("envelope", "blue"), "option_btn_gamelist": ("globe", "blue"),
    "option_btn_off": ("cross", "grey"), "option_burn": ("sun", "blue"), "option_power": ("battery", "blue"),
    "option_block": ("cross", None), "ui/logo/tessaly_games": ("crown", "purple"), "ui/logo/support_agency": ("shield", "blue"),
    "12_map_boss_text": ("skull", None), "energe": ("bolt", "green"),
    # A stage circle is a plain disc: its number and its lock stand on it.
    "12_map_circle_01_on": (None, "orange"), "12_map_circle_01_off": (None, "grey"), "04_character_skill_green_dot": ("check", None),
    "images/btn_google_signin_on_02": None,
    "main_middle_post": ("envelope", "blue"), "main_middle_rank": ("trophy", "orange"), "main_middle_google": ("globe", "green"),
    "main_middle_quest": ("scroll", "green"), "main_middle_help": ("question", "blue"), "main_middle_package": ("gift", "purple"),
    "main_top_event": ("star", "orange"), "main_top_cafe": ("people", "blue"), "main_top_ad": ("play", "green"),
    "main_top_Attendance": ("calendar", "orange"), "main_top_shop": ("key", "purple"), "main_start_btn": ("play", "red"),
    "main_start_decor": ("star", None), "03_Lobby_TOWER": ("tower", "purple"), "03_Lobby_ARENA": ("swords", "red"),
    "images/btn_google_signin_on": ("key", "blue"),
}


def _glyph_rules():
    out = []
    for stem, spec in _GLYPHS.items():
        if spec is None:
            continue
        g, plate = spec
        params = {"glyph": g}
        if plate:
            params.update(plate=plate, round=True)
        out.append((re.escape(stem) + r"\.(png|jpg)", "glyph", params))
    return out


# Buttons, by what they do and the colour their name says.
_BUTTONS = [
    (r"11_Battle_attack\.png", "round_button", {"col": "red", "glyph": "sword"}),
    (r"11_Battle_jump\.png", "round_button", {"col": "blue", "glyph": "arrow_up"}),
    (r"11_Battle_dash\.png", "round_button", {"col": "green", "glyph": "wind"}),
    (r"11_battle_parry\.png", "round_button", {"col": "yellow", "glyph": "shield"}),
    (r"11_battle_interaction\.png", "round_button", {"col": "orange", "glyph": "exclaim"}),
    (r"11_battle_puase_replay\.png", "button", {"col": "blue", "glyph": "replay"}),
    (r"11_battle_puase_home\.png", "button", {"col": "orange", "glyph": "house"}),
    (r"11_battle_puase_next\.png", "button", {"col": "green", "glyph": "next"}),
    (r"victory_(replay|home|next)\.png", "button", {"col": lambda m: {"replay": "blue", "home": "orange", "next": "green"}[m.group(1)]}),
    (r"victory_reward\.png", "button", {"col": "yellow"}),
    (r"CloseNormal\.png", "round_button", {"col": "red", "glyph": "cross"}),
    (r"CloseSelected\.png", "round_button", {"col": (150, 40, 36), "glyph": "cross"}),
    (r"(03_Lobby|main_top|potion|popup_top)_plus\.png|potion_plus\.png", "button", {"col": "green", "glyph": "plus", "round": True}),
    (r"03_Lobby_minus\.png|potion_minus\.png", "button", {"col": "red", "glyph": "minus", "round": True}),
    (r"(03_Lobby_ADVENTURE|03_lobby_dungeon)\.png", "big_menu", {"glyph": lambda m: "map" if "ADV" in m.group(1) else "castle"}),
    (r"(03_Lobby_market|03_Lobby_shop|03_Lobby_package|03_Lobby_ad)\.png", "menu_button",
     {"glyph": lambda m: {"03_Lobby_market": "cart", "03_Lobby_shop": "coin", "03_Lobby_package": "gift", "03_Lobby_ad": "film"}[m.group(1)]}),
    (r"03_Lobby_VIP\.png", "button", {"col": "purple", "glyph": "crown"}),
    (r"(images/)?btn_(google|guest)_signin_\w+\.png", "button", {"col": lambda m: "blue" if m.group(2) == "google" else "grey"}),
    (r"01_Main_TABTOPLAY\.png", "caption", {"plate": True}),
    (r"skip\.png", "button", {"col": "grey", "glyph": "next"}),
    (r"skip_reverse\.png", "button", {"col": "grey", "glyph": "previous"}),
    (r"(free|purchase)_gacha\.png|betting_free\.png", "button", {"col": lambda m: "green" if "free" in m.group(0) else "orange"}),
    (r"bp_box_buy\.png|bp_check\.png|bp_locked\.png", "button", {"col": lambda m: {"bp_box_buy": "orange", "bp_check": "green", "bp_locked": "grey"}[m.group(0)[:-4]]}),
    (r"ad\.png", "button", {"col": "yellow", "glyph": "film"}),
    (r"09_shop_package_ads_remove\.png", "glyph", {"glyph": "film", "plate": "red"}),
    (r"12_map_star_rewards\.png", "glyph", {"glyph": "chest", "plate": "yellow", "round": True}),
    (r"gm_bani\.png", "button", {"col": "purple", "round": True}),
    (r"upgrade_(success|fail)\.png", "button", {"col": lambda m: "green" if m.group(1) == "success" else "red"}),
    # A stat's strip: its icon and value lie over it, so it carries no word of its own.
    (r"main_ab_(short|long)\.png", "plate", {"col": (50, 80, 140)}),
    (r"option_language_big\.png", "button", {"col": "blue", "glyph": "globe"}),
    # The guild name and notice fields' frame: the player types on it, so it carries no word.
    (r"guild_make\.png", "text_field", {"light": False}),
    (r"compose_new_item\.png", "plate", {"col": (120, 60, 140)}),
    (r"button_(\d+)\.png", "round_button", {"col": lambda m: ["red", "blue", "green", "purple", "orange", "yellow"][int(m.group(1)) % 6],
                                            "glyph": lambda m: ["sword", "flame", "bolt", "snow", "whirl", "shield"][int(m.group(1)) % 6]}),
    (r"equip_tab_(on|off)\.png", "tab", {"on": lambda m: m.group(1) == "on"}),
    # The options' tabs: 02 is the look of the page shown, 01 of the other.
    (r"option_tab_0(\d)\.png", "tab", {"on": lambda m: m.group(1) == "2"}),
    (r"chatting_menu_select_on\.png", "tab", {"on": True}),
    (r"06_inventory_left_index_sqaure(_select)?\.png|06_inventory_index_square(_select)?\.png|index_square_small(_select)?\.png|04_character_skill_index_02\.png",
     "tab", {"on": lambda m: "select" in m.group(0) or "index_02" in m.group(0)}),
    (r"box_select_(%s)(_L)?\.png" % COLOURS, "button", {"col": grp()}),
    (r"box_select(_01|_02)?(_L)?\.png", "button", {"col": "orange"}),
    (r"button_short_on_(%s)\.png|popup_btn_on_(%s)\.png" % (COLOURS, COLOURS), "button", {"col": lambda m: m.group(1) or m.group(2)}),
    (r"button_short_off\.png|popup_btn_off\.png|06_inventory_btn_equip_off\.png", "button", {"col": "grey"}),
    (r"button_long_on\.png|popup_btn_on\.png|popup_btn_basic\.png|06_inventory_btn_equip_on\.png|equip_btn_1\.png", "button", {"col": "orange"}),
    (r"equip_btn_2\.png", "button", {"col": "blue"}),
    (r"button_short_enhance\.png|06_inventory_btn_upgrade\.png|04\.?_?skill_upgrade\.png|skill_upgrade\.png|smith_compose_btn\.png",
     "button", {"col": "green"}),
    (r"06_inventory_btn_sell\.png|stage_enter\.png|04_skill_equip\.png", "button", {"col": "orange"}),
    (r"04_skill_unequip\.png|04\.skill_select\.png", "button", {"col": "blue"}),
    (r"btn_(smith|stone)\.png", "button", {"col": lambda m: "orange" if m.group(1) == "smith" else "purple"}),
    (r"06_inventory_popup_square_0(\d)\.png", "button", {"col": lambda m: "blue" if m.group(1) == "1" else "orange"}),
    (r"chatting_enter\.png", "button", {"col": "blue", "glyph": "play"}),
    # The options' switches carry the glyph of what they set (their words lie under them); a switch
    # that is off wears a red cross over its glyph, so the mark is the cross alone.
    (r"option_btn_off\.png", "glyph", {"glyph": "cross", "col": (220, 60, 50)}),
    (r"option_btn_\w+\.png", "button", {"col": "blue", "glyph": lambda m: _GLYPHS[m.group(0)[:-4]][0]}),
    (r"option_box_02\.png", "button", {"col": "blue"}),
    (r"12_map_right\.png", "arrow", {"dir": "right", "style": "chevron"}),
    (r"12_map_left\.png", "arrow", {"dir": "left", "style": "chevron"}),
    (r"12_map_(semiboss_|boss_)?circle\.png", "round_button",
     {"col": lambda m: {"semiboss_": "orange", "boss_": "red"}.get(m.group(1), "blue"), "glyph": lambda m: "skull" if m.group(1) else "star"}),
    (r"12_map_step_box0([12])\.png", "button", {"col": lambda m: "blue" if m.group(1) == "1" else "grey"}),
    (r"12_map_quick\.png", "badge", {"mark": "dot"}),
    (r"map_stage_(on|off)\.png", "round_button", {"col": lambda m: "green" if m.group(1) == "on" else "grey", "glyph": "castle"}),
    (r"map_(\d_)?boss_(on|off)\.png", "round_button", {"col": lambda m: "red" if m.group(2) == "on" else "grey", "glyph": "skull"}),
    (r"kingdom_flag_(\d+)\.png", "mark", {"n": num()}),
    (r"main_ab_emark\.png", "arrow", {"dir": "down", "col": (240, 200, 60)}),
    (r"04_character_stat_arrow_(left|right)\.png|04_character_skill_arrow\.png", "arrow", {"dir": lambda m: m.group(1) or "right"}),
    (r"11_monster_arrow\.png", "arrow", {"dir": "down", "col": (240, 70, 60)}),
    (r"11_Battle_joystick_circle\.png|res/joystick_control_circle\.png", "ring_pad", {}),
    (r"11_Battle_joystick_arrowkey\.png", "knob", {}),
    (r"main_button_bg\.png|box_select\.png", "slot", {"edge": (220, 180, 90)}),
    (r"item_select\.png|04_character_skill_select\.png|14_pet_sample_box_02_select\.png", "badge", {"mark": "select"}),
]

# Marks laid over cells: small and in a corner.
_BADGES = [
    (r"06_notification\.png|main_noti\.png", "badge", {"mark": "dot"}),
    (r"06_inventory_new_icon\.png", "badge", {"mark": "new"}),
    (r"06_inventory_equip\.png|item_equipment\.png", "badge", {"mark": "equip"}),
    (r"06_inventory_lock_icon\.png", "badge", {"mark": "lockmark"}),
    (r"(00_checkbox01|01_main_checkbox)\.png", "check_box", {"checked": False}),
    (r"00_checkbox02\.png", "check_box", {"checked": True}),
    (r"01_main_check\.png", "check_mark", {}),
]

# Bars and gauges.
_BARS = [
    (r"(11_Battle_monster_hp|11_Battle_boss_hp)_(black)\.png", "bar", {"part": "bg"}),
    (r"(11_Battle_monster_hp|11_Battle_boss_hp)_(%s)\.png" % COLOURS, "bar", {"col": grp(2)}),
    (r"ui/popup/01_main_loading_01\.png|02_option_bar_01\.png|popup_back_bg\.png|potion_gage_bg\.png|main_top_exp_bg\.png|"
     r"03_Lobby_expbar_blank\.png|timebox_01\.png|05_quest_box_progress00\.png|12_map_star_rewards_bar_01\.png|11_battle_navi0[13]\.png|"
     r"bp_progress_01\.png|main_gage_(hp|mp)_bg\.png|22_dungeon_cool_01\.png|04_character_stat_level\.png|character_profile_exp\.png",
     "bar", {"part": "bg"}),
    (r"ui/popup/01_main_loading_02\.png|popup_back_gage\.png|potion_gage\.png|timebox_02\.png|05_quest_box_progress0[12]\.png|"
     r"12_map_star_rewards_bar_02\.png|bp_progress_02\.png|22_dungeon_cool_02\.png", "bar", {"col": "orange"}),
    (r"02_option_bar_02\.png|main_top_exp\.png|03_Lobby_expbar_up\.png|11_battle_navi0[24]\.png", "bar", {"col": "cyan"}),
    (r"main_gage_hp\.png|character_profile_hp\.png|monster_gauge\.png|worldboss_gauge_01\.png", "bar", {"col": "red"}),
    (r"monster_bar\.png|popup_kingdom_bg\.png", "bar", {"part": "bg"}),
    (r"images/bar_(hp|boss)\.png", "bar", {"col": "red"}),
    (r"images/bar_mp\.png", "bar", {"col": "blue"}),
    (r"character_profile_hp_ani\.png", "bar", {"col": "white"}),
    (r"main_gage_mp\.png", "bar", {"col": "blue"}),
    (r"02_option_bar_03\.png", "knob", {}),
    (r"(03_town_line|attendance_line|14_pet_line|bp__line|20_collelction_list|12_map_line(_\w+)?|04_character_line_\w+)\.png", "line", {}),
]

# Windows, panels, frames, plates.
_PANELS = [
    # The rune screen's board: its art shows the sockets no rune fills (offsets as the screen
    # places its rune cells, colours 1..5, the middle one last).
    (r"back_01\.png", "socket_board", {"sockets": [(-52, 47), (-54, -52), (45, -52), (46, 48), (-5, 3)]}),
    # The pet screen's table, which the previewed pet stands on (its feet a few points into the
    # top face, above the select button on the front).
    (r"14_pet_table\.png", "stand", {"top": 0.2}),
    (r"popup_bg\.png|popup_base_a\.png|ui/popup/popup_kingdom\.png|popup_small_b\.png|popup_middle\.png|option_bg\.png|ui/popup/01_main_box_01\.png|"
     r"04_character_box_00\.png|00_box_L\.png|review_box_bg\.png|victory_box_01\.png|06_inventory_detail_popup_stat\.png|11_battle_puase_box_01\.png|"
     r"06_inventory_item_popup_square\.png|18_raid_box_01\.png|10_gacha_box_02\.png|09_shop_package_slot_01\.png",
     "panel", {"title": True}),
    (r"textbox_s\.png|linebox\.png|main_ab_bg\.png|04_character_stat_box_01\.png|06_inventory_statinfo\.png|stone_mounting_bg\.png|"
     r"equip_mounting_bg\.png|equip_item_bg\.png|smith_reinforce_bg\.png|18_raid_box_0[23]\.png|08_craft_box_02\.png|05_quest_box_02\.png|"
     r"14_pet_sample_box_02\.png|20_collelction_box_0[13]\.png|09_shop_slot_01\.png|09_shop_package_slot_0[45]\.png|"
     r"03_town_box_obtain\.png|13_card_godbox\.png|03_lobby_salebox_\w+\.png|bp_box_main(_0\d)?\.png|bp_box_0\d\.png|"
     r"main_gage_bg\.png|pvp_desc_bar\.png|04_character_post_box_02\.png|10_gacha_back_silver\.png|deafeat_died\.png|00_box01\.png",
     "panel", {}),
    (r"popup_back_[abc]\.png|rank_line\.png|21_ranking_box_02\.png|rank_pvp\.png|potion_bg\.png|12_map_title\.png|15_world_title\.png|10_gacha_label\.png|"
     r"09_shop_label\.png|11_Battle_bossname\.png|main_ab_state_bg\.png|popup_name_bar\.png|04_character_post_box_04\.png|"
     r"04_character_statbox_square\.png|04_character_stat_box_02\.png|04_skill_box_gold\.png|04_character_skill_level_box\.png|"
     r"11_battle_item_label_01\.png|12_map_title_bar\.png|00_popup_cash_bar\.png|(03_Lobby_(gold|diamond|energy)_box)\.png|popup_top_(gold|diamond)_bg\.png|"
     r"06_inventory_level_bg\.png|potion_number\.png|11_battle_combo_black\.png|bp_box_select_red\.png|main_top_character_decor_01\.png",
     "plate", {}),
    (r"06_inventory_inventory_suqare_02(_blank)?\.png|item_bg\.png|04_character__stat_box_(00_100|gray)\.png|09_shop_box_01\.png|"
     r"09_shop_slot_02\.png|05_quest_box_item\.png|20_collelction_box_02\.png|equip_character_bg\.png|bp_square_0\d\.png|"
     r"03_town_box_02\.png|stone_coin_bg\.png", "slot", {}),
    (r"text_field(_white)?\.png", "text_field", {"light": lambda m: bool(m.group(1))}),
    (r"03_town_speech\.png", "speech", {}),
]

# Portraits and profiles.
_PORTRAITS = [
    (r"character_(archer_)?profile_(lobby|battle|acc_?)\.png", "profile",
     {"archer": lambda m: bool(m.group(1)), "well": lambda m: m.group(2) == "lobby"}),
    (r"character_profile_level(_flag)?\.png", "plate", {"col": (90, 60, 30)}),
    (r"character_profile_levelup(_acc)?\.png", "glyph", {"glyph": "star", "plate": "yellow", "round": True}),
    (r"npc_art\.png", "portrait", {"seed": "npc", "framed": False}),
    (r"02_Loading_Slime\.png", "slime_strip", {}),
]

# Battle effects, numbers, banners, the logo.
_EFFECTS = [
    (r"ui/battle/11_battle_damage_number(_white)?\.png", "digits", {"cell": 39, "first": "0",
                                                                  "col": lambda m: (255, 255, 255) if m.group(1) else (255, 200, 60)}),
    (r"ui/battle/11_battle_combo_number\.png", "digits", {"cell": 28, "first": "0", "col": (255, 170, 60)}),
    (r"ui/battle/font_number_02\.png", "digits", {"cell": 40, "first": "0", "col": (255, 236, 160)}),
    (r"ui/battle/font_number_03\.png", "digits", {"cell": 40, "first": " ", "col": (255, 236, 160)}),
    (r"11_battle_damage_miss\.png|11_battle_combo_combo\.png|text_miss\.png|one_kill\.png", "caption", {}),
    (r"monskill_circle\.png", "glow", {"col": (250, 80, 60)}),
    # The armature monster's body, and the glowing marks its skin bone wears over it.
    (r"boss001_body\.png", "creature", {"boss": True}),
    (r"boss001_skin_\d+\.png|game_mon_\d+\.png|boss_\d+\.png", "glow", {"col": (120, 80, 60)}),
    # The effect armatures' frames, one sheet each, and the arena knights' parts.
    (r"effect_hit_spark\.png", "hit_spark", {}),
    (r"pung_blast\.png", "blast", {}),
    (r"effect_evolt_bolt\.png", "bolt", {}),
    (r"effect_flash\.png", "flash", {}),
    (r"effect_heal_glow\.png", "heal", {}),
    (r"spark_01_spark\.png", "spark", {}),
    (r"knight_body\.png", "knight", {}),
    (r"knight_copy_body\.png", "knight", {"copy": True}),
    (r"knight_sword\.png", "sword", {"tier": 1}),
    (r"weapon_(\d{3})\.png", "sword", {"tier": num()}),
    (r"textbox\.png", "speech_box", {}),
    # The trial hero's and the timing-bar fairy's armature sheets.
    (r"iron_vigil_body\.png", "knight", {"col": (120, 150, 196), "armed": True}),
    (r"iron_vigil_glow\.png", "glow", {"col": (255, 220, 120)}),
    (r"fairy01_body\.png", "fairy", {}),
    (r"knight_glow\.png", "glow", {"col": (255, 220, 120)}),
    (r"princess_body\.png", "princess", {}),
    (r"dragon_body\.png", "creature", {"boss": True, "dragon": True}),
    (r"skill_dark\.png", "glow", {"col": (120, 60, 180)}),
    (r"skill_spear\.png", "glow", {"col": (210, 210, 230)}),
    (r"11_Battle_skill_spear(_02)?\.png", "glow", {"col": (190, 190, 215)}),
    (r"shadow\.png", "shadow", {}),
    (r"gameover\.png", "banner", {"col": "grey"}),
    (r"town_\d\d_([a-z]+)\d*\.png", "banner", {"col": "brown", "caption": lambda m: m.group(1).upper()}),
    (r"gate\.png", "banner", {"col": "grey"}),
    # The defeat screen writes the stage's name across the ribbon's middle, a little low.
    (r"deafeat\.png", "banner", {"col": "red", "caption": "DEFEAT", "caption_at": 0.29, "caption_h": 0.3}),
    # The boss's entrance ribbon: its word on the ribbon, the boss's name on the plate under it.
    (r"11_Battle_boss\.png", "banner", {"col": "purple", "caption": "BOSS"}),
    (r"mainloading/01\.Main_LOGO\.png|mainloading/01\.Main_Thorn_Wick\.png", "logo", {}),
]

# The automatic fights: the top bar strip, its pause button, the swing gauge, the auto button,
# the signs and banners that cross the screen, the gathered gold and diamond of the reward show.
# The timing-bar battle: the tower floor's wall, lights, windows, props, near strip and ground
# tiles (ten floors' looks and the boss floor's), its top bar, gauges and skill buttons, the
# timing bar with its marker, the grade's digits and the quest gems.
def _floor_look(m):
    return 11 if m.group(1) == "boss" else int(m.group(1)) + 1


_TIMING = [
    (r"images/Stage_extra_(\d\d|boss)\.png", "plane", {"n": _floor_look, "layer": 4}),
    # The floor's props and ground tiles are laid edge to edge in a row (`tiled`).
    (r"images/game_bg_object_(\d\d|boss)\.png", "plane", {"n": _floor_look, "layer": 3, "tiled": True}),
    (r"images/game_tile_(\d\d|boss)\.png", "plane", {"n": _floor_look, "layer": 1, "tiled": True}),
    (r"images/game_bg4_01\.png", "plane", {"n": 1, "layer": 2}),
    (r"images/game_bg_light_02\.png|images/game_window_01\.png", "glow", {"col": (255, 230, 160)}),
    (r"ui_main_Stagebg\.png|ui_main_bar_(long|short)\.png", "panel", {}),
    (r"ui_main_gold_blink\.png", "glow", {"col": (255, 240, 160)}),
    (r"game_pause\.png", "button", {"col": "orange", "glyph": "pause", "round": True}),
    (r"ui_game_(hp|mp)_bg\.png", "bar", {"part": "bg", "col": "red"}),
    (r"ui_game_(hp|mp)\.png", "bar", {"part": "fill", "col": lambda m: "red" if m.group(1) == "hp" else "cyan"}),
    (r"ui_game_selectbar\.png", "bar", {"part": "fill", "col": "orange"}),
    (r"ui_game_select\.png", "glyph", {"glyph": "bolt"}),
    (r"ui_game_btn_0*(\d+)\.png", "skill", {"n": lambda m: int(m.group(1)) + 1, "who": "w"}),
    (r"images/num_score_ingame\.png", "digits", {"cell": 12, "first": "0", "col": (255, 236, 160)}),
    (r"quest_gem_0*(\d+)\.png", "material", {"n": num()}),
]

_AUTO_FIGHT = [
    (r"main_top_bg\.png|swing_bg\.png", "panel", {}),
    (r"main_top_character_decor\.png", "plate", {}),
    (r"main_top_pause\.png", "button", {"col": "orange", "glyph": "pause", "round": True}),
    (r"swing_bar\.png", "bar", {"col": "orange"}),
    (r"swing_top\.png", "glyph", {"glyph": "bolt"}),
    (r"main_center_(on|off)\.png", "round_button", {"col": lambda m: "green" if m.group(1) == "on" else "grey", "glyph": "replay"}),
    (r"main_button_decor\.png", "clear", {}),
    (r"popup_speed\.png", "button", {"col": "blue"}),
    (r"victory|defeat|stage_clear|ready|start|text_boss|warning_01|result_vs".join([r"(", r")\.png"]), "caption", {}),
    (r"ui_main_gold1\.png", "currency", {"cur": "gold"}),
    (r"ui_main_dia1\.png", "currency", {"cur": "diamond"}),
    (r"images/effects/fire\.png", "glow", {"col": (255, 150, 60)}),
]

RULES = (_AUTO_FIGHT + _TIMING + _FILLS + _BACKGROUNDS + _BADGES + _BUTTONS + _BARS + _PANELS + _PORTRAITS + _EFFECTS + _ICONS + _CURRENCIES
         + _glyph_rules())
_COMPILED = [(re.compile(p), kind, params) for p, kind, params in RULES]


class Unmatched(Exception):
    pass


def kind_for(name):
    """(kind, params) for a picture's name; raises Unmatched naming it when no rule fits."""
    for pattern, kind, params in _COMPILED:
        m = pattern.fullmatch(name)
        if m:
            out = {"name": name}
            for k, v in params.items():
                out[k] = v(m) if callable(v) else v
            return kind, out
    raise Unmatched("no art rule matches %r: add one to data/tools/art/rules.py" % name)


GRADES = GRADE_COLOURS
