#pragma once

#include <string>

#include "engine/base/Ptr.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"
#include "game/player/records/ClientDataItem.h"

namespace game {

/// The settings of this device. They are saved but never uploaded.
class UserData_Client : public StoredPart {
public:
    explicit UserData_Client(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    std::string GetUserData_ClientDataString() const { return GetDataString(); }
    void AddUserData_ClientData(Shared<ClientDataItem> pData);

    /// The record itself: change a switch on it, then call SaveData.
    Shared<ClientDataItem> GetClientData() const { return clientDataItem; }

    SystemLanguage GetCurrentLocalization() const { return clientDataItem->CurrentLanguage; }
    void SetCurrentLocalization(SystemLanguage eLanguage);
    LoginType GetLoginType() const { return clientDataItem->m_eCurrentLoginType; }
    void SetLoginType(LoginType eType);
    std::string GetFirebaseUID() const { return clientDataItem->FirebaseUID; }
    /// Travels with the next save.
    void SetFirebaseUID(const std::string& strUID);

    bool GetDailyNoti() const { return clientDataItem->DailyNotiOn; }
    bool GetGeneratorNoti() const { return clientDataItem->GeneratorNotiOn; }
    bool GetCookNoti() const { return clientDataItem->CookNotiOn; }
    bool GetEnergyNoti() const { return clientDataItem->EnergyNotiOn; }

    /// Once a day, until both starter packs are bought.
    bool ShouldShowStarterPackagePopup() const;
    void SetStarterPackageOpenedDate();

    Shared<ClientDataItem> clientDataItem;
};

}  // namespace game
