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
        *.svg *.js *.css *.html *.json *.wav *.xml)
    if(files)
        qt_add_resources(${target} ${target}_files PREFIX "/${prefix}" FILES ${files})
    endif()
endfunction()

# quorin_module(<name> [<library>...]) makes one library of everything below the current folder.
# Files named main.cpp are left for their programs, and a folder below with a CMakeLists.txt of its own
# makes a library of its own.
function(quorin_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    file(GLOB_RECURSE others CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" */CMakeLists.txt)
    foreach(other ${others})
        get_filename_component(folder "${CMAKE_CURRENT_SOURCE_DIR}/${other}" DIRECTORY)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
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
    quorin_loads_modules(test-${module})
    gtest_discover_tests(test-${module} TEST_PREFIX "${module}." NO_PRETTY_VALUES
        DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 600)
endfunction()

# Where the programs look for the libraries that they load on first use, relative to their own folder.
set(QUORIN_MODULE_FOLDER "../lib/quorin") # also where they are installed
set(QUORIN_MODULE_OUTPUT "${CMAKE_BINARY_DIR}/lib/quorin")

# quorin_loaded_module(<name> <library>...) makes the library libquorin-<name>.so, which a program loads on
# first use, of the current folder. It shares no code of ours with the program, only the interface that
# its headers declare, so that it has no second copy of anything that the program keeps.
function(quorin_loaded_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_library(quorin-${name} MODULE ${sources})
    target_include_directories(quorin-${name} PRIVATE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(quorin-${name} PRIVATE Qt6::Widgets ${ARGN})
    target_precompile_headers(quorin-${name} REUSE_FROM precompiled)
    set_target_properties(quorin-${name} PROPERTIES
        LIBRARY_OUTPUT_DIRECTORY "${QUORIN_MODULE_OUTPUT}")
    set_property(GLOBAL APPEND PROPERTY QUORIN_LOADED_MODULES quorin-${name})
    install(TARGETS quorin-${name} LIBRARY DESTINATION lib/quorin)
endfunction()

# quorin_loads_modules(<program>...): the programs are not built without the modules that they load.
function(quorin_loads_modules)
    get_property(modules GLOBAL PROPERTY QUORIN_LOADED_MODULES)
    foreach(program ${ARGN})
        add_dependencies(${program} ${modules})
    endforeach()
endfunction()
