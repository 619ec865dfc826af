# The program finds its data in ../share/games/tunnelbreak from its own folder, so that it runs from any prefix. The
# player's saved game is elsewhere, in ~/.local/share/tunnelbreak: the two never share a folder.
set(DATA_FOLDER share/games/tunnelbreak)
install(TARGETS tunnelbreak RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION ${DATA_FOLDER} PATTERN recipes EXCLUDE PATTERN instruments.json EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/generated DESTINATION ${DATA_FOLDER} PATTERN fonts EXCLUDE)

# The typeface stays its own package's, and the installed data links to it: relatively where the two lie in one
# top-level folder, as in /usr, so that the links hold in a package's staging folder too.
install(CODE "set(fonts [[${FONTS}]])\nset(data [[${DATA_FOLDER}]])")
install(CODE [[
    set(folder "${CMAKE_INSTALL_PREFIX}/${data}/generated/fonts")
    file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
    foreach(font IN LISTS fonts)
        cmake_path(GET font FILENAME name)
        string(REGEX MATCH "^/[^/]*" top "${font}")
        string(REGEX MATCH "^/[^/]*" ours "${folder}")
        set(target "${font}")
        if(top STREQUAL ours)
            file(RELATIVE_PATH target "${folder}" "${font}")
        endif()
        message(STATUS "Installing: $ENV{DESTDIR}${folder}/${name}")
        file(CREATE_LINK "${target}" "$ENV{DESTDIR}${folder}/${name}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "$ENV{DESTDIR}${folder}/${name}")
    endforeach()
]])

# What the desktop shows of the game.
set(APPLICATION_ID com.example.tunnelbreak)
install(FILES packaging/tunnelbreak.desktop DESTINATION share/applications)
install(FILES packaging/tunnelbreak.metainfo.xml DESTINATION share/metainfo RENAME ${APPLICATION_ID}.metainfo.xml)
install(FILES assets/application/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tunnelbreak.svg)
install(DIRECTORY ${PROJECT_BINARY_DIR}/hicolor DESTINATION share/icons)

# A release is told in the changelog and in the desktop's software catalogue alike.
file(STRINGS packaging/changelog released LIMIT_COUNT 1)
file(READ packaging/tunnelbreak.metainfo.xml catalogued)
if(NOT released MATCHES "^tunnelbreak \\(${PROJECT_VERSION}\\) " OR
        NOT catalogued MATCHES "<release version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "packaging/changelog and packaging/tunnelbreak.metainfo.xml need an entry for "
        "version ${PROJECT_VERSION}.")
endif()

# The manual page and the changelog, compressed as Debian has them.
configure_file(packaging/tunnelbreak.6.in ${PROJECT_BINARY_DIR}/packaging/tunnelbreak.6 @ONLY)
set(compressed)
foreach(file ${PROJECT_BINARY_DIR}/packaging/tunnelbreak.6 ${PROJECT_SOURCE_DIR}/packaging/changelog)
    cmake_path(GET file FILENAME name)
    set(archive ${PROJECT_BINARY_DIR}/packaging/${name}.gz)
    add_custom_command(OUTPUT ${archive} COMMAND sh -c "gzip -9nc \"$0\" >\"$1\"" ${file} ${archive}
        DEPENDS ${file} VERBATIM)
    list(APPEND compressed ${archive})
endforeach()
add_custom_target(documents ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/packaging/tunnelbreak.6.gz DESTINATION share/man/man6)
install(FILES ${PROJECT_BINARY_DIR}/packaging/changelog.gz packaging/copyright DESTINATION share/doc/tunnelbreak)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunnelbreak)
set(CPACK_PACKAGE_CONTACT "Tunnelbreak developers <tunnelbreak@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "dig tunnels so that escaping prisoners reach their getaway car")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Prisoners walk to the right by themselves; all the player can do is take
ground away. Steer them past spikes, saws, lasers, acid and policemen, with a
little help from bombs, drills, fans, pipes and trampolines. Between levels,
open chests, spin the wheel, collect costumes and cars, and build a home with
the stars you earn. There are 123 levels, ten bank vaults and a black market.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, where the scan of linked libraries cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, fonts-league-spartan")
# Debian keeps games in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/GamesFolder.cmake)
include(CPack)
