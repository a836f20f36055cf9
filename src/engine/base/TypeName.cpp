/*
 * Demangles the names of runtime types and can strip their namespaces.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    // Demangling gives null when it fails; the raw name stands in.
    return name ? name.get() : type.name();
}

std::string SimpleTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searches backwards from the first "<", so that separators inside template arguments don't
    // count: "a::B<c::D>" gives "B<c::D>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace engine
