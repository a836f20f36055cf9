#pragma once

#include <string>
#include <utility>

namespace game::devtools {

/// The name under which a tool should list a field.
struct ExposedNameAttribute {
    explicit ExposedNameAttribute(std::string exposedName) : ExposedName(std::move(exposedName)) {}

    std::string ExposedName;
};

}  // namespace game::devtools
