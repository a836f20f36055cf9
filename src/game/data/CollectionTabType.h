#pragma once

namespace game {

/// The tabs of the collection book.
enum class CollectionTabType : int { SourceItems = 1, CookTool = 2, CookResult = 3, Currency = 4, Special = 5 };

}  // namespace game
