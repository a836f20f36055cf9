/*
 * Turns two arrows and runs a gauge for as long as a cook's completion time lies ahead. Init looks
 * up the cooker record by the slot's UID and finds just the nodes that the given progress needs.
 * IsRunning guards both Update and the focus handler, so they do not reach for nodes that Init
 * skipped.
 */
#include "game/board_panels/overlays/ItemSlot_CookDescriptions.h"

#include "game/board_panels/PanelSupport.h"
#include "game/core/Helper.h"
#include "game/ui/gauges/ProgressBar.h"

namespace game {
namespace {

constexpr float kArrowDegreesPerSecond = -500;

}  // namespace

void ItemSlot_CookDescriptions::Init(CookProgress eCookProgress, Shared<SlotDataItem> pSlotData) {
    m_pSlotData = std::move(pSlotData);
    m_pCookerData = panels::Player().Cooker->GetCookerItemByUID(m_pSlotData->UID);
    m_eCurrentCookProgress = eCookProgress;
    // This depends on the order of the CookProgress values: those after Complete have no arrow to
    // find.
    if (eCookProgress > CookProgress::Complete) return;
    m_pArrow = Helper::FindChildGameObject(GetNode(), "Arrow");
    if (eCookProgress != CookProgress::Cooking) return;

    m_pArrowBG = Helper::FindChildGameObject(GetNode(), "ArrowBG");
    m_pProgressBar = Helper::FindChildGameObject(GetNode(), "ProgressBar");
    ProgressBar& bar = *m_pProgressBar->GetComponent<ProgressBar>();
    bar.Init();
    if (m_pCookerData) panels::RunCookGauge(bar, *m_pCookerData);
}

bool ItemSlot_CookDescriptions::IsRunning() const {
    return m_pCookerData && m_eCurrentCookProgress == CookProgress::Cooking &&
           DateTime::Now().Ticks() < m_pCookerData->CookerCompleteTimeTick;
}

void ItemSlot_CookDescriptions::Update() {
    if (!IsRunning()) return;
    const float turn = kArrowDegreesPerSecond * static_cast<float>(Time::DeltaTime());
    // At 60 frames a second one step is about -8.3 degrees, a full turn in 0.72 seconds. The fmod
    // keeps the angle from growing without limit.
    for (const Ref<Node>& arrow : {m_pArrow, m_pArrowBG})
        arrow->SetLocalRotation(std::fmod(arrow->LocalRotation() + turn, 360.0f));
}

void ItemSlot_CookDescriptions::OnApplicationFocus(bool hasFocus) {
    // The completion time is clock time and goes on while the application is in the background, so
    // the gauge is run again from the record.
    if (hasFocus && IsRunning()) panels::RunCookGauge(*m_pProgressBar->GetComponent<ProgressBar>(), *m_pCookerData);
}

}  // namespace game
