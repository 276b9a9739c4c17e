#!/usr/bin/env python3
"""Writes data/localization/Master.json: the English and Japanese names and descriptions of the
master rows (rewards, characters, monsters, skills, quests, events) and the formats of the
generated shop entries.

Names of single items are written out below; the many chest kinds are named from their keys
(route, rarity, depth). Run from the repository root after adding rows, then edit the output
or this script; running it again rewrites the file.
"""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MASTER = os.path.join(ROOT, "data", "master")
OUT = os.path.join(ROOT, "data", "localization", "Master.json")

# key: (English name, Japanese name, English description, Japanese description)
ITEMS = {
    # materials
    "iron_ore": ("Iron Ore", "鉄鉱石", "A lump of iron dug from the shallow depths.", "浅い階層で掘れる鉄の塊。"),
    "silver_ore": ("Silver Ore", "銀鉱石", "Bright ore that smiths prize for fine work.", "鍛冶屋が細工に好む輝く鉱石。"),
    "dragon_scale": ("Dragon Scale", "竜の鱗", "A scale shed by a dragon of the hard depths.", "ハードの深層に棲む竜の鱗。"),
    "festival_ribbon": ("Festival Ribbon", "祭りのリボン", "A ribbon handed out during festivals.", "祭りの間に配られるリボン。"),
    "moon_crystal": ("Moon Crystal", "月の結晶", "A crystal that glows only in the dark.", "暗闇でだけ光る結晶。"),
    "star_heart": ("Star Heart", "星の心臓", "The rarest of materials, warm to the touch.", "触れると温かい、最も希少な素材。"),
    # equipment
    "wooden_sword": ("Wooden Sword", "木の剣", "A training sword. Better than bare hands.", "訓練用の剣。素手よりはまし。"),
    "iron_helm": ("Iron Helm", "鉄の兜", "A sturdy helm that softens blows.", "打撃を和らげる頑丈な兜。"),
    # artifacts
    "ember_stone": ("Ember Stone", "残り火の石", "Raises the attack of fire soldiers.", "火属性の兵士の攻撃力を上げる。"),
    "frost_charm": ("Frost Charm", "霜のお守り", "Raises the defence against ice.", "氷属性への防御力を上げる。"),
    "elite_banner": ("Elite Banner", "精鋭の旗", "More soldiers arrive as elites.", "精鋭として現れる兵士が増える。"),
    "void_relic": ("Void Relic", "虚無の遺物", "Chests brought home are more often rare.", "持ち帰る宝箱がレアになりやすい。"),
    "rusty_nail": ("Rusty Nail", "錆びた釘", "A little sharper than it looks.", "見た目より少しだけ鋭い。"),
    "sun_crown": ("Sun Crown", "太陽の冠", "A crown that makes every soldier an elite.", "全ての兵士を精鋭にする冠。"),
    "obsidian_fang": ("Obsidian Fang", "黒曜の牙", "A fang from the hard depths; raises attack.", "ハードの深層の牙。攻撃力を上げる。"),
    "glacier_plate": ("Glacier Plate", "氷河の鎧板", "Cold armour that raises defence.", "防御力を上げる冷たい鎧板。"),
    "abyss_eye": ("Abyss Eye", "深淵の瞳", "Rare chests appear more often in hard mode.", "ハードでレアな宝箱が出やすくなる。"),
    "harvest_moon": ("Harvest Moon", "収穫の月", "A keepsake of the harvest festival.", "収穫祭の記念品。"),
    "merchant_scale": ("Merchant's Scale", "商人の天秤", "Adds artifacts to every return.", "帰還のたびにアーティファクトが増える。"),
    "golden_scale": ("Golden Scale", "黄金の天秤", "Adds even more artifacts to every return.", "帰還のたびにさらにアーティファクトが増える。"),
    "secret_heart_1": ("Secret Heart", "秘密の心臓", "Calls the secret boss of the second stage.", "第二ステージの秘密のボスを呼ぶ。"),
    "lantern_of_harvest": ("Lantern of the Harvest", "収穫のランタン", "Lights the way through the event.", "イベントの道を照らす。"),
    "scarecrow_charm": ("Scarecrow Charm", "かかしのお守り", "Keeps the crows off the harvest.", "収穫からカラスを遠ざける。"),
    # other rewards
    "magic_key": ("Magic Key", "魔法の鍵", "Opens a locked chest at once.", "鍵のかかった宝箱をすぐに開ける。"),
    "roulette": ("Roulette Spin", "ルーレット", "One spin of the roulette.", "ルーレットを一回まわす。"),
    "remove_ads": ("Remove Ads", "広告削除", "No more ads.", "広告が表示されなくなる。"),
    "game_speed_up": ("Game Speed Up", "ゲーム速度アップ", "Battles run faster.", "戦闘が速く進む。"),
    "expand_lodging": ("Larger Lodging", "宿舎の拡張", "Room for more soldiers.", "より多くの兵士を泊められる。"),
    "bar_exp": ("Bar Experience", "酒場の経験値", "Raises the level of the bar.", "酒場のレベルを上げる。"),
    "status_reset": ("Status Reset", "ステータスリセット", "Returns all spent status points.", "使ったステータスポイントを全て戻す。"),
    # potions
    "potion_power": ("Power Potion", "力の薬", "Raises attack for a while.", "しばらく攻撃力が上がる。"),
    "potion_swift": ("Swift Potion", "俊足の薬", "Soldiers move faster for a while.", "しばらく兵士の移動が速くなる。"),
    "potion_gold": ("Gold Potion", "黄金の薬", "Monsters drop more coins for a while.", "しばらくモンスターの落とすコインが増える。"),
    # currencies
    "coin": ("Coin", "コイン", "Spent on soldiers' levels during a run.", "冒険中に兵士のレベルに使う。"),
    "gem": ("Gem", "ジェム", "Brought home from the dungeon; buys artifacts.", "ダンジョンから持ち帰り、アーティファクトを買う。"),
    "dia": ("Diamond", "ダイヤ", "A precious stone accepted in every shop.", "どの店でも使える貴重な石。"),
    "emerald": ("Emerald", "エメラルド", "Brought home from the hard depths.", "ハードの深層から持ち帰る。"),
    "soldier_exp": ("Soldier EXP", "兵士経験値", "Trains soldiers between runs.", "冒険の合間に兵士を鍛える。"),
    "soldier_ap": ("Ability Points", "アビリティポイント", "Teaches soldiers new abilities.", "兵士に新しいアビリティを覚えさせる。"),
    "medal": ("Medal", "メダル", "Hires soldiers and unlocks quests.", "兵士を雇い、クエストを解放する。"),
    "food": ("Food", "食料", "Cooked into dishes at the bar.", "酒場で料理にする。"),
    "soldier_exp_ticket": ("EXP Ticket", "経験値チケット", "Trade for soldier EXP.", "兵士経験値と交換できる。"),
    "free": ("Free", "無料", "Costs nothing.", "無料。"),
    "secret_boss_ticket": ("Secret Boss Ticket", "秘密のボスチケット", "Challenges a secret boss.", "秘密のボスに挑む。"),
    "immortal_potion": ("Immortal Potion", "不死の薬", "Saves a run from defeat once.", "一度だけ冒険を敗北から救う。"),
    "status_point": ("Status Point", "ステータスポイント", "Raises a unique soldier's status.", "ユニーク兵士のステータスを上げる。"),
}

