#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as written in the source, with its namespaces.
std::string FullTypeName(const std::type_info& type);
/// The same without namespaces, such as "TimerManager".
std::string SimpleTypeName(const std::type_info& type);

}  // namespace engine
