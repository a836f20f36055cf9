/*
 * Turns the use of an empty pointer into an exception naming its type.
 */
#include "engine/base/Ptr.h"

#include "engine/base/TypeName.h"

namespace engine {

void ThrowNullReference(const std::type_info& pointerType) {
    throw NullReferenceError("Used an empty " + FullTypeName(pointerType));
}

}  // namespace engine