CHARACTERS = {
    "hero": ("Hero", "勇者"), "soldier": ("Soldier", "兵士"), "archer": ("Archer", "弓兵"),
    "mage": ("Mage", "魔法使い"), "healer": ("Healer", "僧侶"), "knight": ("Knight", "騎士"),
}
MONSTERS = {
    "slime": ("Slime", "スライム"), "bat": ("Bat", "コウモリ"), "goblin": ("Goblin", "ゴブリン"),
    "skeleton": ("Skeleton", "スケルトン"), "golden-slime": ("Golden Slime", "ゴールデンスライム"),
    "orc-chief": ("Orc Chief", "オークの族長"), "lich": ("Lich", "リッチ"), "shadow-knight": ("Shadow Knight", "影の騎士"),
}
SKILLS = [
    ("Rally", "号令", "All soldiers attack faster for a while.", "しばらく全ての兵士の攻撃が速くなる。"),
    ("Gold Rush", "ゴールドラッシュ", "Monsters drop more coins for a while.", "しばらくモンスターの落とすコインが増える。"),
    ("Meteor", "メテオ", "Strikes every monster on the field.", "場の全てのモンスターを撃つ。"),
    ("Second Wind", "再起", "Heals every soldier.", "全ての兵士を回復する。"),
]
QUESTS = [
    ("Herb Gathering", "薬草集め", "Gather herbs near the entrance.", "入り口の近くで薬草を集める。"),
    ("Mine Patrol", "鉱山の見回り", "Keep the mines clear of bats.", "鉱山からコウモリを追い払う。"),
    ("Goblin Hunt", "ゴブリン狩り", "Drive the goblins from the roads.", "街道からゴブリンを追い払う。"),
    ("Crypt Watch", "墓所の見張り", "Keep the dead in their graves.", "死者を墓に留めておく。"),
    ("Dragon Survey", "竜の調査", "Map the lair of the deep dragons.", "深層の竜の巣を調べる。"),
]
EVENTS = {0: ("Opening Festival", "オープニング祭"), 1: ("Harvest Festival", "収穫祭")}
SHOP = [
    ("shop-name-charaunlock", "Hire {0}", "{0}を雇う"),
    ("shop-desc-charaunlock", "{0} ({1}) joins your soldiers.", "{0}（{1}）が兵士に加わる。"),
    ("shop-name-charalock", "Dismiss {0}", "{0}を外す"),
    ("shop-desc-charalock", "{0} ({1}) no longer appears in runs.", "{0}（{1}）が冒険に現れなくなる。"),
    ("shop-name-questauto", "Auto {0}", "{0}の自動化"),
    ("shop-desc-questauto", "{0} repeats by itself.", "{0}が自動で繰り返される。"),
    ("shop-name-SecretBossDefinition", "Secret Boss Challenge", "秘密のボスへの挑戦"),
    ("shop-desc-SecretBossDefinition", "Challenge the secret boss of depth {0}.", "深さ{0}の秘密のボスに挑む。"),
    ("r-name-season_pass", "Season Pass", "シーズンパス"),
    ("r-desc-season_pass", "Unlocks the premium rewards of the season.", "シーズンのプレミアム報酬を解放する。"),
    ("r-name-season_progress", "Season Progress", "シーズン進行度"),
    ("r-desc-season_progress", "Advances the season by one step.", "シーズンを一段階進める。"),
    ("r-name-reset-ability", "Ability Reset", "アビリティリセット"),
    ("r-desc-reset-ability", "Forgets a soldier's abilities and returns the points.", "兵士のアビリティを忘れさせ、ポイントを戻す。"),
]
RARITY = {"normal": ("Common", "ノーマル"), "uncommon": ("Uncommon", "アンコモン"), "rare": ("Rare", "レア"),
          "epic": ("Epic", "エピック"), "god": ("Divine", "ゴッド"), "legend": ("Legend", "レジェンド"),
          "unknown": ("Mystery", "謎の"), "deadbody": ("Fallen", "亡骸の"), "raredeadbody": ("Rare Fallen", "レアな亡骸の")}


