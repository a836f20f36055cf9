/*
 * Remembers the last merged item, its level and the current step, and sets the next step by
 * comparing a new merge with them.
 */
#include "game/board/rules/MergeSoundStreak.h"

#include "game/data/Metadata.h"

namespace game {

int MergeSoundStreak::Advance(int itemIndex) {
    const auto item = Metadata::IngameItem.GetInfo(itemIndex);
    if (!item) return m_nCurrentMergeSoundLevel;
    const auto last = Metadata::IngameItem.GetInfo(m_nCurrentMergeItemIndex);
    // After a restart, merges of levels 1, 2, 2 and 3 in one category play steps 1, 2, 2 and 3. A
    // lower level or another category goes back to 1.
    if (!last || last->category != item->category || item->level < m_nCurrentMergeItemLevel) {
        m_nCurrentMergeSoundLevel = 1;
    } else if (item->level > m_nCurrentMergeItemLevel) {
        m_nCurrentMergeSoundLevel = std::min(m_nCurrentMergeSoundLevel + 1, kHighestStep);
    }
    m_nCurrentMergeItemIndex = itemIndex;
    m_nCurrentMergeItemLevel = item->level;
    return m_nCurrentMergeSoundLevel;
}

}  // namespace game
