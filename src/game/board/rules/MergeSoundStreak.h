#pragma once

namespace game {

/// The note of the merge sound, which climbs while the player merges up one chain.
class MergeSoundStreak {
public:
    static constexpr int kHighestStep = 9;

    /// Notes a merge of two such items and answers the step to play, from 1 up.
    int Advance(int itemIndex);

private:
    int m_nCurrentMergeItemIndex = 0;
    int m_nCurrentMergeItemLevel = 0;
    int m_nCurrentMergeSoundLevel = 1;
};

}  // namespace game
