/*
 * Holds one settings record behind a shared pointer and turns it into JSON and back. Loading has
 * two steps: ParseData builds a separate record without touching the current one, and the function
 * it returns swaps that record in. The setters edit the record in place, and three of the four
 * then call SaveLocalData.
 */
#include "game/player/parts/UserData_Client.h"

#include "game/player/InfoManager.h"
#include "game/player/PlayerPrefsKey.h"
#include "game/player/save/RecordJson.h"

namespace game {

UserData_Client::UserData_Client(InfoManager& player)
    : StoredPart(player, PlayerPrefsKey::UserData_Client, Flush::AtOnce, {}),
      clientDataItem(MakeShared<ClientDataItem>()) {}

std::string UserData_Client::GetDataString() const {
    return RecordToJson(*clientDataItem);
}

void UserData_Client::CreateData() {
    clientDataItem = MakeShared<ClientDataItem>();
}

StoredPart::Installer UserData_Client::ParseData(const std::string& data) {
    const auto record = MakeShared<ClientDataItem>(RecordFromJson<ClientDataItem>(data));
    return [this, record] { AddUserData_ClientData(record); };
}

// The pointer is replaced, not the contents, so a record fetched earlier through GetClientData no
// longer belongs to this part.
void UserData_Client::AddUserData_ClientData(Shared<ClientDataItem> pData) {
    clientDataItem = std::move(pData);
}

void UserData_Client::SetCurrentLocalization(SystemLanguage eLanguage) {
    clientDataItem->CurrentLanguage = eLanguage;
    SaveLocalData();
}

void UserData_Client::SetLoginType(LoginType eType) {
    clientDataItem->m_eCurrentLoginType = eType;
    SaveLocalData();
}

void UserData_Client::SetFirebaseUID(const std::string& strUID) {
    clientDataItem->FirebaseUID = strUID;
}

bool UserData_Client::ShouldShowStarterPackagePopup() const {
    const bool hasBothPacks =
        Player().Shop->IsStarterPackage1Purchased() && Player().Shop->IsStarterPackage2Purchased();
    // An opening stamped at 09:00 lies after today's midnight, so the popup stays away until the
    // date changes.
    return !hasBothPacks && clientDataItem->StarterPackageOpened < DateTime::Today();
}

void UserData_Client::SetStarterPackageOpenedDate() {
    clientDataItem->StarterPackageOpened = DateTime::Now();
    SaveLocalData();
}

}  // namespace game
