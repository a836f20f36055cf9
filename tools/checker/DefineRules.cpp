// The game's constants and the first board.

#include <limits>

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

// Slots are numbered row by row: the remainder by the board's width is the column, and the
// quotient is the row.
constexpr int kSlots = GameDefine::Board_Max_X * GameDefine::Board_Max_Y;
constexpr int kFixedGeneratorLevels = 5;

// Both ends are allowed. An entry with only a key wants at least 1 and has no real upper limit,
// and equal ends, such as 200 and 200, fix the value.
struct Range {
    const char* key;
    float least = 1;
    float most = std::numeric_limits<float>::max();
};

/// Every number that the game reads. Features open only after the tutorial's twenty waves, which they would disturb.
constexpr Range kRanges[] = {
    {"start_jewel", 0},
    {"start_energy"},
    {"recharge_max_energy"},
    {"recharge_sec_per_energy"},
    {"buy_energy_with_jewel_amount"},
    {"buy_energy_with_jewel_start_cost"},
    {"buy_energy_with_jewel_max_cost"},
    {"buy_energy_with_jewel_cost_increase_rate", 200, 200},
    {"buy_energy_with_ads_amount"},
    {"buy_energy_with_ads_count_limit"},
    {"recharge_cooker_skip_with_ads_count_limit", 0},
    {"pop_bubble_by_ads_count_limit", 0},
    {"item_info_popup_max_stack", 3},
    {"item_board_reward_max_stack", 999},
    {"item_board_reward_stack_warning_count"},
    {"mainboard_bubble_limit"},
    {"mainboard_init_generate_recharge_limit", 21, 22},
    {"mainboard_init_generate_recharge_cooltime"},
    {"shop_daily_deal_refresh_jewel_cost"},
    {"shop_active_level"},
    {"server_api_recall_limit"},
    {"server_board_data_save_interval_sec"},
    {"user_data_force_save_interval_sec"},
    {"connection_error_retry_interval", 5, 30},
    {"connection_error_retry_count_max"},
    {"daily_task_bonus_count"},
    {"open_questwave_inventory", 21},
    {"open_questwave_bubble", 21},
    {"open_questwave_shop", 21},
    {"open_questwave_attendance", 21},
    {"open_questwave_dailyquest", 21},
    {"open_questwave_sell", 1, 22},
    {"open_questwave_collection", 22, 22},
    {"open_questwave_review"},
    {"open_questwave_ingameItemRecharge"},
    {"outgamehint_ingameplay_level"},
    {"ingamehint_reward_questwave"},
    {"ingametimehint_tutorial_merge_hint_interval", 0.1f},
    {"ingametimehint_tutorial_merge_hint_questwave"},
    {"ingametimehint_interval", 0.1f},
    {"ingametimehint_cooker_hint_questwave"},
};

// Compares the area that the slots span with their number. On a board seven wide, slots 8, 9, 15
// and 16 span two columns and two rows, and 2 * 2 matches the four slots; without slot 16 there
// would be three. The list must not be empty, must be in ascending order, as the rows are taken
// from its first and last slot, and must hold no slot twice.
bool IsRectangle(const std::vector<int>& slots) {
    const auto [left, right] = std::ranges::minmax(slots, {}, [](int slot) { return slot % GameDefine::Board_Max_X; });
    // `minmax` compares by column but returns the slots themselves, so the column has to be worked
    // out again.
    const int width = right % GameDefine::Board_Max_X - left % GameDefine::Board_Max_X + 1;
    const int height = slots.back() / GameDefine::Board_Max_X - slots.front() / GameDefine::Board_Max_X + 1;
    return width * height == std::ssize(slots);
}

