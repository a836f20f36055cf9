#pragma once

#include <iosfwd>

namespace game {

class Driver;

/// Reads one command a line and answers each with one line of JSON, until the game quits. The end of the input closes
/// the window. Positions are logical pixels from the top left.
void RunDriverCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace game
