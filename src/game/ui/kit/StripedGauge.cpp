/*
 * Builds a Gauge, lays a tiled stripe over its fill inside two nested masks, and assigns the parts
 * to a ProgressBar on the gauge's node. The same node holds the states that swap the fill's sprite
 * between the normal and the complete tone.
 */
#include "game/ui/kit/StripedGauge.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/states/UI_State_Group.h"

namespace game::kit {

StripedGaugeParts StripedGauge(Node& parent, std::string name, Box box, Tone tone, Tone completeTone) {
    const GaugeParts gauge = Gauge(parent, std::move(name), box, tone);
    Node& fill = gauge.fill.GetNode();
    gauge.node.Add<UI_State_Group>().Sprites(fill, {{eStateList::Normal, TonedSprite("kit_fill", tone)},
                                                    {eStateList::Complete, TonedSprite("kit_fill", completeTone)}});

    // Masks are square, so one keeps the stripe off the fill's round ends and another follows the amount.
    const float end = fill.Size().y / 4;
    // A fill 40 high loses 10 at each end.
    Node& straight = Group(fill, "Straight", Fill(end, 0, end, 0));
    straight.Add<RectMask>();
    // The negative insets undo those of the outer mask, so the window measures its width against
    // the whole fill. The left pivot keeps its left edge in place when the width changes.
    Node& window = Group(straight, "Track", Fill(-end, 0, -end, 0)).AddChild("Window").SetPivot(Anchor::Left).Stretch();
    window.Add<RectMask>();
    Image& stripe = Picture(window, "Stripe", "kit_stripe", {.anchor = Anchor::Left}).SetType(Image::Type::Tiled);

    ProgressBar& bar = gauge.node.Add<ProgressBar>();
    bar.m_pBG = gauge.node;
    bar.m_pFillImage = fill;
    bar.m_pStripe = stripe;
    bar.m_pStripeWindow = window;
    bar.SetMaskImageSize(0);
    return {gauge.node, bar, gauge.label};
}

}  // namespace game::kit
