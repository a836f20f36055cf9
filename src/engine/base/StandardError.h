#pragma once

#include <initializer_list>
#include <string_view>

namespace engine {

/// Writes the pieces to standard error, one after the other and in as few writes as it can. A write that fails (a
/// full disk, a file size limit, a closed descriptor) loses the text and nothing else: what is being told is often a
/// failure already, and telling it must not become a second one. It is not for signal handlers: it takes back the
/// signals that its write raised with a call that is not safe inside one.
void WriteToStandardError(std::initializer_list<std::string_view> pieces) noexcept;

}  // namespace engine
