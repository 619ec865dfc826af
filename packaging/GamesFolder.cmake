# Moves the program of the package that is being made from usr/bin to usr/games.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
file(MAKE_DIRECTORY ${root}/usr/games)
file(RENAME ${root}/usr/bin/tunnelbreak ${root}/usr/games/tunnelbreak)
file(GLOB left ${root}/usr/bin/*)
if(NOT left)
    file(REMOVE_RECURSE ${root}/usr/bin)
endif()
