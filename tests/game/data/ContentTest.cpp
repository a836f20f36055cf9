/*
 * Runs the content checker over the game's real tables, texts and sprites, which must give no
 * findings, and then over deliberately broken copies, which must give the expected ones. Broken
 * tables come from a loader that passes real rows through and alters one table on the way, or from
 * LoadWith with a single cell edit. After each load the checker runs over whatever Metadata then
 * holds.
 */
#include "engine/text/Localization.h"
#include "game/core/assets/SpriteManager.h"
#include "tests/game/data/TableTest.h"
#include "tools/checker/ContentChecker.h"

namespace game {
namespace {

using namespace testing;

using ContentTest = TableTest;

// Joined into one text so that a failed comparison with "" prints every finding at once.
std::string Lines(const checker::Findings& findings) {
    std::string lines;
    for (const std::string& finding : findings) lines += finding + '\n';
    return lines;
}

TEST_F(ContentTest, KeepsTheRulesOfTheGame) {
    EXPECT_EQ(Lines(checker::CheckRules()), "");
}

TEST_F(ContentTest, EveryTextExists) {
    EXPECT_EQ(Lines(checker::CheckTexts([](const std::string& key) { return Localization::Has(key); })), "");
}

TEST_F(ContentTest, EverySpriteCanBeFetchedByName) {
    SpriteManager::CreateInstance();
    const auto sprites = SpriteManager::Instance();
    const Task<> errorSprite = sprites->LoadErrorSprite();
    const Task<> index = sprites->LoadSpritePaths();
    // Lets both loads finish first; until then there is neither an error sprite nor an index to
    // look names up in.
    RunFor(1);
    // Unknown names come back as the error sprite, so this answer serves as the mark of a missing
    // one.
    const Sprite missing = sprites->GetSprite("");
    EXPECT_EQ(
        Lines(checker::CheckSprites([&](const std::string& name) { return sprites->GetSprite(name) != missing; })), "");
}

/// The README's recipe for one more drink: a copy of the top of the chain, one level up. Unless `linked`, the old top
/// is left merging into nothing. Answers the new item's index.
bool IsTopDrink(const TableRow& row) {
    // A merged_idx of -1 means that the item merges into nothing, which makes it the top of its
    // chain.
    return row.at("category") == "DRINK" && row.at("merged_idx") == "-1";
}

int LoadWithOneMoreDrink(bool linked) {
    const TableRows real = RealRows("IngameItem");
    // The index is read before loading, since the new item takes the next number and the caller
    // needs it afterwards. That number must be free in the real table.
    const int top = std::stoi(std::ranges::find_if(*real, IsTopDrink)->at("idx"));
    Metadata::LoadNow([&](const std::string& table) {
        TableRows rows = RealRows(table);
        if (table != "IngameItem") return rows;
        const auto old = std::ranges::find_if(*rows, IsTopDrink);
        // Copied before the old top is linked, so the new drink keeps -1 in merged_idx and becomes
        // the top itself.
        TableRow drink = *old;
        drink["idx"] = std::to_string(top + 1);
        drink["level"] = std::to_string(std::stoi(old->at("level")) + 1);
        drink["splited_idx"] = old->at("idx");
        // Has to come before the insert, which may move the rows and leave `old` dangling.
        if (linked) old->at("merged_idx") = drink["idx"];
        rows->insert(old + 1, drink);
        return rows;
    });
    GameDefine::SetDefineTableData();
    return top + 1;
}

TEST_F(ContentTest, AnItemThatNothingMakesIsRefused) {
    const auto finding = [](int item) { return fmt::format("IngameItem, row {}, column idx: nothing makes it", item); };
    // The same extra row is loaded twice and only the link differs, so the finding can't come from
    // anything else in the row.
    const int unlinked = LoadWithOneMoreDrink(false);
    EXPECT_THAT(checker::CheckRules(), Contains(HasSubstr(finding(unlinked))));
    const int linked = LoadWithOneMoreDrink(true);
    EXPECT_THAT(checker::CheckRules(), Not(Contains(HasSubstr(finding(linked)))));
}

TEST_F(ContentTest, AChainThatNothingStartsIsRefusedWhole) {
    const TableRows real = RealRows("IngameItem");
    // The new pair takes the two numbers after the current top.
    const int first = std::stoi(std::ranges::find_if(*real, IsTopDrink)->at("idx")) + 1, second = first + 1;
    Metadata::LoadNow([&](const std::string& table) {
        TableRows rows = RealRows(table);
        if (table != "IngameItem") return rows;
        const auto top = std::ranges::find_if(*rows, IsTopDrink);
        TableRow low = *top, high = *top;
        low["idx"] = std::to_string(first);
        // The two items point at each other, low merging into high and high splitting into low,
        // but nothing outside the pair leads to low. High does have a maker, so a check that only
        // looked for one would let it through; the checker has to follow chains from a real
        // source.
        low["merged_idx"] = high["idx"] = std::to_string(second);
        high["splited_idx"] = low["idx"];
        rows->insert(top + 1, {low, high});
        return rows;
    });
    GameDefine::SetDefineTableData();
    for (const int item : {first, second}) {
        EXPECT_THAT(checker::CheckRules(),
                    Contains(HasSubstr(fmt::format("IngameItem, row {}, column idx: nothing makes it", item))));
    }
}

TEST_F(ContentTest, TheCheckerFindsTraps) {
    // Each edit names a table, a row, a column and the new value; the UserLevel ones add "level",
    // the column their row is found by. The finding may name another place than the edit: changing
    // the cooker category of item 20002 shows up at its recipe in IngameItemCooker, and a reward
    // changed in wave 24 as an order that can't be made by wave 25.
    const std::pair<CellEdit, const char*> traps[] = {
        {{"IngameItem", "101002", "merged_idx", "7"}, "IngameItem, row 101002, column merged_idx"},
        {{"IngameItem", "100004", "recharge_idx", "100005"}, "row 100004, column recharge_idx"},
        {{"IngameItem", "10004", "sell_gold_price", "0"}, "row 10004, column sell_gold_price"},
        {{"IngameItem", "20002", "source_cooker_category", "PAN"}, "IngameItemCooker, row 10004/20002"},
        {{"IngameItemRecharge", "100004", "created_item_weight", "0"}, "column created_item_weight"},
        {{"IngameItemChest", "1011", "created_item_weight", "1"}, "row 1011, column created_item_weight"},
        {{"IngameQuest", "30", "need_item", "22006"}, "IngameQuest, row 30"},
        {{"IngameQuestWave", "24", "reward_items", "130003"}, "cannot be made by wave 25"},
        {{"IngameQuestWave", "8", "reward_items", "21"}, "IngameQuestWave, row 8, column reward_items"},
        {{"IngameQuestWave", "6", "reward_items", "2001"}, "row 6, column reward_items: 2001 brings gold"},
        {{"UserLevel", "4", "free_reward_items", "1031_1", "level"}, "row 4, column free_reward_items"},
        {{"OutGameQuest", "3", "need_count", "30"}, "exactly with order 8"},
        {{"OutGameQuest", "24", "need_count", "99999"}, "OutGameQuest, row 24, column need_count"},
        {{"UserLevel", "25", "need_exp", "1", "level"}, "UserLevel, row 25, column need_exp"},
        {{"Define", "start_energy", "value", "10"}, "the energy does not last"},
        {{"Define", "open_questwave_shop", "value", ""}, "row open_questwave_shop"},
        {{"Define", "mainboard_init_dust_slots", "value", "32;39"}, "(slot 53)"},
        {{"FortuneCookie", "1", "reward_type", "Gold"}, "FortuneCookie, row 1, column reward_type"},
        {{"Cutscene", "1", "next_order", "999"}, "Cutscene, row 1, column next_order"},
    };
    for (const auto& [edit, finding] : traps) {
        LoadWith(edit);
        // One edit may cause further findings, so only the expected one is looked for.
        EXPECT_THAT(checker::CheckRules(), Contains(HasSubstr(finding)));
    }
}

}  // namespace
}  // namespace game
