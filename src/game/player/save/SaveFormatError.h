#pragma once

#include <stdexcept>

namespace game {

/// A saved or downloaded text is not what its part writes.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
