/*
 * Collects mistakes in the loaded tables as lines of text. `CheckRules` runs the groups of rules
 * in two stages, the second only when the first found nothing. `CheckTexts` and `CheckSprites`
 * instead walk through columns of names and ask the caller's function whether each name exists.
 * Both do so through a `NameCheck`, which gathers the findings of its cells until the function
 * returns them, so one missing name does not hide the next.
 */
#include "tools/checker/ContentChecker.h"

#include "tools/checker/Rules.h"

namespace game::checker {
namespace {

/// Checks columns whose cells name a text or a sprite.
class NameCheck {
public:
    explicit NameCheck(const NameExists& exists) : m_exists(exists) {}

    // The field is a pointer to the member that holds the cell, and the column name serves only
    // the message. Nothing ties the two together, so they must be changed as a pair.
    template <class Table, class Field>
    void Column(const Table& table, std::string_view column, Field field) {
        for (const auto& [key, row] : table.infos) Cell(table, key, column, row.*field);
    }
    // For columns that may be left without a name. In `Column`, a cell holding `kNoText` is looked
    // up like any other.
    template <class Table, class Field>
    void OptionalColumn(const Table& table, std::string_view column, Field field) {
        for (const auto& [key, row] : table.infos) {
            if (row.*field != kNoText) Cell(table, key, column, row.*field);
        }
    }
    void Cell(const BaseInfo& table, int key, std::string_view column, const std::string& name) {
        RowCheck(findings, table, key).Require(m_exists(name), column, "nothing is named " + name);
    }

    Findings findings;

private:
    // Only a reference, so the function must outlive the check. Here it is a parameter of the
    // caller, which does.
    const NameExists& m_exists;
};

}  // namespace

Findings CheckRules() {
    Findings findings;
    CheckItems(findings);
    CheckSources(findings);
    CheckProgress(findings);
    CheckRewards(findings);
    CheckStory(findings);
    CheckDefine(findings);
    // The last two checks wait for clean tables, as the walk for dead ends follows keys from table
    // to table and uses the rows it gets untested. One finding above therefore hides whatever
    // these two would report.
    if (!findings.empty()) return findings;

    CheckTutorial(findings);
    CheckNoDeadEnd(findings);
    return findings;
}

Findings CheckTexts(const NameExists& textExists) {
    NameCheck check(textExists);
    check.Column(Metadata::IngameItem, "name_key", &ItemInfo::name_key);
    check.Column(Metadata::IngameItem, "desc_key", &ItemInfo::desc_key);
    check.Column(Metadata::OutGameQuest, "name_key", &OutGameQuestInfo::Info::name_key);
    check.Column(Metadata::OutGameQuest, "footer", &OutGameQuestInfo::Info::footer);
    check.Column(Metadata::World, "name_key", &WorldInfo::Info::name_key);
    check.Column(Metadata::Character, "name", &CharacterInfo::Info::name);
    check.Column(Metadata::ShopIAP, "product_name", &ShopIAPInfo::Info::product_name);
    check.Column(Metadata::ShopIAP, "title", &ShopIAPInfo::Info::title);
    check.OptionalColumn(Metadata::ShopIAP, "tag", &ShopIAPInfo::Info::tag);
    check.Column(Metadata::DailyQuest, "mission_desc", &DailyQuestInfo::Info::mission_desc);
    check.Column(Metadata::FortuneCookie, "message", &FortuneCookieInfo::Info::message);
    for (const auto& [key, step] : Metadata::CutScene.infos) {
        // An article's key is only a prefix: "news_" would need the texts "news_title" and
        // "news_contents", while `CheckSprites` looks for "news_image". The bare key is not looked
        // up.
        if (step.type == CutSceneType::Article) {
            check.Cell(Metadata::CutScene, key, "dialog_key", step.dialog_key + "title");
            check.Cell(Metadata::CutScene, key, "dialog_key", step.dialog_key + "contents");
        } else if (step.dialog_key != kNoText) {
            check.Cell(Metadata::CutScene, key, "dialog_key", step.dialog_key);
        }
    }
    // One status can hold several errors, and a finding names only the status, so two faulty
    // errors under it give lines with the same key.
    for (const auto& [status, errors] : Metadata::ServerErrorCode.infos) {
        for (const auto& error : errors) {
            // An error without a popup shows neither text, so its cells may hold anything.
            if (error.popup_type == ServerErrorPopupType::None) continue;
            check.Cell(Metadata::ServerErrorCode, status, "popup_desc", error.popup_desc);
            check.Cell(Metadata::ServerErrorCode, status, "ok_button_text", error.ok_button_text);
        }
    }
    return check.findings;
}

Findings CheckSprites(const NameExists& spriteExists) {
    NameCheck check(spriteExists);
    check.Column(Metadata::IngameItem, "image", &ItemInfo::image);
    check.Column(Metadata::OutGameQuest, "sprite_key", &OutGameQuestInfo::Info::sprite_key);
    check.OptionalColumn(Metadata::ShopIAP, "banner_bg", &ShopIAPInfo::Info::banner_bg);
    for (const auto& [key, step] : Metadata::CutScene.infos) {
        // Other kinds of step have no picture looked up by their key.
        if (step.type == CutSceneType::Article)
            check.Cell(Metadata::CutScene, key, "dialog_key", step.dialog_key + "image");
    }
    return check.findings;
}

}  // namespace game::checker
