# Sets `out` to the sources in and below the given folders.
function(sources_of out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# add_layer(name FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
# A static library of all sources in the folders.
function(add_layer name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    sources_of(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# add_tests(name folder library... [LABEL label])
# A GoogleTest program of all *Test.cpp files in the folder.
function(add_tests name folder)
    cmake_parse_arguments(arg "" "LABEL" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*Test.cpp)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock_main)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h <gmock/gmock.h>)
    add_dependencies(${name} content)
    if(arg_LABEL)
        set(properties PROPERTIES LABELS ${arg_LABEL})
    endif()
    # The long forms of tests are disabled and run by hand; ctest need not list them.
    gtest_discover_tests(${name} TEST_PREFIX ${name}. TEST_FILTER -*DISABLED_* DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 ${properties})
endfunction()
