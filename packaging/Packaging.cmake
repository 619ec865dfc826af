# The game looks for its data in ../share/tunnelbreak from the program, so it runs from any prefix.
install(TARGETS tunnelbreak RUNTIME DESTINATION bin)
install(DIRECTORY assets ${PROJECT_BINARY_DIR}/generated DESTINATION share/tunnelbreak
    PATTERN recipes EXCLUDE PATTERN instruments.json EXCLUDE)
install(FILES assets/application/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tunnelbreak.svg)
install(FILES packaging/tunnelbreak.desktop DESTINATION share/applications)

install(FILES /usr/share/doc/fonts-league-spartan/copyright DESTINATION share/tunnelbreak/generated/fonts OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tunnelbreak)
set(CPACK_PACKAGE_CONTACT "Tunnelbreak developers <tunnelbreak@example.com>")
set(CPACK_PACKAGE_DESCRIPTION "Dig tunnels so that escaping prisoners reach their getaway car.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# These are loaded at run time, where the scan of linked libraries cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libgl1-mesa-dri")
include(CPack)
