/*
 * Turns the player's parts into JSON request bodies and turns the backend's answers back into
 * parts. An upload carries each part's name, compressed text and version, a synchronisation
 * request just names and versions. Answers are handled in two steps: ReadPart parses each entry
 * without touching the player, then Restore installs what was read. Server_SyncSaveData gives up
 * at the first unreadable entry, and KeepDeviceSave is the fallback that restores the rest.
 */
#include "game/player/ServerDataManager.h"

#include <fmt/format.h>
#include <algorithm>

#include "game/core/Debug.h"
#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"
#include "game/player/save/SaveCodec.h"
#include "game/player/save/SaveFormatError.h"
#include "game/player/save/SavedName.h"
#include "platform/storage/DeviceStore.h"

namespace game {

namespace {

// A part of the account that has been read but not yet applied; calling install puts it in place.
struct RestoredPart {
    ServerSaveType type;
    int version;
    StoredPart::Installer install;
};

/// Throws SaveFormatError when the entry cannot be read, or comes without a version that can be.
RestoredPart ReadPart(const InfoManager& player, const SaveDataModel& entry) {
    if (entry.version < 0) throw SaveFormatError("the account's version of it is damaged");
    const auto type = FromSavedName<ServerSaveType>(entry.key);
    return {type, entry.version, player.GetPart(type)->ParseData(SaveCodec::DeCompression(entry.value))};
}

/// Installs the parts with their versions, and allows uploads from then on.
void Restore(InfoManager& player, std::vector<RestoredPart> parts) {
    // The player's record goes first: what a chest holds depends on the items found.
    std::ranges::stable_sort(parts, {}, &RestoredPart::type);
    // Should a type occur twice, the stable sort keeps the answer's order and the later entry
    // wins. Each part is installed before it is saved, so that the stored text is the restored
    // one, and its version follows.
    for (const RestoredPart& part : parts) {
        part.install();
        player.GetPart(part.type)->SaveLocalData();
        player.DataVersion->UpdateDataVersion(part.type, part.version);
    }
    // Waits for the whole loop, so that it works on the restored parts and not on the device's
    // earlier ones.
    player.Inventory->CheckInventorySlot_byLevel();
    // Reached with an empty list too: an answer without parts leaves the device's state as it is
    // and still opens uploads.
    player.SetSaveSynced();
}

template <class Entry>
std::string RequestBody(const std::vector<Entry>& datas) {
    return R"({"datas":)" + RecordToJson(datas) + "}";
}

// The caller chooses through textOf where the texts come from. The versions come from DataVersion
// in memory either way.
template <class TextOf>
std::string UploadBody(const InfoManager& player, const std::vector<ServerSaveType>& parts, const TextOf& textOf) {
    std::vector<SaveDataModel> datas;
    for (const ServerSaveType type : parts) {
        datas.push_back(
            {EnumName(type), SaveCodec::Compression(textOf(type)), player.DataVersion->GetDateVersion(type)});
    }
    return RequestBody(datas);
}

/// The minimum date for anything but "yyyy-MM-dd HH:mm:ss".
DateTime ParseRequestTime(const std::string& text) {
    constexpr std::string_view kPattern = "yyyy-MM-dd HH:mm:ss";
    // Checks only the shape: 19 characters with the first space at index 10. A text with a "T" in
    // place of the space has the right length but no space, so it gives the minimum date. Wrong
    // digits are left to Parse, whose failure ends the same way.
    if (text.size() != kPattern.size() || text.find(' ') != kPattern.find(' ')) return DateTime::MinValue();
    return DateTime::Parse(text).value_or(DateTime::MinValue());
}

}  // namespace

std::string ServerDataManager::BuildUploadBody(const std::vector<ServerSaveType>& parts) const {
    return UploadBody(m_player, parts, [this](ServerSaveType type) { return m_player.GetSaveData(type); });
}

std::string ServerDataManager::BuildStoredUploadBody(const std::vector<ServerSaveType>& parts) const {
    const platform::DeviceStore& store = platform::DeviceStore::Current();
    return UploadBody(m_player, parts, [&](ServerSaveType type) {
        const auto part = m_player.GetPart(type);
        const std::optional<std::string> stored = part ? store.Find(part->Key()) : std::nullopt;
        // A stored text is sent even when it is empty; only a missing key falls back to the
        // present state.
        return stored ? *stored : m_player.GetSaveData(type);
    });
}

std::string ServerDataManager::BuildSyncBody(const std::vector<ServerSaveType>& parts) const {
    std::vector<SaveDataVersionInfo> datas;
    for (const ServerSaveType type : parts)
        datas.push_back({EnumName(type), m_player.DataVersion->GetDateVersion(type)});
    return RequestBody(datas);
}

bool ServerDataManager::Server_SyncSaveData(const std::vector<SaveDataModel>& datas) {
    std::vector<RestoredPart> restored;
    for (const SaveDataModel& entry : datas) {
        try {
            restored.push_back(ReadPart(m_player, entry));
        } catch (const SaveFormatError& error) {
            Debug::LogError(fmt::format("The account's part {:.40} cannot be read, so nothing is restored: {}",
                                        entry.key, error.what()));
            // No installer has run yet at this point, so the parts read before this entry are
            // simply dropped.
            return false;
        }
    }
    Restore(m_player, std::move(restored));
    return true;
}

std::vector<ServerSaveType> ServerDataManager::KeepDeviceSave(const std::vector<SaveDataModel>& datas) {
    std::vector<RestoredPart> restored;
    std::vector<ServerSaveType> replaced;
    for (const SaveDataModel& entry : datas) {
        const auto type = std::ranges::find(m_player.ServerSaveTypeAllList, entry.key, EnumName<ServerSaveType>);
        // A part that this version does not know is nothing that an upload could replace.
        if (type == m_player.ServerSaveTypeAllList.end()) continue;
        // A copy that can be read is the account's progress, maybe from another device, and must not be lost.
        try {
            restored.push_back(ReadPart(m_player, entry));
        } catch (const SaveFormatError&) {
            // Keeps the text as it was received, still packed, before the versions are changed.
            platform::DeviceStore::Current().SetString(
                m_player.GetPart(*type)->Key() + PlayerPrefsKey::ReplacedAccountCopySuffix, entry.value);
            // The version never falls. With 7 on the account and 5 on the device it becomes 7;
            // with a damaged -1 on the account it stays 5.
            const int version = std::max(entry.version, m_player.DataVersion->GetDateVersion(*type));
            m_player.DataVersion->UpdateDataVersion(*type, version);
            replaced.push_back(*type);
        }
    }
    // Opens uploads even if no entry could be read; the returned types tell the caller which
    // copies on the account are still to be replaced.
    Restore(m_player, std::move(restored));
    return replaced;
}

void ServerDataManager::UpdateLocalAccountData(const UserAccountModel& account) {
    // Replaces the whole record, so nothing from an earlier account is left in it.
    m_player.Account->ApplyData(MakeShared<UserData_AccountInfo>(UserData_AccountInfo{
        .ShareUID = account.share_uid,
        .UserName = account.name,
        .NameChangeCount = account.name_change_count,
        .Pitcture = account.picture,
        .PictureFrame = account.picture_frame,
        .LastRequestTime = ParseRequestTime(account.last_request_time),
    }));
}

}  // namespace game
