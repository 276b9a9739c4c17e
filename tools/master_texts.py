#!/usr/bin/env python3
"""Writes data/localization/Master.json: the English, Japanese and Korean names and descriptions of the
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
    "lucky_pebble": ("Lucky Pebble", "幸運の小石", "What a chest gives when it has nothing else.", "宝箱に何もないときの贈り物。"),
    "rusty_nail": ("Rusty Nail", "錆びた釘", "A little sharper than it looks.", "見た目より少しだけ鋭い。"),
    "sun_crown": ("Sun Crown", "太陽の冠", "A crown that makes every soldier an elite.", "全ての兵士を精鋭にする冠。"),
    "obsidian_fang": ("Obsidian Fang", "黒曜の牙", "A fang from the hard depths; raises attack.", "ハードの深層の牙。攻撃力を上げる。"),
    "glacier_plate": ("Glacier Plate", "氷河の鎧板", "Cold armour that raises defence.", "防御力を上げる冷たい鎧板。"),
    "abyss_eye": ("Abyss Eye", "深淵の瞳", "Rare chests appear more often in hard mode.", "ハードでレアな宝箱が出やすくなる。"),
    "harvest_moon": ("Harvest Moon", "収穫の月", "A keepsake of the harvest festival.", "収穫祭の記念品。"),
    "merchant_scale": ("Merchant's Scale", "商人の天秤", "Adds artifacts to every return.", "帰還のたびにアーティファクトが増える。"),
    "golden_scale": ("Golden Scale", "黄金の天秤", "Adds even more artifacts to every return.", "帰還のたびにさらにアーティファクトが増える。"),
    "secret_heart_1": ("Secret Heart", "秘密の心臓", "Calls the secret boss of the second stage.", "第二ステージの秘密のボスを呼ぶ。"),
    "tally_counter": ("Tally Counter", "数取り器", "Lets you choose how many levels one press buys.", "1回の強化で上げるレベル数を選べるようになる。"),
    "lantern_of_harvest": ("Lantern of the Harvest", "収穫のランタン", "Lights the way through the event.", "イベントの道を照らす。"),
    "scarecrow_charm": ("Scarecrow Charm", "かかしのお守り", "Keeps the crows off the harvest.", "収穫からカラスを遠ざける。"),
    # other rewards
    "magic_key": ("Magic Key", "魔法の鍵", "Opens a locked chest at once.", "鍵のかかった宝箱をすぐに開ける。"),
    "roulette": ("Roulette Spin", "ルーレット", "One spin of the roulette.", "ルーレットを一回まわす。"),
    "remove_ads": ("Remove Ads", "広告削除", "No more ads.", "広告が表示されなくなる。"),
    "game_speed_up": ("Game Speed Up", "ゲーム速度アップ", "Battles run faster.", "戦闘が速く進む。"),
    "remove_ads_1": ("Remove Ads (1 day)", "広告削除（1日）", "No ads for a day.", "1日の間、広告が表示されなくなる。"),
    "remove_ads_30": ("Remove Ads (30 days)", "広告削除（30日）", "No ads for thirty days.", "30日の間、広告が表示されなくなる。"),
    "game_speed_up_1": ("Game Speed Up (1 day)", "ゲーム速度アップ（1日）", "Battles run faster for a day.", "1日の間、戦闘が速く進む。"),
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
    "bomber": ("Bomber", "ボマー"),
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
# Events whose texts are not the festival pattern: key (with {0} for the event id): (en, ja, ko).
EVENTS_OWN = {2: {
    "event-name-{0}": ("Bastion Defence", "砦の防衛", "요새 방어"),
    "r-name-event-gem-{0}": ("Bastion Gem", "砦のジェム", "요새 젬"),
    "r-desc-event-gem-{0}": ("Earned by holding the bastion.", "砦を守って手に入れる。", "요새를 지켜 얻는다."),
    "r-name-event-ticket-{0}": ("Bastion Ticket", "砦のチケット", "요새 티켓"),
    "r-desc-event-ticket-{0}": ("One defence of the bastion.", "砦を一回守れる。", "요새를 한 번 지킬 수 있다."),
}}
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

# The 31 body parts of the collection (artifacts dead_part_00 .. dead_part_30), in part order:
# (English, Japanese, Korean).
DEAD_PARTS = [
    ("Skull", "頭蓋", "두개골"), ("Jaw", "顎", "턱"), ("Left Eye", "左目", "왼눈"), ("Right Eye", "右目", "오른눈"),
    ("Neck", "首", "목"), ("Spine", "背骨", "척추"), ("Ribs", "肋骨", "갈비뼈"), ("Heart", "心臓", "심장"),
    ("Lungs", "肺", "폐"), ("Liver", "肝臓", "간"), ("Stomach", "胃", "위"),
    ("Left Shoulder", "左肩", "왼어깨"), ("Right Shoulder", "右肩", "오른어깨"),
    ("Left Upper Arm", "左上腕", "왼위팔"), ("Right Upper Arm", "右上腕", "오른위팔"),
    ("Left Forearm", "左前腕", "왼아래팔"), ("Right Forearm", "右前腕", "오른아래팔"),
    ("Left Hand", "左手", "왼손"), ("Right Hand", "右手", "오른손"), ("Pelvis", "骨盤", "골반"),
    ("Left Thigh", "左腿", "왼허벅지"), ("Right Thigh", "右腿", "오른허벅지"),
    ("Left Knee", "左膝", "왼무릎"), ("Right Knee", "右膝", "오른무릎"),
    ("Left Shin", "左脛", "왼정강이"), ("Right Shin", "右脛", "오른정강이"),
    ("Left Foot", "左足", "왼발"), ("Right Foot", "右足", "오른발"), ("Tail", "尾", "꼬리"),
    ("Left Wing", "左翼", "왼날개"), ("Right Wing", "右翼", "오른날개"),
]

# The Korean texts, by the same keys as the tables above.
ITEMS_KO = {
    "iron_ore": ("철광석", "얕은 층에서 캐낸 쇳덩이."),
    "silver_ore": ("은광석", "대장장이가 세공에 즐겨 쓰는 빛나는 광석."),
    "dragon_scale": ("용의 비늘", "하드의 깊은 층에 사는 용의 비늘."),
    "festival_ribbon": ("축제 리본", "축제 기간에 나눠 주는 리본."),
    "moon_crystal": ("달의 결정", "어둠 속에서만 빛나는 결정."),
    "star_heart": ("별의 심장", "만지면 따뜻한, 가장 귀한 재료."),
    "wooden_sword": ("나무 검", "훈련용 검. 맨손보다는 낫다."),
    "iron_helm": ("철 투구", "타격을 누그러뜨리는 튼튼한 투구."),
    "ember_stone": ("불씨의 돌", "불 속성 병사의 공격력을 올린다."),
    "frost_charm": ("서리 부적", "얼음 속성에 대한 방어력을 올린다."),
    "elite_banner": ("정예의 깃발", "정예로 나타나는 병사가 늘어난다."),
    "void_relic": ("허무의 유물", "가지고 돌아오는 상자가 희귀해지기 쉽다."),
    "lucky_pebble": ("행운의 조약돌", "상자에 아무것도 없을 때 주는 것."),
    "rusty_nail": ("녹슨 못", "보기보다 조금 더 날카롭다."),
    "sun_crown": ("태양의 왕관", "모든 병사를 정예로 만드는 왕관."),
    "obsidian_fang": ("흑요석 송곳니", "하드의 깊은 층에서 얻은 송곳니. 공격력을 올린다."),
    "glacier_plate": ("빙하의 갑옷판", "방어력을 올리는 차가운 갑옷판."),
    "abyss_eye": ("심연의 눈", "하드에서 희귀한 상자가 더 자주 나온다."),
    "harvest_moon": ("수확의 달", "수확 축제의 기념품."),
    "merchant_scale": ("상인의 저울", "귀환할 때마다 아티팩트가 늘어난다."),
    "golden_scale": ("황금 저울", "귀환할 때마다 아티팩트가 더욱 늘어난다."),
    "secret_heart_1": ("비밀의 심장", "두 번째 스테이지의 비밀 보스를 부른다."),
    "tally_counter": ("계수기", "한 번에 올릴 레벨 수를 고를 수 있게 된다."),
    "lantern_of_harvest": ("수확의 등불", "이벤트의 길을 밝혀 준다."),
    "scarecrow_charm": ("허수아비 부적", "수확물에서 까마귀를 쫓아낸다."),
    "magic_key": ("마법 열쇠", "잠긴 상자를 바로 연다."),
    "roulette": ("룰렛", "룰렛을 한 번 돌린다."),
    "remove_ads": ("광고 제거", "더 이상 광고가 나오지 않는다."),
    "game_speed_up": ("게임 속도 업", "전투가 더 빨리 진행된다."),
    "remove_ads_1": ("광고 제거 (1일)", "하루 동안 광고가 나오지 않는다."),
    "remove_ads_30": ("광고 제거 (30일)", "30일 동안 광고가 나오지 않는다."),
    "game_speed_up_1": ("게임 속도 업 (1일)", "하루 동안 전투가 더 빨리 진행된다."),
    "expand_lodging": ("숙소 확장", "더 많은 병사가 묵을 수 있다."),
    "bar_exp": ("주점 경험치", "주점의 레벨을 올린다."),
    "status_reset": ("스테이터스 초기화", "사용한 스테이터스 포인트를 모두 되돌린다."),
    "potion_power": ("힘의 물약", "잠시 공격력이 오른다."),
    "potion_swift": ("신속의 물약", "잠시 병사의 이동이 빨라진다."),
    "potion_gold": ("황금 물약", "잠시 몬스터가 떨어뜨리는 코인이 늘어난다."),
    "coin": ("코인", "모험 중 병사의 레벨에 쓴다."),
    "gem": ("젬", "던전에서 가지고 돌아와 아티팩트를 산다."),
    "dia": ("다이아", "어느 상점에서나 쓸 수 있는 귀한 보석."),
    "emerald": ("에메랄드", "하드의 깊은 층에서 가지고 돌아온다."),
    "soldier_exp": ("병사 경험치", "모험 사이사이에 병사를 단련한다."),
    "soldier_ap": ("어빌리티 포인트", "병사에게 새 어빌리티를 익히게 한다."),
    "medal": ("메달", "병사를 고용하고 퀘스트를 연다."),
    "food": ("식량", "주점에서 요리로 만든다."),
    "soldier_exp_ticket": ("경험치 티켓", "병사 경험치로 바꿀 수 있다."),
    "free": ("무료", "무료."),
    "secret_boss_ticket": ("비밀 보스 티켓", "비밀 보스에게 도전한다."),
    "immortal_potion": ("불사의 물약", "한 번만 모험을 패배에서 구해 준다."),
    "status_point": ("스테이터스 포인트", "유니크 병사의 스테이터스를 올린다."),
}
CHARACTERS_KO = {"hero": "용사", "soldier": "병사", "archer": "궁수", "mage": "마법사", "healer": "성직자",
                 "knight": "기사"}
MONSTERS_KO = {"slime": "슬라임", "bat": "박쥐", "goblin": "고블린", "skeleton": "스켈레톤",
               "golden-slime": "골든 슬라임", "orc-chief": "오크 족장", "lich": "리치", "shadow-knight": "그림자 기사", "bomber": "봄버"}
SKILLS_KO = [
    ("호령", "잠시 모든 병사의 공격이 빨라진다."),
    ("골드 러시", "잠시 몬스터가 떨어뜨리는 코인이 늘어난다."),
    ("메테오", "필드의 모든 몬스터를 공격한다."),
    ("재기", "모든 병사를 회복한다."),
]
QUESTS_KO = [
    ("약초 채집", "입구 근처에서 약초를 모은다."),
    ("광산 순찰", "광산에서 박쥐를 쫓아낸다."),
    ("고블린 사냥", "길에서 고블린을 몰아낸다."),
    ("묘소 감시", "죽은 자가 무덤에 머물게 한다."),
    ("용 조사", "깊은 층에 사는 용의 둥지를 조사한다."),
]
# Events: (name, the gem's description, the ticket's description) where they are not the pattern.
EVENTS_KO = {0: "오프닝 축제", 1: "수확 축제", 2: "요새 방어"}
SHOP_KO = {
    "shop-name-charaunlock": "{0} 고용",
    "shop-desc-charaunlock": "{0}({1})이(가) 병사에 합류한다.",
    "shop-name-charalock": "{0} 제외",
    "shop-desc-charalock": "{0}({1})이(가) 더 이상 모험에 나오지 않는다.",
    "shop-name-questauto": "{0} 자동화",
    "shop-desc-questauto": "{0}이(가) 자동으로 반복된다.",
    "shop-name-SecretBossDefinition": "비밀 보스 도전",
    "shop-desc-SecretBossDefinition": "깊이 {0}의 비밀 보스에게 도전한다.",
    "r-name-season_pass": "시즌 패스",
    "r-desc-season_pass": "시즌의 프리미엄 보상을 연다.",
    "r-name-season_progress": "시즌 진행도",
    "r-desc-season_progress": "시즌을 한 단계 진행한다.",
    "r-name-reset-ability": "어빌리티 초기화",
    "r-desc-reset-ability": "병사의 어빌리티를 잊게 하고 포인트를 되돌린다.",
}
RARITY_KO = {"normal": "노멀", "uncommon": "언커먼", "rare": "레어", "epic": "에픽", "god": "갓",
             "legend": "레전드", "unknown": "수수께끼의", "deadbody": "유해의", "raredeadbody": "레어 유해의"}
CHEST_KO = {"normal": "상자", "uncommon": "고급 상자", "stageepic0": "스테이지 상자",
            "firstaf": "첫 아티팩트 상자", "firstdead": "첫 패배의 상자", "seconddead": "두 번째 패배의 상자",
            "memory": "추억의 상자", "firstreturn": "첫 귀환의 상자", "trainingsoldier": "훈련 상자",
            "void": "빈 상자"}


# What the draw screen and the soldier information say of each soldier kind: (en, ja, ko).
CHARACTER_DESCS = {
    "hero": ("Leads the march and never stays down for long.", "行軍の先頭に立ち、倒れてもすぐに立ち上がる。",
             "행군의 선두에 서며 쓰러져도 금방 일어난다."),
    "soldier": ("A plain foot soldier who holds the front line.", "前線を支える普通の歩兵。",
                "전선을 지키는 평범한 보병."),
    "archer": ("Shoots at the foes from behind the line.", "前線の後ろから敵を射抜く。",
               "전선 뒤에서 적을 쏜다."),
    "mage": ("Strikes the foes with magic from afar.", "遠くから魔法で敵を打つ。",
             "멀리서 마법으로 적을 공격한다."),
    "healer": ("Mends the wounds of the soldiers beside them.", "そばの兵士の傷を癒やす。",
               "곁에 있는 병사의 상처를 치료한다."),
    "knight": ("Heavy armour that takes the blows meant for others.", "重い鎧で仲間への攻撃を受け止める。",
               "무거운 갑옷으로 동료를 향한 공격을 받아낸다."),
}


def rows(table):
    with open(os.path.join(MASTER, table + ".json"), encoding="utf-8") as f:
        return json.load(f).get("rows", [])


def chest_texts(key):
    """Names a chest kind from its key: chest-af<rarity>[hard|event1], chest-afsecretboss<depth>, ..."""
    body = key[len("chest-"):]
    hard = "hard" in body
    route_en, route_ja = (" (Hard)", "（ハード）") if hard else ("", "")
    route_ko = " (하드)" if hard else ""
    m = re.search(r"(\d+)$", body)
    depth = m.group(1) if m else None
    if "secretbossfailed" in body:
        return ("Consolation Chest" + route_en, "残念賞の宝箱" + route_ja,
                "Given when a secret boss wins.", "秘密のボスに敗れたときにもらえる。",
                "위로 상자" + route_ko, "비밀 보스에게 졌을 때 받는다.")
    if "secretboss" in body:
        return (f"Secret Boss Chest, depth {depth}" + route_en, f"深さ{depth}の秘密のボスの宝箱" + route_ja,
                f"The prize of the secret boss of depth {depth}.", f"深さ{depth}の秘密のボスの褒美。",
                f"깊이 {depth} 비밀 보스의 상자" + route_ko, f"깊이 {depth} 비밀 보스의 포상.")
    if "boss" in body:
        return (f"Festival Boss Chest, depth {depth}" + route_en, f"深さ{depth}の祭りのボスの宝箱" + route_ja,
                f"The prize of a festival boss at depth {depth}.", f"深さ{depth}の祭りのボスの褒美。",
                f"깊이 {depth} 축제 보스의 상자" + route_ko, f"깊이 {depth} 축제 보스의 포상.")
    for word, (en, ja) in RARITY.items():
        if body.startswith("af" + word) or body == word:
            choose = "choose" in body
            name_en = f"{en} Artifact Chest" + (" (pick one)" if choose else "") + route_en
            name_ja = f"{ja}アーティファクトの宝箱" + ("（選択）" if choose else "") + route_ja
            ko = RARITY_KO[word]
            name_ko = f"{ko} 아티팩트 상자" + (" (선택)" if choose else "") + route_ko
            article = "an" if en.lower()[0] in "aeiou" else "a"
            return (name_en, name_ja, f"Holds {article} {en.lower()} artifact.", f"{ja}のアーティファクトが入っている。",
                    name_ko, f"{ko} 아티팩트가 들어 있다.")
    special = {
        "normal": ("Chest", "宝箱"), "uncommon": ("Fine Chest", "上等な宝箱"), "stageepic0": ("Stage Chest", "ステージの宝箱"),
        "firstaf": ("First Artifact Chest", "初めてのアーティファクトの宝箱"), "firstdead": ("First Fall Chest", "初めての敗北の宝箱"),
        "seconddead": ("Second Fall Chest", "二度目の敗北の宝箱"), "memory": ("Memory Chest", "思い出の宝箱"),
        "firstreturn": ("First Return Chest", "初めての帰還の宝箱"), "trainingsoldier": ("Training Chest", "訓練の宝箱"),
        "void": ("Empty Chest", "空の宝箱"),
    }
    base = re.sub(r"event\d+$", "", body)
    en, ja = special.get(base, special.get(body, ("Chest", "宝箱")))
    ko = CHEST_KO.get(base, CHEST_KO.get(body, "상자"))
    if "event" in body:
        en, ja, ko = en + " (Festival)", ja + "（祭り）", ko + " (축제)"
    return (en, ja, "Open it to see what is inside.", "開けると中身がわかる。", ko, "열면 안에 든 것을 알 수 있다.")


def main():
    out = []

    def add(key, en, ja, ko):
        out.append({"key": key, "smart": False, "en": en, "ja": ja, "ko": ko, "zh_cn": "", "zh_tw": ""})

    seen = set()

    def reward(key):
        if key in seen:
            return
        seen.add(key)
        if key in ITEMS:
            en, ja, den, dja = ITEMS[key]
            ko, dko = ITEMS_KO[key]
        elif key.startswith("chest-"):
            en, ja, den, dja, ko, dko = chest_texts(key)
        elif key.startswith("dead_part_") and int(key[len("dead_part_"):]) < len(DEAD_PARTS):
            en, ja, ko = DEAD_PARTS[int(key[len("dead_part_"):])]
            den, dja, dko = ("A part of the fallen giant. Gather all 31.", "倒れた巨人の一部。31個すべて集めよう。",
                             "쓰러진 거인의 일부. 31개를 모두 모으자.")
        else:
            return
        add("r-name-" + key, en, ja, ko)
        add("r-desc-" + key, den, dja, dko)

    for table in ["MaterialTable", "EquipTable", "ArtifactTable", "EventArtifactTable", "ChestSampleTable",
                  "OtherRewardTable", "ShopArtifactTable", "PotionTable", "CurrencyTable"]:
        for r in rows(table):
            reward(r["key"])
    for e in rows("GameEventTable"):
        for a in e.get("shopArtifacts", []):
            reward(a["key"])
        eid = e["eventId"]
        if eid in EVENTS_OWN:
            for key, texts in EVENTS_OWN[eid].items():
                add(key.format(eid), *texts)
            continue
        en, ja = EVENTS.get(eid, (e["key"].title(), e["key"]))
        ko = EVENTS_KO.get(eid, e["key"])
        add(f"event-name-{eid}", en, ja, ko)
        add(f"r-name-event-gem-{eid}", f"{en} Gem", f"{ja}のジェム", f"{ko} 젬")
        add(f"r-desc-event-gem-{eid}", f"Spent in the shop of the {en}.", f"{ja}のショップで使う。",
            f"{ko} 상점에서 쓴다.")
        add(f"r-name-event-ticket-{eid}", f"{en} Ticket", f"{ja}のチケット", f"{ko} 티켓")
        add(f"r-desc-event-ticket-{eid}", f"One challenge of the {en}.", f"{ja}に一回挑戦できる。",
            f"{ko}에 한 번 도전할 수 있다.")
    add("r-name-random-ability-0", "Hero's Ability Scroll", "勇者のアビリティの巻物", "용사의 어빌리티 두루마리")
    add("r-desc-random-ability-0", "Teaches the hero a random ability.", "勇者にランダムなアビリティを覚えさせる。",
        "용사에게 무작위 어빌리티를 익히게 한다.")
    for i in range(1, 6):
        add(f"r-name-random-ability-{i}", f"Ability Scroll {'I' * i if i < 4 else ['IV', 'V'][i - 4]}",
            f"アビリティの巻物{i}", f"어빌리티 두루마리 {i}")
        add(f"r-desc-random-ability-{i}", "Teaches a soldier a random ability.", "兵士にランダムなアビリティを覚えさせる。",
            "병사에게 무작위 어빌리티를 익히게 한다.")
    for r in rows("NewCharacterTable"):
        kind = r["key"][len("new-"):]
        en, ja = CHARACTERS.get(kind, (kind.title(), kind))
        ko = CHARACTERS_KO.get(kind, kind)
        add("r-name-" + r["key"], f"New {en}", f"新しい{ja}", f"새로운 {ko}")
        add("r-desc-" + r["key"], f"A {en.lower()} joins your soldiers.", f"{ja}が兵士に加わる。",
            f"{ko}이(가) 병사에 합류한다.")
    for p in rows("PlayerParamTable"):
        en, ja = CHARACTERS.get(p["key"], (p["key"].title(), p["key"]))
        ko = CHARACTERS_KO.get(p["key"], p["key"])
        add("chara-name-" + p["key"], en, ja, ko)
        if p["key"] in CHARACTER_DESCS:
            add("chara-desc-" + p["key"], *CHARACTER_DESCS[p["key"]])
        if p.get("unlockPrice", 0) > 0:
            add("r-name-player-unlock-" + p["key"], f"Hire {en}", f"{ja}を雇う", f"{ko} 고용")
            add("r-desc-player-unlock-" + p["key"], f"The {en.lower()} joins your soldiers.", f"{ja}が兵士に加わる。",
                f"{ko}이(가) 병사에 합류한다.")
            add("r-name-player-lock-" + p["key"], f"Dismiss {en}", f"{ja}を外す", f"{ko} 제외")
            add("r-desc-player-lock-" + p["key"], f"The {en.lower()} stays home.", f"{ja}は留守番をする。",
                f"{ko}은(는) 집을 지킨다.")
    # Monsters are named by the key the battle's banners ask for.
    for m in rows("MonsterParamTable"):
        en, ja = MONSTERS.get(m["key"], (m["key"].title(), m["key"]))
        add("monster-name-" + m["key"], en, ja, MONSTERS_KO.get(m["key"], m["key"]))
    for s in rows("SkillTable"):
        en, ja, den, dja = SKILLS[s["index"]]
        ko, dko = SKILLS_KO[s["index"]]
        add(f"skill-name-{s['index']}", en, ja, ko)
        add(f"skill-desc-{s['index']}", den, dja, dko)
    for q in rows("QuestTable"):
        en, ja, den, dja = QUESTS[q["questId"]]
        ko, dko = QUESTS_KO[q["questId"]]
        add(f"quest-name-{q['questId']}", en, ja, ko)
        add(f"quest-desc-{q['questId']}", den, dja, dko)
    abilities = {35: ("Attack Up", "攻撃力アップ", "attack", "攻撃力"), 36: ("Defence Up", "防御力アップ", "defence", "防御力"),
                 39: ("Elite Up", "精鋭化アップ", "chance to appear as an elite", "精鋭で現れる確率"),
                 205: ("Rare Return Up", "レア帰還アップ", "chance of rare chests on return", "帰還時のレア宝箱の確率")}
    abilities_ko = {35: ("공격력 업", "공격력"), 36: ("방어력 업", "방어력"), 39: ("정예화 업", "정예로 나타날 확률"),
                    205: ("레어 귀환 업", "귀환 시 레어 상자 확률")}
    soldier_abilities = rows("SoldierAbilityTable")
    with open(os.path.join(MASTER, "SoldierAbilityTable.json"), encoding="utf-8") as f:
        per_kind = json.load(f).get("playerIndex2abilities", [])
    kinds = [p["key"] for p in rows("PlayerParamTable")]
    named = set()
    for index, row in [(-1, r) for r in soldier_abilities] + [
            (i, r) for i, each in enumerate(per_kind) for r in each.get("rows", []) + each.get("randomRows", [])]:
        en, ja, what_en, what_ja = abilities.get(row["abilityType"], ("Ability", "アビリティ", "strength", "強さ"))
        ko, what_ko = abilities_ko.get(row["abilityType"], ("어빌리티", "강함"))
        name_key = "r-name-" + row.get("baseKey", row["key"])
        if name_key not in named:
            named.add(name_key)
            add(name_key, en, ja, ko)
        who_en, who_ja, who_ko = ("every soldier", "全ての兵士", "모든 병사") if index < 0 else (
            "the " + CHARACTERS.get(kinds[index], (kinds[index], kinds[index]))[0].lower(),
            CHARACTERS.get(kinds[index], (kinds[index], kinds[index]))[1],
            CHARACTERS_KO.get(kinds[index], kinds[index]))
        add("r-desc-" + row["key"], f"Raises the {what_en} of {who_en}.", f"{who_ja}の{what_ja}を上げる。",
            f"{who_ko}의 {what_ko}을(를) 올린다.")
    for i, (en, ja) in enumerate([("Limit Break I", "限界突破I"), ("Limit Break II", "限界突破II"),
                                  ("Limit Break III", "限界突破III")]):
        add(f"r-name-level_limit_break_{i}", en, ja, f"한계 돌파 {'I' * (i + 1)}")
        add(f"r-desc-level_limit_break_{i}", f"Raises a soldier's level cap (step {i + 1}).",
            f"兵士のレベル上限を上げる（{i + 1}段階目）。", f"병사의 레벨 상한을 올린다({i + 1}단계).")
    for key, en, ja in SHOP:
        add(key, en, ja, SHOP_KO[key])

    with open(OUT, "w", encoding="utf-8") as f:
        f.write('{\n  "rows": [\n')
        f.write(",\n".join("    " + json.dumps(r, ensure_ascii=False) for r in out))
        f.write("\n  ]\n}\n")
    print(f"{OUT}: {len(out)} texts")


if __name__ == "__main__":
    main()
