/*
 * Moves a part's record between memory and the device store, and asks for its upload. Loading goes
 * through ApplyData to the subclass's ParseData, which returns an installer that puts the record
 * in place. A text that could not be read, or had to be mended, is copied under the part's key
 * plus a suffix.
 */
#include "game/player/parts/StoredPart.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/core/Debug.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/SaveFormatError.h"
#include "platform/storage/DeviceStore.h"

namespace game {

using platform::DeviceStore;

StoredPart::StoredPart(InfoManager& player, std::string key, Flush flush, std::vector<ServerSaveType> uploads)
    : m_player(player), m_key(std::move(key)), m_flush(flush), m_uploads(std::move(uploads)) {}

void StoredPart::ApplyData(const std::string& data) {
    // ParseData has finished before its installer runs, so a parse that throws leaves the old
    // record in place.
    if (!data.empty()) ParseData(data)();
}

void StoredPart::SaveLocalData() {
    DeviceStore::Current().SetString(m_key, GetDataString());
    if (m_flush == Flush::AtOnce) DeviceStore::Current().EndBackOff();
}

bool StoredPart::LoadLocalData() {
    const std::string text = DeviceStore::Current().GetString(m_key);
    try {
        ApplyData(text);
        // ApplyData accepts an empty text without doing anything, so this check sends a missing
        // save on to CreateData.
        if (!text.empty()) return true;
    } catch (const SaveFormatError& error) {
        Debug::LogError(fmt::format("The saved part {} cannot be read and is set aside: {}", m_key, error.what()));
        // The next save writes over the part's own key, so the unread text is copied to another
        // one first.
        DeviceStore::Current().SetString(m_key + PlayerPrefsKey::UnreadableSuffix, text);
    }
    CreateData();
    return false;
}

void StoredPart::SaveData(bool isForce) {
    SaveLocalData();
    Upload(isForce);
}

bool StoredPart::IsStored() const {
    return !DeviceStore::Current().GetString(m_key).empty();
}

void StoredPart::Upload(bool /*isForce*/) {
    if (!m_uploads.empty()) m_player.Upload(m_uploads);
}

StoredPart::Installer StoredPart::Mended(Installer install, const std::string& data, Mends mends) {
    if (mends.empty()) return install;
    return [this, install = std::move(install), data, mends = std::move(mends)] {
        // The mended record must be in place before SaveLocalData below, which writes whatever
        // record the part holds at that moment.
        install();
        Debug::LogError(
            fmt::format("The saved part {} held what the tables cannot and is mended, its text set aside: {}", m_key,
                        fmt::join(mends, ", ")));
        DeviceStore::Current().SetString(m_key + PlayerPrefsKey::MendedSuffix, data);
        SaveLocalData();
    };
}

BoardListener& StoredPart::BoardView() const {
    return *m_player.Views().Board;
}
PanelListener& StoredPart::Panels() const {
    return *m_player.Views().Panels;
}
HudListener& StoredPart::Hud() const {
    return *m_player.Views().Hud;
}
ShopListener& StoredPart::ShopView() const {
    return *m_player.Views().Shop;
}
OnlineListener& StoredPart::Online() const {
    return *m_player.Listeners.Online;
}

}  // namespace game