// Checks the shape of the lists first, then every slot. The order matters, as the loop over the
// slots reads the lists by position.
void CheckFirstBoard(Findings& findings) {
    const auto row = [&](const char* key) { return RowCheck(findings, Metadata::Define, key); };
    for (const char* key : {"mainboard_init_items", "mainboard_init_boxes", "mainboard_level_locked_slots"}) {
        // A list of the wrong length ends the whole check, because reading it with `at` below
        // could throw. Later faults on the board then show up only once the length is right.
        if (!row(key).SameLength("value", Metadata::Define.GetValueArr(key).size(), kSlots)) return;
    }
    for (const int slot : GameDefine::mainboard_init_dust_slots) {
        row("mainboard_init_dust_slots").Require(slot >= 0 && slot < kSlots, "value", "lists a slot outside the board");
    }
    for (const auto& [level, slots] : GameDefine::mainboard_level_locked_slots_dict) {
        // A level of zero or less passes at once, so its slots may have any shape. For the others,
        // `IsRectangle` also keeps the locked area free of holes.
        row("mainboard_level_locked_slots")
            .Require(level <= 0 || (IsRectangle(slots) && Metadata::UserLevel.infos.Contains(level)), "value",
                     fmt::format("level {} must exist and lock one rectangle", level));
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const int index = GameDefine::mainboard_init_items.at(slot);
        const bool dusty = ListContains(GameDefine::mainboard_init_dust_slots, slot);
        // Dust, a box or a level lock each count as a cover, and a slot may have more than one.
        const bool covered = dusty || GameDefine::mainboard_init_boxes.at(slot) > 0 ||
                             ListContains(GameDefine::mainboard_level_locked_slots, slot);
        // The whole board is a single value of the table, so the slot is added to the key to make
        // the finding useful.
        RowCheck items(findings, Metadata::Define, fmt::format("mainboard_init_items (slot {})", slot));
        // Index 0 is an empty slot, which is fine in the open; under a cover it goes on to the
        // item check like any other index. The row is fetched only for an item that passed, as the
        // lines below use it without a test.
        if ((index == 0 && !covered) || !items.Item("value", index)) continue;
        const auto item = Metadata::IngameItem.GetInfo(index);
        items.Require(!covered || !item->is_self_create(), "value", "a self-producer would work while it is covered");
        items.Require(!dusty || item->merged_idx != -1, "value", "dust on an item that cannot merge stays for ever");
    }
}

}  // namespace

// Reads some constants from the table by key and others from the members of `GameDefine`, so both
// must be loaded before the call.
void CheckDefine(Findings& findings) {
    // Makes a new `RowCheck` for each constant, so that every finding carries the key of the
    // constant at fault.
    const auto row = [&](const char* key) { return RowCheck(findings, Metadata::Define, key); };
    // Each constant is checked on its own, and one out of range does not stop the rest.
    for (const Range& range : kRanges) {
        const float value = Metadata::Define.GetFloat(range.key);
        row(range.key).Require(value >= range.least && value <= range.most, "value", "is missing or out of range");
    }
    for (const char* key :
         {"item_board_reward_stack_init_items", "mainboard_init_generator_prefix_idxes",
          "mainboard_fruitbasket_init_generate_prefix_items", "mainboard_drinkdispenser_init_generate_prefix_items",
          "mainboard_coffeetrolley_init_generate_prefix_items"}) {
        const std::vector<int> items = Metadata::Define.GetValueArr(key);
        row(key).Require(!items.empty(), "value", "needs two or more items");
        row(key).Items("value", items);
    }
    row("daily_task_bonus_reward_item").Item("value", GameDefine::daily_task_bonus_reward_item);
    row("market_url_scheme_google_play")
        .Require(!GameDefine::market_url_scheme_google_play.empty(), "value", "is missing");
    // The list must have exactly five values, neither fewer nor more.
    row("mainboard_init_generate_recharge_max_value")
        .SameLength("value", GameDefine::mainboard_init_generate_recharge_max_value.size(), kFixedGeneratorLevels);
    // Comes last and may return early, which costs no finding about the constants above.
    CheckFirstBoard(findings);
}

}  // namespace game::checker
