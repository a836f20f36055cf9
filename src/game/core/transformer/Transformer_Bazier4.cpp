/*
 * Moves a point along a chain of cubic curves in which each segment's last key frame is the next
 * one's first. Update_Inner passes the key frames, OneEventDone notes where the current segment
 * starts, and Update computes the point from there.
 */
#include "game/core/transformer/Transformer_Bazier4.h"

namespace game {

Transformer_Bazier4::Transformer_Bazier4(Vec3 start, std::any parameter)
    : Transformer(eTransformerEventType::eTransformerEventType_Bazier4,
                  MakeShared<TransformerEvent_Vector3>(0.0, start, std::move(parameter))) {}

void Transformer_Bazier4::Update(double deltaTime) {
    if (!Update_Inner(deltaTime)) return;
    const TransformerEvent_Vector3& first = Point(m_nSegmentStart);
    // Key frames too few to complete a segment draw no curve; the point waits at the segment's
    // start until completion.
    if (m_nSegmentStart + kEventsPerSegment >= std::ssize(m_EventList)) {
        m_CurScalar3 = first.m_Vector3;
        return;
    }
    // Only the outer two times set the progress; those of the middle points decide just when they
    // are passed.
    const TransformerEvent_Vector3& fourth = Point(m_nSegmentStart + kEventsPerSegment);
    m_CurScalar3 = CalcuBazier4(first.m_Vector3, Point(m_nSegmentStart + 1).m_Vector3,
                                Point(m_nSegmentStart + 2).m_Vector3, fourth.m_Vector3, first.Time, fourth.Time);
}

void Transformer_Bazier4::PreStop() {
    m_CurScalar3 = Point(0).m_Vector3;
}

void Transformer_Bazier4::OneEventDone() {
    // Index 0 counts as well, so a replay returns to the first segment as it passes the start key
    // frame.
    if (m_nEventIndex % kEventsPerSegment == 0) m_nSegmentStart = m_nEventIndex;
}

void Transformer_Bazier4::ComplteEventDone() {
    m_CurScalar3 = Point(m_nEventIndex).m_Vector3;
}

const TransformerEvent_Vector3& Transformer_Bazier4::Point(int index) const {
    return As<TransformerEvent_Vector3>(m_EventList.at(index));
}

}  // namespace game
