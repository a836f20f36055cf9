#pragma once

#include <string>

namespace game {

/// A part of the player's state that is kept as one text in the device store.
class IBaseUserData {
public:
    virtual ~IBaseUserData() = default;

    /// Replaces the record by a default one.
    virtual void CreateData() = 0;
    /// Replaces the record by the one in the text; an empty text changes nothing. Throws SaveFormatError, with the
    /// record untouched, when the text cannot be read.
    virtual void ApplyData(const std::string& data) = 0;
    virtual void SaveLocalData() = 0;
    virtual std::string GetDataString() const = 0;
    /// Reads the stored text. Returns false, leaving a default record, when there is none or it cannot be read.
    virtual bool LoadLocalData() = 0;
    /// A chance to bring a record up to date. No part needs one at present.
    virtual void CheckAndSetData() {}
};

}  // namespace game
