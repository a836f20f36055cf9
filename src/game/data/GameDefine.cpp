/*
 * Copies tunable values from the Define table into static fields, so that game code reads plain
 * members instead of looking up keys by name. SetDefineTableData makes one pass over the loaded
 * table: numbers and texts are taken as the table answers them, while a list fetched through
 * RequiredList must be present or the pass stops with a TableError. The locked-slot list is the
 * one value reshaped on the way, into a list of slots and a dictionary by level. The fields are
 * copies, so a later reload of the table reaches them only through another call.
 */
#include "game/data/GameDefine.h"

#include "game/data/Metadata.h"

namespace game {

namespace {

// Fetches a list whose absence has to stop the load. GetValueArr answers an empty list for a
// single number too, so one check covers both cases: a value of 7 throws, while a list of 7 and 8
// passes. The message names table, row and column so that the cell can be found.
std::vector<int> RequiredList(const std::string& key) {
    auto list = Metadata::Define.GetValueArr(key);
    if (list.empty()) throw TableError("Table Define, row " + key + ", column value: needs two or more integers");
    return list;
}

// Turns unlock levels, given by slot position, into two views. Levels {0, 0, 5, 5, 8} give the
// locked slots {2, 3, 4} and the dictionary entries 0: {0, 1}, 5: {2, 3} and 8: {4}.
void SetLockedSlots(const std::vector<int>& unlockLevels) {
    // Both containers are static and only appended to below, so a second load without clearing
    // would list the slots twice.
    GameDefine::mainboard_level_locked_slots.clear();
    GameDefine::mainboard_level_locked_slots_dict.Clear();
    for (int slot = 0; slot < std::ssize(unlockLevels); ++slot) {
        const int level = unlockLevels.at(slot);
        // A slot with level 0 or less is left out of the locked list but still enters the
        // dictionary.
        if (level > 0) GameDefine::mainboard_level_locked_slots.push_back(slot);
        GameDefine::mainboard_level_locked_slots_dict.GetOrAdd(level).push_back(slot);
    }
}

}  // namespace

// The Define table must be loaded first. A missing required list throws midway, when the fields
// above it are already overwritten and those below still hold their earlier values.
void GameDefine::SetDefineTableData() {
    const DefineInfo& define = Metadata::Define;
    // An absent integer does not throw: the field becomes -1, replacing its initial 0.
    start_jewel = define.GetValue("start_jewel");
    start_energy = define.GetValue("start_energy");
    recharge_max_energy = define.GetValue("recharge_max_energy");
    recharge_sec_per_energy = define.GetValue("recharge_sec_per_energy");
    buy_energy_with_jewel_amount = define.GetValue("buy_energy_with_jewel_amount");
    buy_energy_with_jewel_start_cost = define.GetValue("buy_energy_with_jewel_start_cost");
    buy_energy_with_jewel_max_cost = define.GetValue("buy_energy_with_jewel_max_cost");
    buy_energy_with_ads_amount = define.GetValue("buy_energy_with_ads_amount");
    buy_energy_with_jewel_cost_increase_rate = define.GetValue("buy_energy_with_jewel_cost_increase_rate");
    skip_cool_time_by_ads_daily_limit = define.GetValue("skip_cool_time_by_ads_daily_limit");
    skip_open_time_by_ads_daily_limit = define.GetValue("skip_open_time_by_ads_daily_limit");
    item_info_popup_max_stack = define.GetValue("item_info_popup_max_stack");
    item_board_reward_max_stack = define.GetValue("item_board_reward_max_stack");
    item_board_reward_stack_warning_count = define.GetValue("item_board_reward_stack_warning_count");
    mainboard_init_items = RequiredList("mainboard_init_items");
    mainboard_init_boxes = RequiredList("mainboard_init_boxes");
    mainboard_init_dust_slots = RequiredList("mainboard_init_dust_slots");
    mainboard_init_generator_prefix_idxes = RequiredList("mainboard_init_generator_prefix_idxes");
    mainboard_bubble_limit = define.GetValue("mainboard_bubble_limit");
    shop_daily_deal_refresh_jewel_cost = define.GetValue("shop_daily_deal_refresh_jewel_cost");
    shop_daily_deal_refresh_ads_daily_limit = define.GetValue("shop_daily_deal_refresh_ads_daily_limit");
    server_api_recall_limit = define.GetValue("server_api_recall_limit");
    shop_active_level = define.GetValue("shop_active_level");
    server_board_data_save_interval_sec = define.GetValue("server_board_data_save_interval_sec");
    market_url_scheme_google_play = define.GetStringValue("market_url_scheme_google_play");
    market_url_http_google_play = define.GetStringValue("market_url_http_google_play");
    market_url_scheme_app_store = define.GetStringValue("market_url_scheme_app_store");
    market_url_http_app_store = define.GetStringValue("market_url_http_app_store");
    user_data_force_save_interval_sec = define.GetValue("user_data_force_save_interval_sec");
    level_up_reward_highlight_level = RequiredList("level_up_reward_highlight_level");
    connection_error_retry_interval = define.GetValue("connection_error_retry_interval");
    connection_error_retry_count_max = define.GetValue("connection_error_retry_count_max");
    daily_task_bonus_count = define.GetValue("daily_task_bonus_count");
    daily_task_bonus_reward_item = define.GetValue("daily_task_bonus_reward_item");
    // The argument is evaluated before the call, so a missing list throws before the old slots are
    // cleared.
    SetLockedSlots(RequiredList("mainboard_level_locked_slots"));
    item_board_reward_stack_init_items = RequiredList("item_board_reward_stack_init_items");
    // Read without RequiredList, so a missing list or a single number leaves this empty and the
    // load goes on; code that indexes it has to check the size.
    mainboard_init_generate_recharge_max_value = define.GetValueArr("mainboard_init_generate_recharge_max_value");
    mainboard_init_generate_recharge_limit = define.GetValue("mainboard_init_generate_recharge_limit");
    mainboard_init_generate_recharge_cooltime = define.GetValue("mainboard_init_generate_recharge_cooltime");
    mainboard_fruitbasket_init_generate_prefix_items =
        define.GetValueArr("mainboard_fruitbasket_init_generate_prefix_items");
    mainboard_drinkdispenser_init_generate_prefix_items =
        define.GetValueArr("mainboard_drinkdispenser_init_generate_prefix_items");
    mainboard_coffeetrolley_init_generate_prefix_items =
        define.GetValueArr("mainboard_coffeetrolley_init_generate_prefix_items");
    open_questwave_outmeta = define.GetValue("open_questwave_outmeta");
    open_questwave_questwave = define.GetValue("open_questwave_questwave");
    open_questwave_inventory = define.GetValue("open_questwave_inventory");
    open_questwave_sell = define.GetValue("open_questwave_sell");
    open_questwave_collection = define.GetValue("open_questwave_collection");
    open_questwave_bubble = define.GetValue("open_questwave_bubble");
    open_questwave_shop = define.GetValue("open_questwave_shop");
    open_questwave_attendance = define.GetValue("open_questwave_attendance");
    open_questwave_cookie = define.GetValue("open_questwave_cookie");
    open_questwave_dailyquest = define.GetValue("open_questwave_dailyquest");
    open_questwave_review = define.GetValue("open_questwave_review");
    open_questwave_ingameItemRecharge = define.GetValue("open_questwave_ingameItemRecharge");
    ingamehint_questwave = define.GetValue("ingamehint_questwave");
    outgamehint_ingameplay_level = define.GetValue("outgamehint_ingameplay_level");
    ingamehint_reward_questwave = define.GetValue("ingamehint_reward_questwave");
    // The interval may be a decimal such as 2.5, which is no integer, so GetValue would answer -1
    // for it.
    ingametimehint_tutorial_merge_hint_interval = define.GetFloat("ingametimehint_tutorial_merge_hint_interval");
    ingametimehint_tutorial_merge_hint_questwave = define.GetValue("ingametimehint_tutorial_merge_hint_questwave");
    ingametimehint_interval = define.GetFloat("ingametimehint_interval");
    ingametimehint_cooker_hint_questwave = define.GetValue("ingametimehint_cooker_hint_questwave");
    recharge_cooker_skip_with_ads_count_limit = define.GetValue("recharge_cooker_skip_with_ads_count_limit");
    buy_energy_with_ads_count_limit = define.GetValue("buy_energy_with_ads_count_limit");
    pop_bubble_by_ads_count_limit = define.GetValue("pop_bubble_by_ads_count_limit");
}

}  // namespace game
