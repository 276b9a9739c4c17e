#!/usr/bin/env python3
"""Writes the unique-soldier tables and their texts into data/.

The designer numbers live in the lists below; run this script after changing them and commit
both the script and the JSON it writes:  python3 tools/make_unique_soldier_data.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")

# Rarity: Trash 0, Useful 1, Rare 2, Legend 3, Illusion 4, God 5.
# Fighter type: Soldier 1, Archer 2, Sorcerer 4.  Category: Unique 1 (+ Tank 2, Healer 8, Mage 16, Archer 128).
# Sex: Male 1, Female 2.
# key, rarity, type, category, sex, hp, atk, walkSpd, secsPerAtk, atkRange, sp, baseCost, life span, names (en, ja), desc (en, ja)
# Sophie, the story soldier, is row 4: the talks and the story templates name her by that row.
SOPHIE = 4
KAEL = 5
CHARACTERS = [
    ("aldric", 2, 1, 3, 1, 260, 18, 1.1, 1.3, 1.0, 40, 60, (55, 70),
     ("Aldric", "アルドリック"), ("A steady shield bearer who never leaves a comrade behind.", "仲間を決して見捨てない、堅実な盾持ち。")),
    ("mira", 2, 2, 129, 2, 150, 22, 1.3, 1.1, 4.5, 35, 60, (50, 65),
     ("Mira", "ミラ"), ("A hunter from the northern woods; her arrows fly true.", "北の森の狩人。その矢は狙いを外さない。")),
    ("tessa", 3, 4, 17, 2, 130, 30, 1.0, 1.6, 3.5, 50, 80, (60, 80),
     ("Tessa", "テッサ"), ("A scholar of fire who studies every battle as a lesson.", "戦いのすべてを学びとする炎の学者。")),
    ("borin", 3, 1, 3, 1, 340, 24, 0.9, 1.5, 1.0, 45, 85, (70, 95),
     ("Borin", "ボリン"), ("An old miner who swings his pick like a war hammer.", "つるはしを戦鎚のように振るう老鉱夫。")),
    ("sophie", 5, 4, 9, 2, 220, 42, 1.2, 1.4, 4.0, 60, 150, (90, 120),
     ("Sophie", "ソフィー"), ("A healer who remembers far more than she tells.", "語るよりも多くを覚えている癒し手。")),
    ("kael", 4, 2, 129, 1, 190, 36, 1.4, 0.9, 5.0, 40, 110, (45, 60),
     ("Kael", "カエル"), ("A wandering marksman with a debt to the bar's owner.", "酒場の主人に借りのある流れの射手。")),
]

# Average initial level of each status (Hp .. GrowSpeed) by rarity: rarer soldiers start higher.
def initial_levels(rarity, type_):
    base = 1.0 + rarity * 0.5
    levels = [base] * 11
    if type_ == 1:    # front line: more Hp and weight
        levels[0] += 1.0; levels[7] += 0.5
    elif type_ == 2:  # archers: range and attack speed
        levels[3] += 1.0; levels[5] += 0.5
    else:             # sorcerers: attack and range of the blast
        levels[1] += 1.0; levels[4] += 0.5
    return [round(v, 2) for v in levels]


# The roster's sort order, kept from before Sophie moved to row 4.
ORDER = {"kael": 140, "sophie": 150}


def unique_player_rows():
    rows = []
    for i, (key, rarity, type_, cat, sex, hp, atk, walk, spa, rng, sp, cost, life, _n, _d) in enumerate(CHARACTERS):
        rows.append({
            "key": key, "index": i, "rarity": rarity, "type": type_, "category": cat, "strategy": 0,
            "hp": hp, "atk": atk, "walkSpd": walk, "secsPerAtk": spa, "atkRange": rng, "weight": 60.0 if type_ == 1 else 40.0,
            "creationSecs": 6.0 + rarity, "attackType": 0 if type_ == 1 else 1, "attr": 1, "flightType": 0,
            "attackAttr": [1], "bulletType": 0, "attackViewType": 2 if type_ == 1 else 3,
            "knockBack": 1.2 if type_ == 1 else 0.6, "knockBackAttenuation": 0.9, "attackHitFrame": 3,
            "animSpd": 0.2, "walkAnimSpd": 0.15, "atkAnimSpd": 0.1, "attackSound": "se/unique-attack",
            "dieSound": "se/player-die", "attackTargetType": 1, "multipleRange": 1.5 if type_ == 4 else 0,
            "minOffsetY": -0.2, "maxOffsetY": 0.2, "uiScalePercent": 100, "centerY": 0.5,
            "order": ORDER.get(key, 100 + i * 10), "baseCost": cost,
            "sexType": sex, "initialStatusLevels": initial_levels(rarity, type_), "sp": sp,
            "attackSp": 10.0 + rarity * 2, "recoverHp": round(0.5 + rarity * 0.25, 2), "recoverSp": round(1.0 + rarity * 0.2, 2),
            "resurrectionTime": 30.0 - rarity * 3, "lifeSpanMin": life[0], "lifeSpanMax": life[1],
            "storyViewScale": 1.0, "storyViewOffsetX": 0.0, "storyViewOffsetY": -0.5,
            "afterSelectedViewOffsetX": 0.0, "afterSelectedViewOffsetY": 0.2,
        })
    return rows


# key, choose group (Required 0, Optional 1, AttackBuff 2, HpBuff 3, MasterUnique 4), ability type,
# initial value, step, max level, min/max rarity, evaluation, target player index (MasterUnique), names
ABILITIES = [
    ("u-guard", 0, 36, 5, 5, 10, 0, 5, 10, None, ("Guard", "守りの構え"), ("Takes {0}% less damage.", "受けるダメージを{0}%軽減する。")),
    ("u-focus", 0, 35, 5, 5, 10, 0, 5, 10, None, ("Focus", "集中"), ("Deals {0}% more damage.", "与えるダメージが{0}%増える。")),
    ("u-veteran", 1, 39, 3, 3, 5, 1, 5, 15, None, ("Veteran", "歴戦"), ("Elite chance rises by {0}%.", "エリートになる確率が{0}%上がる。")),
    ("u-quick-hands", 1, 201, 2, 2, 5, 2, 5, 20, None, ("Quick Hands", "早業"), ("Attacks {0}% faster.", "攻撃が{0}%速くなる。")),
    ("u-lucky", 1, 205, 1, 1, 5, 3, 5, 25, None, ("Lucky", "幸運"), ("Rare finds rise by {0}%.", "珍しい発見が{0}%増える。")),
    ("u-war-cry", 2, 35, 3, 2, 5, 2, 5, 20, None, ("War Cry", "鬨の声"), ("Allies deal {0}% more damage.", "味方の与えるダメージが{0}%増える。")),
    ("u-rally", 2, 35, 5, 3, 5, 4, 5, 35, None, ("Rally", "奮起"), ("Allies deal {0}% more damage.", "味方の与えるダメージが{0}%増える。")),
    ("u-bulwark", 3, 1101, 3, 2, 5, 2, 5, 20, None, ("Bulwark", "防壁"), ("Allies take {0}% less damage.", "味方の受けるダメージが{0}%減る。")),
    ("u-blessing", 3, 1101, 5, 3, 5, 4, 5, 35, None, ("Blessing", "祝福"), ("Allies take {0}% less damage.", "味方の受けるダメージが{0}%減る。")),
    ("u-sophie-grace", 4, 1101, 10, 5, 5, 5, 5, 50, SOPHIE, ("Grace of the Healer", "癒し手の加護"), ("Allies take {0}% less damage.", "味方の受けるダメージが{0}%減る。")),
]


# Abilities given only by hand (the developer tools), never drawn: no choose group (-1), fixed ids.
HAND_GIVEN_ABILITIES = [
    ("u-defeat-coin-up", 303000804, 1316, 10, 10, 10, 2, 20, ("Bounty Hunter", "賞金稼ぎ"),
     ("Defeated monsters drop {0}% more coins.", "倒したモンスターが落とすコインが{0}%増える。")),
]


def ability_rows():
    rows = []
    for i, (key, group, atype, init, step, maxlv, rmin, rmax, ev, target, _n, _d) in enumerate(ABILITIES):
        rows.append({
            "key": key, "rewardId": 303000000 + i, "rarityType": max(rmin, 2), "rewardType": 303,
            "abilityType": atype, "initialValue": init, "diffValue": step,
            "acquireType": 0, "isTargetPlayer": target is not None,
            "targetPlayerIndexes": [] if target is None else [target],
            "bufType": 0, "maxLevel": maxlv, "baseCostExp": 30 + 10 * rmin, "baseKey": key, "weight": 1.0,
            "choseGroupType": group, "initialLevel": 1, "minRarity": rmin, "maxRarity": rmax,
            "chosenCondType": 0, "chosenCondValue": 0, "evaluation": ev,
        })
    for key, reward_id, atype, init, step, maxlv, rarity, ev, _n, _d in HAND_GIVEN_ABILITIES:
        rows.append({
            "key": key, "rewardId": reward_id, "rarityType": rarity, "rewardType": 303,
            "abilityType": atype, "initialValue": init, "diffValue": step,
            "acquireType": 0, "isTargetPlayer": False, "targetPlayerIndexes": [],
            "bufType": 0, "maxLevel": maxlv, "baseCostExp": 30, "baseKey": key, "weight": 1.0,
            "choseGroupType": -1, "initialLevel": 1, "minRarity": 0, "maxRarity": 5,
            "chosenCondType": 0, "chosenCondValue": 0, "evaluation": ev,
        })
    return rows


# Status inheritance items (type: Hp 1, Atk 2, WalkSpd 3, AttackRange 4, AttackSpd 6, Stamina 9, LifeSpan 103).
INHERIT_STATUS = [
    ("inherit-hp", 1, 2, ("Vitality Token", "活力の証"), ("Passes on sturdier health.", "より丈夫な体力を受け継がせる。")),
    ("inherit-atk", 2, 2, ("Strength Token", "力の証"), ("Passes on a stronger arm.", "より強い腕力を受け継がせる。")),
    ("inherit-walk", 3, 1, ("Stride Token", "健脚の証"), ("Passes on a faster stride.", "より速い足取りを受け継がせる。")),
    ("inherit-range", 4, 3, ("Eagle Token", "鷹の目の証"), ("Passes on a longer reach.", "より長い射程を受け継がせる。")),
    ("inherit-speed", 6, 3, ("Swiftness Token", "迅速の証"), ("Passes on quicker attacks.", "より素早い攻撃を受け継がせる。")),
    ("inherit-stamina", 9, 2, ("Endurance Token", "持久の証"), ("Passes on more stamina.", "より多くのスタミナを受け継がせる。")),
    ("inherit-life", 103, 4, ("Longevity Token", "長寿の証"), ("Passes on a longer life.", "より長い寿命を受け継がせる。")),
]


def inherit_status_rows():
    return [{"key": key, "rewardId": 305000000 + i, "rarityType": rarity, "rewardType": 305, "index": i, "type": t}
            for i, (key, t, rarity, _n, _d) in enumerate(INHERIT_STATUS)]


def inherit_ability_rows():
    # One scroll per unique ability but the master-bound one; their names carry the ability's name.
    rows = []
    for i, ab in enumerate(ABILITIES):
        if ab[1] == 4:
            continue
        rows.append({"key": "inherit-scroll", "rewardId": 306000000 + i, "rarityType": max(ab[6], 2),
                     "rewardType": 306, "index": i, "targetAbilityId": 303000000 + i})
    return rows


# Party slots: the first three open, then bar levels, then Dia, then a pack.
SLOTS = [(1, 0), (1, 0), (1, 0), (2, 3), (2, 6), (2, 10), (3, 300), (3, 600), (4, 0), (2, 15), (3, 900),
         (4, 0)]


def slot_rows():
    return [{"key": "forming-slot-%d" % i, "rewardId": 708000000 + i, "rarityType": 2, "rewardType": 708,
             "unlockType": t, "unlockValue": v} for i, (t, v) in enumerate(SLOTS)]


# type (Level 0 .. SoulPoint 8), condition (GreaterOrEqual 1, Log10 2), thresholds, soul rule, factor, cap
RECORD_RANKS = [
    (0, 1, [10, 20, 30, 40, 50, 60, 70, 80, 90], 1, 2.0, 20),
    (1, 1, [20, 30, 40, 50, 60, 70, 80, 90, 100], 1, 1.0, 10),
    (2, 2, [2, 3, 4, 5, 6, 7, 8, 9, 10], 1, 3.0, 30),
    (3, 2, [4, 5, 6, 7, 8, 9, 10, 11, 12], 1, 3.0, 30),
    (4, 2, [4, 5, 6, 7, 8, 9, 10, 11, 12], 1, 4.0, 40),
    (5, 2, [3, 4, 5, 6, 7, 8, 9, 10, 11], 1, 2.0, 20),
    (6, 2, [3, 4, 5, 6, 7, 8, 9, 10, 11], 1, 1.5, 15),
    (7, 1, [5, 10, 15, 20, 25, 30, 35, 40, 45], 2, 0.5, 25),
    (8, 1, [10, 30, 60, 100, 150, 210, 280, 360, 450], 0, 0.0, 0),
]


def record_rank_rows():
    return [{"type": t, "condition": c, "rankValue": v, "soulEvaluateType": s, "soulEvaluateValue": f, "soulMaxValue": m}
            for (t, c, v, s, f, m) in RECORD_RANKS]


# Conversations: (key, context, priority, filters, en, ja). Every context has a line without filters.
CONVERSATIONS = [
    ("conv-start-any", 0, 1, {}, "Good to see you again.", "また会えてうれしいよ。"),
    ("conv-start-kind", 0, 2, {"targetPersonalities": [1]}, "Did you rest well? You look tired.", "ちゃんと休めた？疲れているみたいだよ。"),
    ("conv-start-irritable", 0, 2, {"targetPersonalities": [2]}, "You again? Make it quick.", "またお前か。手短に頼む。"),
    ("conv-start-energetic", 0, 2, {"targetPersonalities": [4]}, "Let's go! I've been waiting all day!", "行こう！ずっと待ってたんだ！"),
    ("conv-start-shy", 0, 2, {"targetPersonalities": [7]}, "Oh... h-hello.", "あ…こ、こんにちは。"),
    ("conv-start-sophie", 0, 5, {"targetUniqueSoldierIndexes": [SOPHIE]}, "The wind has changed. Have you noticed?", "風向きが変わったわ。気づいた？"),
    ("conv-finish-any", 1, 1, {}, "See you on the battlefield.", "戦場でまた会おう。"),
    ("conv-finish-confident", 1, 2, {"targetPersonalities": [6]}, "Leave the next fight to me.", "次の戦いは任せておけ。"),
    ("conv-finish-carefree", 1, 2, {"targetPersonalities": [5]}, "Already? Well, whatever you say.", "もう？まあ、いいけど。"),
    ("conv-present-any", 2, 1, {}, "For me? Thank you.", "私に？ありがとう。"),
    ("conv-present-female", 2, 2, {"targetSexType": 2}, "How thoughtful of you.", "気が利くのね。"),
    ("conv-present-archer", 2, 2, {"targetFighterType": 2, "excludeUniqueSoldierIndexes": [SOPHIE]}, "This will keep my bowstring dry. Thanks.", "これで弓の弦が湿らずに済む。ありがとう。"),
    ("conv-immortal-any", 3, 1, {}, "I feel... something has changed in me.", "何かが…私の中で変わった気がする。"),
    ("conv-immortal-dark", 3, 2, {"targetPersonalities": [3]}, "So even death will not have me.", "死すら私を拒むのか。"),
    ("conv-first-any", 4, 1, {}, "I'm in your care from today.", "今日からよろしく頼む。"),
    ("conv-first-unique-tank", 4, 2, {"targetCategory": 2}, "Stand behind me and you'll be safe.", "俺の後ろにいれば安全だ。"),
    ("conv-last-any", 5, 1, {}, "It was an honour to fight beside you.", "共に戦えたことを誇りに思う。"),
]


def conversation_rows():
    rows = []
    for key, ctx, prio, filters, en, ja in CONVERSATIONS:
        row = {"key": key, "smart": False, "en": en, "ja": ja, "ko": "", "zh_cn": "", "zh_tw": "",
               "storyKey": "", "contextType": ctx, "priority": prio, "voiceKey": ""}
        row.update(filters)
        rows.append(row)
    return rows


VFX_FIELDS = ["back_low", "back_normal", "back_high", "centerLine", "moya", "hawk", "crrowL", "crrowR", "sword",
              "deerL", "deerR", "yggdrasil", "fireUpper", "fireBottom", "magicCircle", "touchPower"]


def vfx_rows():
    # Three effect sets (plain, bright, golden), each with three stages that build up.
    rows = []
    for vid in range(3):
        for stage in range(3):
            strength = round((vid + 1) * (stage + 1) / 9.0, 3)
            row = {"recruitVfxId": vid, "stage": stage}
            for n, f in enumerate(VFX_FIELDS):
                on = (n % 3) <= vid  # rarer sets light more elements
                row[f] = strength if on else 0.0
            row["back_low"] = 1.0 if vid == 0 else 0.0
            row["back_normal"] = 1.0 if vid == 1 else 0.0
            row["back_high"] = 1.0 if vid == 2 else 0.0
            row["touchPower"] = round(1.0 + 0.5 * stage + 0.5 * vid, 2)
            rows.append(row)
    return rows


def vfx_select_rows():
    # Soul groups 0..7 (the best candidate: 7 a genius of Illusion or better, 6 a God, 5 an
    # Illusion, 4 a genius, 3 .. 0 the Legends and Rares): higher groups lean to the brighter sets.
    weights = [[80, 18, 2], [50, 40, 10], [20, 50, 30], [5, 35, 60],
               [0, 40, 60], [0, 25, 75], [0, 10, 90], [0, 0, 100]]
    return [{"soulGroupId": i, "vfxIdWeight": w} for i, w in enumerate(weights)]


def soul_select_rows():
    # Soul ranks 0..9 (5 .. 0 the Legends and Rares by rank, 6 a genius of those, 7 an Illusion,
    # 8 a God, 9 either at rank S or a genius); the top ranks reach the fifth, brightest effect.
    weights = [[90, 10, 0, 0], [70, 25, 5, 0], [45, 40, 13, 2], [25, 40, 28, 7], [10, 30, 40, 20], [0, 15, 45, 40],
               [0, 10, 40, 40, 10], [0, 5, 30, 45, 20], [0, 0, 20, 45, 35], [0, 0, 0, 40, 60]]
    return [{"soulRankId": i, "vfxIdWeight": w} for i, w in enumerate(weights)]


def template(master, name=-1, immortal=False, human=-1, age=-1, life=-1, levels=(), abilities=(), personality=0):
    return {"masterIndex": master, "nameIndex": name, "forceImmortal": immortal, "humanType": human,
            "Age": age, "LifeSpan": life, "initialStatusLevels": list(levels), "abilityIds": list(abilities),
            "personality": personality}


def template_table():
    sophie = []
    # The story soldier always comes as Sophie, immortal, with her own ability; her personality and
    # the strength she arrives with vary with the template the recruit rules pick.
    for i in range(12):
        p = 1 + i % 7
        levels = [0.0] * 11
        levels[i % 11] = 6.0
        sophie.append(template(SOPHIE, name=SOPHIE, immortal=True, human=3, age=19 + i % 4, levels=levels,
                               abilities=[303000009, 303000000 + i % 2], personality=p))
    return {
        "masterId2templates": [
            template(KAEL, abilities=[303000003]),
            template(3, human=2, age=58),
        ],
        "sophieTemplates": sophie,
        "initialSoldiers": [
            template(0, name=0, human=0, age=24, life=68, abilities=[303000000], personality=1),
            template(1, name=1, human=0, age=21, life=60, abilities=[303000001], personality=4),
            template(2, name=2, human=1, age=27, life=72, abilities=[303000001, 303000002], personality=6),
        ],
    }


# Names: the first rows belong to the characters (nameIndex = master index), the general names
# follow. The recruit rules pick a name by row position, so every nameIndex equals its position
# and GeneralNameStartIndex is the position of the first general name. (sex, en, ja)
GENERAL_NAMES = [
    (1, "Brann", "ブラン"), (1, "Cedric", "セドリック"), (1, "Doran", "ドラン"), (1, "Edmund", "エドマンド"),
    (1, "Garrick", "ギャリック"), (1, "Hollis", "ホリス"), (1, "Ivo", "イーヴォ"), (1, "Jory", "ジョリー"),
    (2, "Alia", "アリア"), (2, "Brisa", "ブリサ"), (2, "Coralie", "コラリー"), (2, "Della", "デラ"),
    (2, "Elin", "エリン"), (2, "Fenna", "フェンナ"), (2, "Greta", "グレタ"), (2, "Hanne", "ハンネ"),
    (0, "Robin", "ロビン"), (0, "Sky", "スカイ"),
]


def name_table():
    rows = []
    for i, c in enumerate(CHARACTERS):
        rows.append({"key": "unique-name-" + c[0], "smart": False, "en": c[13][0], "ja": c[13][1], "ko": "", "zh_cn": "",
                     "zh_tw": "", "nameIndex": i, "sexType": c[4], "rarityType": c[1], "isSpecial": True})
    start = len(rows)
    for j, (sex, en, ja) in enumerate(GENERAL_NAMES):
        rows.append({"key": "unique-name-%d" % (start + j), "smart": False, "en": en, "ja": ja, "ko": "", "zh_cn": "",
                     "zh_tw": "", "nameIndex": start + j, "sexType": sex, "rarityType": 0, "isSpecial": False})
    return {"GeneralNameStartIndex": start, "rows": rows}


# Story characters, one per character type in type order (Elie 0 .. Sophie 9).
# templateType: General 0, Simple 1, Devil 99.
STORY_CHARAS = [
    ("elie", 0, "elie/elie", "elie/elie_pixel", 1.0), ("devil", 99, "devil/devil", "devil/devil_pixel", 1.2),
    ("gatekeeper", 1, "gatekeeper/gatekeeper", "gatekeeper/gatekeeper_pixel", 1.0),
    ("an", 0, "an/an", "an/an_pixel", 1.0), ("asmodeus", 99, "asmodeus/asmodeus", "asmodeus/asmodeus_pixel", 1.1),
    ("ranger", 0, "ranger/ranger", "ranger/ranger_pixel", 1.0),
    ("unique-soldier", 1, "unique/unique", "unique/unique_pixel", 0.9),
    ("bartender", 0, "bartender/bartender", "bartender/bartender_pixel", 1.0),
    ("zovovo", 1, "zovovo/zovovo", "zovovo/zovovo_pixel", 1.3),
    ("sophie", 0, "unique/sophie/sophie_0", "unique/sophie/sophie_1", 1.0),
]


def story_chara_rows():
    return [{"key": k, "charaType": i, "templateType": t, "illustKey": il, "pixelKey": px, "scale": s}
            for i, (k, t, il, px, s) in enumerate(STORY_CHARAS)]


# The Korean texts, by key (the lists above carry English and Japanese).
KO = {
    "r-name-u-defeat-coin-up": "현상금 사냥꾼", "r-desc-u-defeat-coin-up": "쓰러뜨린 몬스터가 떨어뜨리는 코인이 {0}% 늘어난다.",
    "unique-chara-name-aldric": "알드릭", "unique-chara-desc-aldric": "동료를 절대 버리지 않는 든든한 방패병.",
    "unique-chara-name-mira": "미라", "unique-chara-desc-mira": "북쪽 숲의 사냥꾼. 그녀의 화살은 빗나가지 않는다.",
    "unique-chara-name-tessa": "테사", "unique-chara-desc-tessa": "모든 전투를 배움으로 삼는 불의 학자.",
    "unique-chara-name-borin": "보린", "unique-chara-desc-borin": "곡괭이를 전쟁 망치처럼 휘두르는 늙은 광부.",
    "unique-chara-name-sophie": "소피", "unique-chara-desc-sophie": "말하는 것보다 훨씬 많은 것을 기억하는 치유사.",
    "unique-chara-name-kael": "카엘", "unique-chara-desc-kael": "술집 주인에게 빚이 있는 떠돌이 사수.",
    "r-name-u-guard": "수비 태세", "r-desc-u-guard": "받는 피해가 {0}% 줄어든다.",
    "r-name-u-focus": "집중", "r-desc-u-focus": "주는 피해가 {0}% 늘어난다.",
    "r-name-u-veteran": "백전노장", "r-desc-u-veteran": "엘리트가 될 확률이 {0}% 오른다.",
    "r-name-u-quick-hands": "날랜 손", "r-desc-u-quick-hands": "공격이 {0}% 빨라진다.",
    "r-name-u-lucky": "행운", "r-desc-u-lucky": "진귀한 발견이 {0}% 늘어난다.",
    "r-name-u-war-cry": "함성", "r-desc-u-war-cry": "아군이 주는 피해가 {0}% 늘어난다.",
    "r-name-u-rally": "분기", "r-desc-u-rally": "아군이 주는 피해가 {0}% 늘어난다.",
    "r-name-u-bulwark": "방벽", "r-desc-u-bulwark": "아군이 받는 피해가 {0}% 줄어든다.",
    "r-name-u-blessing": "축복", "r-desc-u-blessing": "아군이 받는 피해가 {0}% 줄어든다.",
    "r-name-u-sophie-grace": "치유사의 가호", "r-desc-u-sophie-grace": "아군이 받는 피해가 {0}% 줄어든다.",
    "r-name-inherit-hp": "활력의 증표", "r-desc-inherit-hp": "더 튼튼한 체력을 물려준다.",
    "r-name-inherit-atk": "힘의 증표", "r-desc-inherit-atk": "더 강한 팔힘을 물려준다.",
    "r-name-inherit-walk": "보폭의 증표", "r-desc-inherit-walk": "더 빠른 걸음을 물려준다.",
    "r-name-inherit-range": "매의 눈의 증표", "r-desc-inherit-range": "더 긴 사거리를 물려준다.",
    "r-name-inherit-speed": "신속의 증표", "r-desc-inherit-speed": "더 빠른 공격을 물려준다.",
    "r-name-inherit-stamina": "인내의 증표", "r-desc-inherit-stamina": "더 많은 스태미나를 물려준다.",
    "r-name-inherit-life": "장수의 증표", "r-desc-inherit-life": "더 긴 수명을 물려준다.",
    "r-name-inherit-scroll": "「{0}」의 서", "r-desc-inherit-scroll": "병사에게 어빌리티 「{0}」을(를) 가르친다.",
    "unlock-forming-dia-short": "{0} 다이아", "unlock-forming-bar-short": "술집 Lv.{0}",
    "unique-record-title-Level": "레벨", "unique-record-title-Age": "나이",
    "unique-record-title-MonsterKill": "처치 수", "unique-record-title-Damage": "준 피해",
    "unique-record-title-BossDamage": "보스에게 준 피해", "unique-record-title-TakenDamage": "받은 피해",
    "unique-record-title-MoveDistance": "이동 거리", "unique-record-title-HighestStatus": "최고 스테이터스",
    "unique-record-title-SoulPoint": "소울 포인트",
}
for _i in range(len(SLOTS)):
    KO["r-name-forming-slot-%d" % _i] = "편성 슬롯 %d" % (_i + 1)
    KO["r-desc-forming-slot-%d" % _i] = "편성할 수 있는 자리가 하나 늘어난다."


def texts():
    rows = []

    def add(key, en, ja, smart=False):
        rows.append({"key": key, "smart": smart, "en": en, "ja": ja, "ko": KO.get(key, ""), "zh_cn": "", "zh_tw": ""})

    for c in CHARACTERS:
        add("unique-chara-name-" + c[0], *c[13])
        add("unique-chara-desc-" + c[0], *c[14])
    for ab in ABILITIES:
        add("r-name-" + ab[0], *ab[10])
        add("r-desc-" + ab[0], *ab[11])
    for ab in HAND_GIVEN_ABILITIES:
        add("r-name-" + ab[0], *ab[8])
        add("r-desc-" + ab[0], *ab[9])
    for st in INHERIT_STATUS:
        add("r-name-" + st[0], *st[3])
        add("r-desc-" + st[0], *st[4])
    add("r-name-inherit-scroll", "Scroll of {0}", "「{0}」の書")
    add("r-desc-inherit-scroll", "Teaches the ability {0} to a soldier.", "兵士にアビリティ「{0}」を授ける。")
    for i, _ in enumerate(SLOTS):
        add("r-name-forming-slot-%d" % i, "Party slot %d" % (i + 1), "編成枠%d" % (i + 1))
        add("r-desc-forming-slot-%d" % i, "Opens one more place in the party.", "編成できる枠をひとつ増やす。")
    add("unlock-forming-dia-short", "{0} Dia", "{0}ダイヤ")
    add("unlock-forming-bar-short", "Bar Lv.{0}", "酒場Lv.{0}")
    for key, en, ja in [("Level", "Level", "レベル"), ("Age", "Age", "年齢"), ("MonsterKill", "Monsters defeated", "討伐数"),
                        ("Damage", "Damage dealt", "与ダメージ"), ("BossDamage", "Damage to bosses", "ボスへの与ダメージ"),
                        ("TakenDamage", "Damage taken", "被ダメージ"), ("MoveDistance", "Distance walked", "移動距離"),
                        ("HighestStatus", "Highest status", "最高ステータス"), ("SoulPoint", "Soul points", "ソウルポイント")]:
        add("unique-record-title-" + key, en, ja)
    return {"rows": rows}


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("{\n")
        items = list(doc.items())
        for n, (k, v) in enumerate(items):
            f.write("  %s: " % json.dumps(k))
            if isinstance(v, list):
                f.write("[\n")
                for m, row in enumerate(v):
                    f.write("    " + json.dumps(row, ensure_ascii=False) + ("," if m + 1 < len(v) else "") + "\n")
                f.write("  ]")
            else:
                f.write(json.dumps(v, ensure_ascii=False))
            f.write(",\n" if n + 1 < len(items) else "\n")
        f.write("}\n")


def with_hand_written_rows(rel, doc):
    # The texts written by hand into the same file (the bar's messages, its screens) stay, after
    # the generated ones.
    path = os.path.join(ROOT, rel)
    if not os.path.exists(path):
        return doc
    with open(path, encoding="utf-8") as f:
        old = json.load(f)
    generated = {row["key"] for row in doc["rows"]}
    doc["rows"] += [row for row in old.get("rows", []) if row.get("key") not in generated]
    return doc


def main():
    write("master/UniquePlayerParamTable.json", {"rows": unique_player_rows()})
    write("master/UniqueSoldierAbilityTable.json", {"rows": ability_rows()})
    write("master/UniqueSoldierInheritanceStatusTable.json", {"rows": inherit_status_rows()})
    write("master/UniqueSoldierInheritanceAbilityTable.json", {"rows": inherit_ability_rows()})
    write("master/UniqueRecordRankMasterTable.json", {"rows": record_rank_rows()})
    write("master/UnlockFormingTable.json", {"rows": slot_rows()})
    write("master/UniqueSoldierConversationTable.json", {"rows": conversation_rows()})
    write("master/UniqueRecruitVfxTable.json", {"rows": vfx_rows()})
    write("master/UniqueRecruitVfxSelectTable.json", {"rows": vfx_select_rows()})
    write("master/UniqueRecruitSoulSelectTable.json", {"rows": soul_select_rows()})
    write("master/UniqueSoldierTemplateTable.json", template_table())
    write("master/UniqueNameTable.json", name_table())
    write("master/StoryCharaTable.json", {"rows": story_chara_rows()})
    write("localization/UniqueSoldier.json", with_hand_written_rows("localization/UniqueSoldier.json", texts()))


if __name__ == "__main__":
    main()
