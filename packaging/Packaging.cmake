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

install(FILES assets/application/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tunnelbreak.svg)
install(DIRECTORY ${PROJECT_BINARY_DIR}/hicolor DESTINATION share/icons)
install(FILES packaging/tunnelbreak.desktop DESTINATION share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunnelbreak)
set(CPACK_PACKAGE_CONTACT "Tunnelbreak developers <tunnelbreak@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Dig tunnels so that escaping prisoners reach their getaway car.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, where the scan of linked libraries cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri, fonts-league-spartan")
include(CPack)
