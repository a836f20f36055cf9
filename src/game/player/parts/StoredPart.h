#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/player/enums/ServerSaveType.h"
#include "game/player/parts/IBaseUserData.h"

namespace game {

class BoardListener;
class HudListener;
class InfoManager;
class OnlineListener;
class PanelListener;
class ShopListener;

/// What all stored parts share: their place in the device store, their upload, and the way to the other parts and
/// to the listeners. A part always has a record.
class StoredPart : public IBaseUserData {
public:
    /// Puts an already parsed record in place.
    using Installer = std::function<void()>;
    /// What a load changed in a record so that the tables can hold it, a line each.
    using Mends = std::vector<std::string>;

    StoredPart(const StoredPart&) = delete;
    StoredPart& operator=(const StoredPart&) = delete;

    void ApplyData(const std::string& data) final;
    void SaveLocalData() final;
    bool LoadLocalData() final;

    /// Saves on the device, then uploads. Only the board reads the flag: it uploads only when forced.
    void SaveData(bool isForce = false);
    /// The first half of ApplyData, so that several parts can be replaced together or not at all.
    virtual Installer ParseData(const std::string& data) = 0;
    bool IsStored() const;
    /// Where the part lies in the device store.
    const std::string& Key() const { return m_key; }

protected:
    enum class Flush { Later, AtOnce };

    /// `uploads` names the parts that SaveData sends.
    StoredPart(InfoManager& player, std::string key, Flush flush, std::vector<ServerSaveType> uploads);

    virtual void Upload(bool isForce);
    /// The installer of a record that a load had to mend: it also logs the mends once, keeps the text as it was
    /// beside the part, and saves the mended part, so that the next start finds nothing to mend.
    Installer Mended(Installer install, const std::string& data, Mends mends);

    InfoManager& Player() const { return m_player; }
    BoardListener& BoardView() const;
    PanelListener& Panels() const;
    HudListener& Hud() const;
    ShopListener& ShopView() const;
    OnlineListener& Online() const;

private:
    InfoManager& m_player;
    std::string m_key;
    Flush m_flush;
    std::vector<ServerSaveType> m_uploads;
};

/// Brings `value` into [least, most], and notes the change.
template <class T>
void MendInto(StoredPart::Mends& mends, std::string_view name, T& value, T least, T most) {
    const T mended = std::clamp(value, least, most);
    if (mended == value) return;
    mends.push_back(fmt::format("{} {} is now {}", name, value, mended));
    value = mended;
}

}  // namespace game
