if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # g++ 12 destroys a capturing lambda twice when it is a temporary in a co_await expression.
    message(FATAL_ERROR "Quindlebrook must be built with clang; use `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Option structs are filled by designated initialisers that name only what differs from the default.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 builds std::stable_sort on a function that it deprecates, and clang 19 blames the caller.
add_compile_options(-Wno-deprecated-declarations)
# Lets ccache recognise a precompiled header that was merely made again.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

if(QUINDLEBROOK_DEV_TOOLS)
    add_compile_definitions(ENABLE_LOGS QUINDLEBROOK_DEV_TOOLS)
endif()
if(QUINDLEBROOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    add_library(leak_checker INTERFACE)
    add_library(leak_checker_object OBJECT ${CMAKE_CURRENT_LIST_DIR}/LeakChecker.cpp)
    target_link_libraries(leak_checker INTERFACE $<TARGET_OBJECTS:leak_checker_object>)
    link_libraries(leak_checker)
endif()
