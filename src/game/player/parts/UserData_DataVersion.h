#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/core/Prelude.h"
#include "game/player/parts/StoredPart.h"

namespace game {

/// The save version of each uploaded part. The backend compares them to decide whose copy is newer.
class UserData_DataVersion : public StoredPart {
public:
    using VersionTable = OrderedMap<ServerSaveType, int>;

    explicit UserData_DataVersion(InfoManager& player);

    void CreateData() override;
    std::string GetDataString() const override;
    Installer ParseData(const std::string& data) override;
    using StoredPart::ApplyData;
    void ApplyData(VersionTable data);
    std::string GetDataVersionString() const { return GetDataString(); }

    /// -1 when the device has no version of the part.
    int GetDateVersion(ServerSaveType eType) const;
    /// Raises the version by one; a part without one gets 1.
    void UpdateDataVersion(ServerSaveType eType);
    /// Raises each version and flushes the store.
    void UpdateDataVersion(const std::vector<ServerSaveType>& types);
    void UpdateDataVersion(ServerSaveType eType, int nVersion);
    /// Gives version 1 to a part that has none.
    void AddNewDataVersion(ServerSaveType saveType);
    /// Forgets the version, so that the backend's copy wins at the next synchronisation.
    void RemoveDataVersion(ServerSaveType eType);

    VersionTable dataVersionDataItem;

private:
    void Raise(ServerSaveType eType);
};

}  // namespace game
