# What `cmake --install` puts where (and so what the Debian packages hold), in the places of the
# file system hierarchy under the install prefix (/usr for the packages):
#
#   games/welka                    the game (Debian keeps games in /usr/games)
#   bin/welka-tool, bin/welka-service
#   share/welka/                   what the game reads: the resource libraries (Qem*.dll), the
#                                  rules pages help/*.html and the initial player files
#   share/doc/welka/, share/doc/welka-service/
#
# The game finds share/welka as its executable's ../share/welka (settings/data_dir.h), so the
# game's folder is always one level under the prefix. The player's own files never go here: the
# installed game keeps them in $XDG_DATA_HOME/Welka.
#
# Two components: "game" (package welka: the game and welka-tool) and "service" (package
# welka-service).
include(GNUInstallDirs)

# The game's identity for desktops and software centres. The AppStream id is a reverse domain
# name; the home page holds the screenshots that the AppStream entry shows (docs/screenshots/).
set(WELKA_APP_ID org.example.welka.Welka CACHE STRING "AppStream id of the game")
set(WELKA_HOMEPAGE_URL https://welka.example.org/ CACHE STRING "The game's home page")
set(WELKA_SCREENSHOT_URL ${WELKA_HOMEPAGE_URL}screenshots CACHE STRING
    "Where the home page serves the pictures of docs/screenshots/")

set(WELKA_INSTALL_GAMEDIR games CACHE STRING
    "Folder of the game's executable under the install prefix (one level deep: games or bin)")
set(WELKA_INSTALL_DATADIR share/welka)

# Installs a text file from a template in which @WELKA_GAME_EXEC@ and @WELKA_SERVICE_EXEC@ become
# the installed programs' full paths. Filled in at install time, so that the prefix given then
# (cmake --install --prefix, or /usr for the packages) is the one written into the file.
function(welka_install_with_paths template destination name component)
  install(CODE "
    set(WELKA_GAME_EXEC \"\${CMAKE_INSTALL_PREFIX}/${WELKA_INSTALL_GAMEDIR}/welka\")
    set(WELKA_SERVICE_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/welka-service\")
    set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/${name}\")
    message(STATUS \"Installing: \${target}\")
    configure_file(\"${template}\" \"\${target}\" @ONLY)
  " COMPONENT ${component})
endfunction()

install(TARGETS welka-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)

if(TARGET welka)
  install(TARGETS welka RUNTIME DESTINATION ${WELKA_INSTALL_GAMEDIR} COMPONENT game)

  # The resource libraries: every assets/<name>/ that builds one registers it in the global
  # property WELKA_INSTALLED_LIBRARIES.
  get_property(welka_libraries GLOBAL PROPERTY WELKA_INSTALLED_LIBRARIES)
  install(FILES ${welka_libraries} DESTINATION ${WELKA_INSTALL_DATADIR} COMPONENT game)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/help DESTINATION ${WELKA_INSTALL_DATADIR}
          COMPONENT game)
endif()

# The initial player files, made fresh for installing: the ones in bin/ hold the games played in
# the build tree.
set(welka_fresh_player_files ${CMAKE_BINARY_DIR}/install-data/Welka.clb
                             ${CMAKE_BINARY_DIR}/install-data/Welka.net)
add_custom_command(
  OUTPUT ${welka_fresh_player_files}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${welka_fresh_player_files}
  COMMAND welka-tool player-file new ${CMAKE_BINARY_DIR}/install-data/Welka.clb
  COMMAND welka-tool player-file new ${CMAKE_BINARY_DIR}/install-data/Welka.net
  DEPENDS welka-tool
  COMMENT "Writing the player files installed with the game"
  VERBATIM)
add_custom_target(welka_install_player_files ALL DEPENDS ${welka_fresh_player_files})
install(FILES ${welka_fresh_player_files} DESTINATION ${WELKA_INSTALL_DATADIR} COMPONENT game)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/assets/SOURCES.md
              ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/welka COMPONENT game)

if(TARGET welka-service)
  install(TARGETS welka-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT service)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/welka-service COMPONENT service)
  if(EXISTS ${CMAKE_SOURCE_DIR}/docs/service.md)
    install(FILES ${CMAKE_SOURCE_DIR}/docs/service.md
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/welka-service COMPONENT service)
  endif()
endif()
