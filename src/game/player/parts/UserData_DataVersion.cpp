/*
 * Keeps a table from uploaded part to version number and raises a number when its part changes.
 * The raising methods share Raise, which does not save, so that a caller can raise several
 * versions and write the table once.
 */
#include "game/player/parts/UserData_DataVersion.h"

#include "game/core/Lookup.h"
#include "game/player/Arithmetic.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"
#include "platform/storage/DeviceStore.h"

namespace game {

UserData_DataVersion::UserData_DataVersion(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_DateVersion, Flush::Later, {}) {}

std::string UserData_DataVersion::GetDataString() const {
    return RecordToJson(dataVersionDataItem);
}

void UserData_DataVersion::CreateData() {
    dataVersionDataItem.Clear();
}

StoredPart::Installer UserData_DataVersion::ParseData(const std::string& data) {
    return [this, table = RecordFromJson<VersionTable>(data)] { ApplyData(table); };
}

void UserData_DataVersion::ApplyData(VersionTable data) {
    dataVersionDataItem = std::move(data);
}

int UserData_DataVersion::GetDateVersion(ServerSaveType eType) const {
    return ValueOr(dataVersionDataItem, eType, -1);
}

void UserData_DataVersion::UpdateDataVersion(ServerSaveType eType) {
    Raise(eType);
    SaveLocalData();
}

void UserData_DataVersion::UpdateDataVersion(const std::vector<ServerSaveType>& types) {
    // One save covers the whole list. The store's back-off is ended after it, when the new
    // versions have already been handed over.
    for (const ServerSaveType type : types) Raise(type);
    SaveLocalData();
    platform::DeviceStore::Current().EndBackOff();
}

void UserData_DataVersion::UpdateDataVersion(ServerSaveType eType, int nVersion) {
    dataVersionDataItem.Set(eType, nVersion);
    SaveLocalData();
}

void UserData_DataVersion::AddNewDataVersion(ServerSaveType saveType) {
    // An existing version stays as it is, and a new one is not saved here.
    if (!dataVersionDataItem.Contains(saveType)) dataVersionDataItem.Add(saveType, 1);
}

void UserData_DataVersion::RemoveDataVersion(ServerSaveType eType) {
    // A part without a version changes nothing, so no save is made.
    if (dataVersionDataItem.Remove(eType)) SaveLocalData();
}

void UserData_DataVersion::Raise(ServerSaveType eType) {
    // A missing entry is created first and then raised like the others; at the top of the int
    // range the number stays there instead of wrapping.
    AddSaturating(dataVersionDataItem.GetOrAdd(eType), 1);
}

}  // namespace game
