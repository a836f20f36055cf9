// Reads the text form of a rig, which docs/characters.md describes.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/animation/skeleton/SkeletonData.h"

namespace engine {

/// Names the file and the line at fault.
class RigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using RigFileSource = std::function<std::string(const std::string& address)>;

/// `source` answers the text of the rig's file and of the files that it includes. Throws RigError.
SkeletonData ReadRig(const std::string& address, const RigFileSource& source);

}  // namespace engine
