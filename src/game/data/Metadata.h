#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/core/Prelude.h"
#include "game/core/SystemLanguage.h"
#include "game/data/DefineInfo.h"
#include "game/data/IPlayerProgress.h"
#include "game/data/ItemStack.h"
#include "game/data/daily/DailyQuestInfo.h"
#include "game/data/daily/FortuneCookieInfo.h"
#include "game/data/daily/StampCouponInfo.h"
#include "game/data/items/IngameItemChestInfo.h"
#include "game/data/items/IngameItemCollectionInfo.h"
#include "game/data/items/IngameItemCookerInfo.h"
#include "game/data/items/IngameItemDisposeInfo.h"
#include "game/data/items/IngameItemInfo.h"
#include "game/data/items/IngameItemRechargeInfo.h"
#include "game/data/items/IngameItemSpecialMerge.h"
#include "game/data/items/IngameTabRewardInfo.h"
#include "game/data/online/AdjustEventTokenInfo.h"
#include "game/data/online/ServerErrorCodeInfo.h"
#include "game/data/progress/IngameQuestInfo.h"
#include "game/data/progress/IngameQuestWaveInfo.h"
#include "game/data/progress/Inventory.h"
#include "game/data/progress/OutGameQuestInfo.h"
#include "game/data/progress/OutGameQuestWaveInfo.h"
#include "game/data/progress/UserLevelInfo.h"
#include "game/data/progress/UserLevelPassGroupInfo.h"
#include "game/data/shop/ShopFixedSlotInfo.h"
#include "game/data/shop/ShopIAPInfo.h"
#include "game/data/shop/ShopItemDailyDealInfo.h"
#include "game/data/shop/ShopItemDailyFreeInfo.h"
#include "game/data/shop/VideoBonusInfo.h"
#include "game/data/story/CharacterInfo.h"
#include "game/data/story/CharacterPresetInfo.h"
#include "game/data/story/CutSceneInfo.h"
#include "game/data/story/WorldInfo.h"

namespace game {

/// The registry of the design tables. Init fills them at start-up; from then on they are only read.
class Metadata {
public:
    /// Answers the rows of a table, given the name of its asset.
    using RowSource = std::function<TableRows(const std::string& assetName)>;

    /// The device languages that the game starts in; the first is the fallback.
    static constexpr std::array Languages{SystemLanguage::English, SystemLanguage::Korean, SystemLanguage::Japanese,
                                          SystemLanguage::ChineseTraditional};

    /// Loads the packed tables, one a frame. Fails with the first TableError.
    static Task<> Init();
    /// Loads all tables within the call, for tools and tests that run no frames.
    static void LoadNow(const RowSource& source);
    /// Empties all tables.
    static void Clear();
    static bool InitDone();

    /// All tables in load order.
    static std::vector<std::reference_wrapper<BaseInfo>> Tables();

    /// Tells the tables whom to ask about the player; pass an empty pointer before that object goes away.
    static void SetPlayerProgress(Ptr<IPlayerProgress> progress);
    static Ptr<IPlayerProgress> PlayerProgress();

    static inline DefineInfo Define;
    static inline IngameItemInfo IngameItem;
    static inline IngameItemChestInfo IngameItemChest;
    static inline IngameItemCollectionInfo IngameItemCollection;
    static inline IngameItemDisposeInfo IngameItemDispose;
    static inline IngameItemRechargeInfo IngameItemRecharge;
    static inline IngameTabRewardInfo IngameTabReward;
    static inline IngameQuestInfo IngameQuest;
    static inline IngameQuestWaveInfo IngameQuestWave;
    static inline IngameItemCookerInfo IngameCooker;
    static inline game::IngameItemSpecialMerge IngameItemSpecialMerge;
    static inline game::Inventory Inventory;
    static inline UserLevelInfo UserLevel;
    static inline OutGameQuestInfo OutGameQuest;
    static inline UserLevelPassGroupInfo UserLevelPassGroup;
    static inline CharacterPresetInfo CharacterPreset;
    static inline CharacterInfo Character;
    static inline CutSceneInfo CutScene;
    static inline AdjustEventTokenInfo AdjustEventToken;
    static inline ServerErrorCodeInfo ServerErrorCode;
    static inline ShopIAPInfo ShopIAP;
    static inline ShopItemChestInfo ShopItemChest;
    static inline ShopItemDailyDealInfo ShopItemDailyDeal;
    static inline ShopItemDailyFreeInfo ShopItemDailyFree;
    static inline ShopItemMagicCardInfo ShopItemMagicCard;
    static inline FortuneCookieInfo FortuneCookie;
    static inline StampCouponInfo StampCoupon;
    static inline WorldInfo World;
    static inline DailyQuestInfo DailyQuest;
    static inline OutGameQuestWaveInfo OutGameQuestWave;
    static inline VideoBonusInfo VideoBonus;
};

}  // namespace game
