# Sources are found by folder, so that adding a file needs no edit here.
function(glob_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles Precompiled.h once for all targets with the same flags. CMake's own support writes the checkout's
# absolute path into the result, which makes every checkout miss the compiler cache; here a checksum stands for it.
function(use_precompiled_header target name)
    set(header ${PROJECT_BINARY_DIR}/precompiled/${name}/Precompiled.h)
    string(TOUPPER ${CMAKE_BUILD_TYPE} type)
    if(NOT TARGET precompiled_${name})
        separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
        get_directory_property(options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
        get_directory_property(definitions DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_DEFINITIONS)
        list(TRANSFORM definitions PREPEND -D)
        set(flags -std=c++20 -DFMT_SHARED ${flags} ${options} ${definitions} ${ARGN})
        configure_file(${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${header} COPYONLY)
        file(SHA256 ${header} checksum)
        file(CONFIGURE OUTPUT ${header}.gch.sum CONTENT "${checksum} ${fmt_VERSION} ${GTest_VERSION} ${flags}")
        add_custom_command(OUTPUT ${header}.gch
            COMMAND ${CMAKE_CXX_COMPILER} ${flags} -x c++-header ${header} -o ${header}.gch
            DEPENDS ${header} ${header}.gch.sum
            COMMENT "Precompiling headers (${name})" VERBATIM)
        add_custom_target(precompiled_${name} DEPENDS ${header}.gch)
    endif()
    add_dependencies(${target} precompiled_${name})
    target_compile_options(${target} PRIVATE ${ARGN} -fpch-preprocess -Winvalid-pch "SHELL:-include ${header}")
endfunction()

# `level` applies to release builds; the sanitizer build has one level for everything.
function(optimise target level)
    if(CMAKE_BUILD_TYPE STREQUAL "Release")
        use_precompiled_header(${target} level${level} ${level})
    else()
        use_precompiled_header(${target} plain)
    endif()
endfunction()

# One library of every source under the folder of that name. Those under HOT are always fully optimised.
function(add_layer name)
    cmake_parse_arguments(ARG "" "OPTIMISE;HOT" "PUBLIC;PRIVATE" ${ARGN})
    glob_sources(sources ${name})
    if(ARG_HOT)
        glob_sources(hot ${ARG_HOT})
    endif()
    if(hot)
        list(REMOVE_ITEM sources ${hot})
        add_library(${name}_hot OBJECT ${hot})
        target_link_libraries(${name}_hot PRIVATE fmt::fmt)
        optimise(${name}_hot -O2)
        list(APPEND sources $<TARGET_OBJECTS:${name}_hot>)
    endif()
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    optimise(${name} ${ARG_OPTIMISE})
endfunction()

# One program of every source under `folder`.
function(add_program name folder)
    cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
    glob_sources(sources ${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK})
    optimise(${name} -O1)
    add_dependencies(${name} sounds)
endfunction()
