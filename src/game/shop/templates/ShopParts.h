// The pieces that the shop's template files share.
#pragma once

#include <string>

#include "game/ui/kit/Kit.h"

namespace game {

class CyclePackagePanel;
class PackageItem;
class ShopManage;
class ShopPackagePanel;
class StarterPackagePanel;
class UI_State_Color;

namespace shop_parts {

inline constexpr const char* kPackageCardTemplate = "PackageItem";
inline constexpr Vec2 kPackageCardSize{940, 480};
/// Of a section's contents.
inline constexpr float kSectionInnerWidth = 948;

struct SectionOptions {
    std::string titleKey;
    /// The line below the title.
    std::string noteKey;
    std::string emblem;
    kit::Tone tone = kit::Tone::Berry;
    float bodyHeight = 0;
};

struct SectionParts {
    Node& node;
    Text& title;
    Node& body;
};

/// A framed section of the shop's list, with its title on a ribbon.
SectionParts AddSection(Node& list, std::string name, const SectionOptions& options);
/// In the section's heading.
Text& AddSectionTimer(Node& section);

struct StockParts {
    Text& caption;
    Text& count;
    UI_State_Color& color;
};

/// "Left: 3". The number turns red in the Disable state.
StockParts AddStock(Node& parent, kit::Box box);
/// Gives a text its present colour in the Normal state and a warning red in the Disable state.
UI_State_Color& AddWarningColor(Text& text);
/// A tilted badge, such as "Best value". Answers the label, whose parent is the badge.
Text& AddBadge(Node& parent, kit::Box box);

/// Makes the node a package card of kPackageCardSize.
PackageItem& MakePackageCard(Node& card, const std::string& banner);
ShopPackagePanel& AddPackageCarousel(Node& list);
StarterPackagePanel& AddStarterSection(Node& list);
CyclePackagePanel& AddCycleSection(Node& list);

/// Makes the node the shop screen, hidden.
ShopManage& MakeShopScreen(Node& root);

}  // namespace shop_parts
}  // namespace game
