set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Each target chooses its own release optimisation level (Targets.cmake).
set(CMAKE_CXX_FLAGS_RELEASE "-DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE
    "-Og -g1 -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_CXX_FLAGS_THREAD "-O1 -g1 -fsanitize=thread -fno-omit-frame-pointer")

add_compile_options(
    -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers -Wno-range-loop-construct
    # GCC 12 reports these inside the standard library's own inlined code.
    -Wno-maybe-uninitialized -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread
    # Recorded level solutions must replay alike on every processor.
    -ffp-contract=off
    -ffunction-sections -fdata-sections -pipe)
add_link_options(-Wl,--gc-sections)

find_program(MOLD mold)
if(MOLD)
    # Unless segments start on page boundaries, mold 1.10 now and then begins the read-only-after-relocation range
    # on an unmapped page, and the program does not load.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
endif()

# Paths are made relative to the checkout, so that several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