def rows(table):
    with open(os.path.join(MASTER, table + ".json"), encoding="utf-8") as f:
        return json.load(f).get("rows", [])


def chest_texts(key):
    """Names a chest kind from its key: chest-af<rarity>[hard|event1], chest-afsecretboss<depth>, ..."""
    body = key[len("chest-"):]
    hard = "hard" in body
    route_en, route_ja = (" (Hard)", "（ハード）") if hard else ("", "")
    m = re.search(r"(\d+)$", body)
    depth = m.group(1) if m else None
    if "secretbossfailed" in body:
        return ("Consolation Chest" + route_en, "残念賞の宝箱" + route_ja,
                "Given when a secret boss wins.", "秘密のボスに敗れたときにもらえる。")
    if "secretboss" in body:
        return (f"Secret Boss Chest, depth {depth}" + route_en, f"深さ{depth}の秘密のボスの宝箱" + route_ja,
                f"The prize of the secret boss of depth {depth}.", f"深さ{depth}の秘密のボスの褒美。")
    if "boss" in body:
        return (f"Festival Boss Chest, depth {depth}" + route_en, f"深さ{depth}の祭りのボスの宝箱" + route_ja,
                f"The prize of a festival boss at depth {depth}.", f"深さ{depth}の祭りのボスの褒美。")
    for word, (en, ja) in RARITY.items():
        if body.startswith("af" + word) or body == word:
            choose = "choose" in body
            name_en = f"{en} Artifact Chest" + (" (pick one)" if choose else "") + route_en
            name_ja = f"{ja}アーティファクトの宝箱" + ("（選択）" if choose else "") + route_ja
            return (name_en, name_ja, f"Holds a {en.lower()} artifact.", f"{ja}のアーティファクトが入っている。")
    special = {
        "normal": ("Chest", "宝箱"), "uncommon": ("Fine Chest", "上等な宝箱"), "stageepic0": ("Stage Chest", "ステージの宝箱"),
        "firstaf": ("First Artifact Chest", "初めてのアーティファクトの宝箱"), "firstdead": ("First Fall Chest", "初めての敗北の宝箱"),
        "seconddead": ("Second Fall Chest", "二度目の敗北の宝箱"), "memory": ("Memory Chest", "思い出の宝箱"),
        "firstreturn": ("First Return Chest", "初めての帰還の宝箱"), "trainingsoldier": ("Training Chest", "訓練の宝箱"),
        "void": ("Empty Chest", "空の宝箱"),
    }
    base = re.sub(r"event\d+$", "", body)
    en, ja = special.get(base, special.get(body, ("Chest", "宝箱")))
    if "event" in body:
        en, ja = en + " (Festival)", ja + "（祭り）"
    return (en, ja, "Open it to see what is inside.", "開けると中身がわかる。")


