# The Debian packages behind these are listed in packages.txt.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED sdl2 SDL2_image SDL2_ttf glesv2 egl openal libcurl libcrypto bullet x11)
find_library(BOX2D box2d REQUIRED)
if(BUILD_TESTING)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()

# What only platform/ sources may include.
add_library(platform_libraries INTERFACE)
target_include_directories(platform_libraries SYSTEM INTERFACE ${SYSTEM_LIBRARIES_INCLUDE_DIRS})
target_link_libraries(platform_libraries INTERFACE ${SYSTEM_LIBRARIES_LINK_LIBRARIES} ${BOX2D})

# Vectors start at zero and quaternions as the identity.
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
include_directories(${PROJECT_SOURCE_DIR})
