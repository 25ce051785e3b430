# quorin_precompiled(<target> <header>...) holds precompiled headers that other targets reuse.
function(quorin_precompiled target)
    file(CONFIGURE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::Network)
    # The headers are read out of the list, so that the result holds no path of this checkout.
    set(list "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${list}")
    file(STRINGS "${list}" headers REGEX "^#include")
    list(TRANSFORM headers REPLACE "#include " "")
    target_precompile_headers(${target} PRIVATE ${headers} ${ARGN})
endfunction()

quorin_precompiled(precompiled)

# Compiles the data files below the current folder into <target>, as ":/<prefix>/<relative path>".
function(quorin_resources target prefix)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
        *.svg *.js *.css *.html *.json *.wav)
    if(files)
        qt_add_resources(${target} ${target}_files PREFIX "/${prefix}" FILES ${files})
    endif()
endfunction()

# quorin_module(<name> [<library>...]) makes one library of everything below the current folder.
# Files named main.cpp are left for their programs.
function(quorin_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC Qt6::Widgets Qt6::Network ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    quorin_resources(${name} ${name})
endfunction()

# quorin_tests(<module> <library>...) makes the program test-<module> of the current folder.
function(quorin_tests module)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(test-${module} ${sources})
    target_link_libraries(test-${module} PRIVATE ${ARGN})
    target_precompile_headers(test-${module} REUSE_FROM precompiled_tests)
    set_target_properties(test-${module} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests/bin")
    gtest_discover_tests(test-${module} TEST_PREFIX "${module}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()