def main():
    out = []

    def add(key, en, ja):
        out.append({"key": key, "smart": False, "en": en, "ja": ja, "ko": "", "zh_cn": "", "zh_tw": ""})

    seen = set()

    def reward(key):
        if key in seen:
            return
        seen.add(key)
        if key in ITEMS:
            en, ja, den, dja = ITEMS[key]
        elif key.startswith("chest-"):
            en, ja, den, dja = chest_texts(key)
        else:
            return
        add("r-name-" + key, en, ja)
        add("r-desc-" + key, den, dja)

    for table in ["MaterialTable", "EquipTable", "ArtifactTable", "EventArtifactTable", "ChestSampleTable",
                  "OtherRewardTable", "ShopArtifactTable", "PotionTable", "CurrencyTable"]:
        for r in rows(table):
            reward(r["key"])
    for e in rows("GameEventTable"):
        for a in e.get("shopArtifacts", []):
            reward(a["key"])
        en, ja = EVENTS.get(e["eventId"], (e["key"].title(), e["key"]))
        add(f"event-name-{e['eventId']}", en, ja)
        eid = e["eventId"]
        add(f"r-name-event-gem-{eid}", f"{en} Gem", f"{ja}のジェム")
        add(f"r-desc-event-gem-{eid}", f"Spent in the shop of the {en}.", f"{ja}のショップで使う。")
        add(f"r-name-event-ticket-{eid}", f"{en} Ticket", f"{ja}のチケット")
        add(f"r-desc-event-ticket-{eid}", f"One challenge of the {en}.", f"{ja}に一回挑戦できる。")
    for i in range(1, 6):
        add(f"r-name-random-ability-{i}", f"Ability Scroll {'I' * i if i < 4 else ['IV', 'V'][i - 4]}",
            f"アビリティの巻物{i}")
        add(f"r-desc-random-ability-{i}", "Teaches a soldier a random ability.", "兵士にランダムなアビリティを覚えさせる。")
    for r in rows("NewCharacterTable"):
        kind = r["key"][len("new-"):]
        en, ja = CHARACTERS.get(kind, (kind.title(), kind))
        add("r-name-" + r["key"], f"New {en}", f"新しい{ja}")
        add("r-desc-" + r["key"], f"A {en.lower()} joins your soldiers.", f"{ja}が兵士に加わる。")
    for p in rows("PlayerParamTable"):
        en, ja = CHARACTERS.get(p["key"], (p["key"].title(), p["key"]))
        add("chara-name-" + p["key"], en, ja)
        if p.get("unlockPrice", 0) > 0:
            add("r-name-player-unlock-" + p["key"], f"Hire {en}", f"{ja}を雇う")
            add("r-desc-player-unlock-" + p["key"], f"The {en.lower()} joins your soldiers.", f"{ja}が兵士に加わる。")
            add("r-name-player-lock-" + p["key"], f"Dismiss {en}", f"{ja}を外す")
            add("r-desc-player-lock-" + p["key"], f"The {en.lower()} stays home.", f"{ja}は留守番をする。")
    for m in rows("MonsterParamTable"):
        en, ja = MONSTERS.get(m["key"], (m["key"].title(), m["key"]))
        add("chara-name-" + m["key"], en, ja)
    for s in rows("SkillTable"):
        en, ja, den, dja = SKILLS[s["index"]]
        add(f"skill-name-{s['index']}", en, ja)
        add(f"skill-desc-{s['index']}", den, dja)
    for q in rows("QuestTable"):
        en, ja, den, dja = QUESTS[q["questId"]]
        add(f"quest-name-{q['questId']}", en, ja)
        add(f"quest-desc-{q['questId']}", den, dja)
    abilities = {35: ("Attack Up", "攻撃力アップ", "attack", "攻撃力"), 36: ("Defence Up", "防御力アップ", "defence", "防御力"),
                 39: ("Elite Up", "精鋭化アップ", "chance to appear as an elite", "精鋭で現れる確率"),
                 205: ("Rare Return Up", "レア帰還アップ", "chance of rare chests on return", "帰還時のレア宝箱の確率")}
    soldier_abilities = rows("SoldierAbilityTable")
    with open(os.path.join(MASTER, "SoldierAbilityTable.json"), encoding="utf-8") as f:
        per_kind = json.load(f).get("playerIndex2abilities", [])
    kinds = [p["key"] for p in rows("PlayerParamTable")]
    named = set()
    for index, row in [(-1, r) for r in soldier_abilities] + [
            (i, r) for i, each in enumerate(per_kind) for r in each.get("rows", []) + each.get("randomRows", [])]:
        en, ja, what_en, what_ja = abilities.get(row["abilityType"], ("Ability", "アビリティ", "strength", "強さ"))
        name_key = "r-name-" + row.get("baseKey", row["key"])
        if name_key not in named:
            named.add(name_key)
            add(name_key, en, ja)
        who_en, who_ja = ("every soldier", "全ての兵士") if index < 0 else (
            "the " + CHARACTERS.get(kinds[index], (kinds[index], kinds[index]))[0].lower(),
            CHARACTERS.get(kinds[index], (kinds[index], kinds[index]))[1])
        add("r-desc-" + row["key"], f"Raises the {what_en} of {who_en}.", f"{who_ja}の{what_ja}を上げる。")
    for i, (en, ja) in enumerate([("Limit Break I", "限界突破I"), ("Limit Break II", "限界突破II"),
                                  ("Limit Break III", "限界突破III")]):
        add(f"r-name-level_limit_break_{i}", en, ja)
        add(f"r-desc-level_limit_break_{i}", f"Raises a soldier's level cap (step {i + 1}).",
            f"兵士のレベル上限を上げる（{i + 1}段階目）。")
    for key, en, ja in SHOP:
        add(key, en, ja)

    with open(OUT, "w", encoding="utf-8") as f:
        f.write('{\n  "rows": [\n')
        f.write(",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in out))
        f.write("\n  ]\n}\n")
    print(f"{OUT}: {len(out)} texts")


if __name__ == "__main__":
    main()
