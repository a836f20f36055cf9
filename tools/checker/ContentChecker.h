#pragma once

#include <functional>
#include <string>
#include <vector>

/// Checks the loaded tables (Metadata and GameDefine) for mistakes that load cleanly and then trap the player.
/// Every finding is one line that names the table, the row's key and the column.
namespace game::checker {

using Findings = std::vector<std::string>;
using NameExists = std::function<bool(const std::string& name)>;

/// References between tables, the shapes that the code relies on, the tutorial's road and the absence of dead ends.
Findings CheckRules();
Findings CheckTexts(const NameExists& textExists);
Findings CheckSprites(const NameExists& spriteExists);

}  // namespace game::checker
