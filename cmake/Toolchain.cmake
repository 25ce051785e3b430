set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

# Libraries need not wait for one another: only programs are linked.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

# Designated initialisers leave out the fields that keep their defaults.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC -pipe)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # A cached precompiled header may have been made in another checkout; the build tracks its inputs.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch")
    add_compile_options(-Wno-missing-designated-field-initializers)
    # libstdc++ 12 deprecates a function that its own std::stable_sort calls.
    add_compile_options(-Wno-deprecated-declarations)
endif()
add_compile_definitions(QT_NO_KEYWORDS)

# A program names only the libraries that it calls: each one more lengthens its start.
add_link_options(-Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Paths are hashed relative to the checkout, so that checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
