#pragma once

#include <string>
#include <vector>

#include "game/core/MonoSingleton.h"

namespace game {

class AreaObject;
class AreaQuestIcon;

/// Owns the areas of the world map. It keeps the quest mark over the spot that is to be restored next, and stages a
/// restoration: the camera's flight, the spot's change and the popups that follow.
class AreaManager : public MonoSingleton<AreaManager> {
public:
    /// The camera's size at the end of its flight.
    static constexpr float kFocusSize = 9;

    /// Gives every spot the look that the save calls for.
    void Init();
    void SetQuestMark();
    /// Shows a quest that has just been completed. Touches are blocked until the spot has changed.
    void FocusQuestAndPlay(int questIndex);
    /// Pays a star wave that was filled just before the game was last closed. Ends when its popup has closed.
    Task<> ShowMissedWaveReward();

    bool IsPlaying() const { return _isPlaying; }
    /// Holds the daily popups back until the coming restoration has been shown.
    void LockOtherAction() { _lockOtherLobbyAction = true; }
    bool LcokOtherAction() const { return _lockOtherLobbyAction; }

    /// Offers today's stamp at the level that introduces it.
    void ShowAttendanceReward();
    /// Starts the level-up tutorial when it is due, and says whether it did.
    bool CheckTutorial();
    static float GetDuration(float distance, float speed) { return distance / speed / 10; }

    Ref<AreaQuestIcon> _areaQuestIcon;

protected:
    void Awake() override;

private:
    /// Logs an error when there is none.
    Ref<AreaObject> FindArea(const std::string& category) const;
    Task<> FlyToAndPlay(Ref<AreaObject> area, int questIndex);
    void FinishRestoration();

    std::vector<Ref<AreaObject>> _areaObjects;
    bool _isPlaying = false;
    bool _lockOtherLobbyAction = false;
};

}  // namespace game
