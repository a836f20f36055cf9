#pragma once

#include <string>
#include <vector>

#include "game/core/Helper.h"
#include "game/core/Prelude.h"

namespace game {

/// The game's constants. A few are fixed; the rest carry the name of their key in the Define table, from which
/// SetDefineTableData copies them at start-up.
class GameDefine {
public:
    static constexpr int Board_Max_X = Helper::kBoardColumns;
    static constexpr int Board_Max_Y = Helper::kBoardRows;
    static constexpr float m_fMoveCenter_AfterSwap = 0.2f;
    static constexpr float m_fCreateItem_Time = 0.3f;
    static constexpr float m_fCreateItem_vCrossValue = 64.0f;
    static constexpr float m_fQuestItem_MoveTime = 0.5f;

    /// Overwrites every value below. Throws TableError when a list that the game cannot start without is missing.
    static void SetDefineTableData();

    static inline int start_jewel = 0;
    static inline int start_energy = 0;
    static inline int recharge_max_energy = 0;
    static inline int recharge_sec_per_energy = 0;
    static inline int buy_energy_with_jewel_amount = 0;
    static inline int buy_energy_with_jewel_start_cost = 0;
    static inline int buy_energy_with_jewel_max_cost = 0;
    static inline int buy_energy_with_ads_amount = 0;
    /// In percent, applied once per earlier purchase.
    static inline int buy_energy_with_jewel_cost_increase_rate = 0;
    static inline int skip_cool_time_by_ads_daily_limit = 0;
    static inline int skip_open_time_by_ads_daily_limit = 0;

    static inline int item_info_popup_max_stack = 0;
    static inline int item_board_reward_max_stack = 0;
    static inline int item_board_reward_stack_warning_count = 0;

    static inline std::vector<int> mainboard_init_items;
    static inline std::vector<int> mainboard_init_boxes;
    /// Slot indexes, unlike the two lists above, which have one entry per slot.
    static inline std::vector<int> mainboard_init_dust_slots;
    static inline std::vector<int> mainboard_init_generator_prefix_idxes;
    static inline int mainboard_bubble_limit = 0;

    static inline int shop_daily_deal_refresh_jewel_cost = 0;
    static inline int shop_daily_deal_refresh_ads_daily_limit = 0;
    static inline int server_api_recall_limit = 0;
    static inline int shop_active_level = 0;
    static inline int server_board_data_save_interval_sec = 0;
    static inline std::string market_url_scheme_google_play;
    static inline std::string market_url_http_google_play;
    static inline std::string market_url_scheme_app_store;
    static inline std::string market_url_http_app_store;
    static inline int user_data_force_save_interval_sec = 0;
    static inline std::vector<int> level_up_reward_highlight_level;
    static inline int connection_error_retry_interval = 0;
    static inline int connection_error_retry_count_max = 0;
    static inline int daily_task_bonus_count = 0;
    static inline int daily_task_bonus_reward_item = 0;

    /// The slots that start locked.
    static inline std::vector<int> mainboard_level_locked_slots;
    /// Every slot under the level that unlocks it; slots that start open stand under 0.
    static inline OrderedMap<int, std::vector<int>> mainboard_level_locked_slots_dict;
    static inline std::vector<int> item_board_reward_stack_init_items;
    /// Charges of a starting generator at levels 4 to 8.
    static inline std::vector<int> mainboard_init_generate_recharge_max_value;
    static inline int mainboard_init_generate_recharge_limit = 0;
    /// In hours.
    static inline int mainboard_init_generate_recharge_cooltime = 0;
    static inline std::vector<int> mainboard_fruitbasket_init_generate_prefix_items;
    static inline std::vector<int> mainboard_drinkdispenser_init_generate_prefix_items;
    static inline std::vector<int> mainboard_coffeetrolley_init_generate_prefix_items;

    static inline int open_questwave_outmeta = 0;
    static inline int open_questwave_questwave = 0;
    static inline int open_questwave_inventory = 0;
    static inline int open_questwave_sell = 0;
    static inline int open_questwave_collection = 0;
    static inline int open_questwave_bubble = 0;
    static inline int open_questwave_shop = 0;
    static inline int open_questwave_attendance = 0;
    static inline int open_questwave_cookie = 0;
    static inline int open_questwave_dailyquest = 0;
    static inline int open_questwave_review = 0;
    static inline int open_questwave_ingameItemRecharge = 0;

    static inline int ingamehint_questwave = 0;
    static inline int outgamehint_ingameplay_level = 0;
    static inline int ingamehint_reward_questwave = 0;
    static inline float ingametimehint_tutorial_merge_hint_interval = 0;
    static inline int ingametimehint_tutorial_merge_hint_questwave = 0;
    static inline float ingametimehint_interval = 0;
    static inline int ingametimehint_cooker_hint_questwave = 0;

    static inline int recharge_cooker_skip_with_ads_count_limit = 0;
    static inline int buy_energy_with_ads_count_limit = 0;
    static inline int pop_bubble_by_ads_count_limit = 0;
};

}  // namespace game
