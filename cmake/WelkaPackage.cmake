# The Debian packages, made by CPack from the install components (scripts/package.sh):
#   welka_<version>_amd64.deb          the game and welka-tool (component "game")
#   welka-service_<version>_amd64.deb  the club's service as a system service (component "service")
# The shared libraries a program links decide most dependencies (dpkg-shlibdeps); the packages
# the game loads at run time without linking them (Qt's media back end, the sound font, the
# fonts of its font slots) are named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME welka)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Welka developers")
set(CPACK_PACKAGE_CONTACT "The Welka developers <welka@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${WELKA_HOMEPAGE_URL})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# Files that name an installed path (the desktop entry, the unit) are written at install time
# from CMAKE_INSTALL_PREFIX: with DESTDIR it is /usr, the package's prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
if(TARGET welka-service)
  list(APPEND CPACK_COMPONENTS_ALL service)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME welka)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# Qt Multimedia plays through GStreamer and crashes without its base and good plugins; the menu
# tune is rendered with the TimGM6mb sound font; the font slots map to Comic Neue, DejaVu,
# Liberation and WenQuanYi Micro Hei (Chinese, Japanese, Korean).
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, timgm6mb-soundfont, fonts-comic-neue, fonts-dejavu-core, fonts-liberation2, fonts-wqy-microhei")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland, pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS "welka-service")
set(CPACK_DEBIAN_GAME_DESCRIPTION "trick-taking card game with trumps for two partnerships
Welka is a four-hand card game for two fixed partnerships with a trump suit, in its
Portuguese, Brazilian (40 cards) and German (32 cards) rules. Play with your partner
against three computer players, with up to four people over a local network, or at the
tables of a club's online tournament. Ratings, a game history and a local top ten keep
your standing; the game speaks ten languages.
.
The package also holds welka-tool, the game's engine on the command line (JSON in and
out): deals, the computer player, whole games, headless network players.")

set(CPACK_DEBIAN_SERVICE_PACKAGE_NAME welka-service)
set(CPACK_DEBIAN_SERVICE_PACKAGE_SECTION net)
# useradd (passwd) for the service's user; deb-systemd-helper (init-system-helpers).
set(CPACK_DEBIAN_SERVICE_PACKAGE_DEPENDS "passwd, init-system-helpers")
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/service/postinst
    ${CMAKE_SOURCE_DIR}/packaging/service/prerm
    ${CMAKE_SOURCE_DIR}/packaging/service/postrm)
set(CPACK_DEBIAN_SERVICE_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_SERVICE_DESCRIPTION "club service and tournament tables of the Welka card game
welka-service is the server side of the online features of the Welka card game:
accounts and rated games, result tables, the service chat, statistics, news,
downloads, avatars and the tournament lobby with its ten table servers. It keeps
its data in SQLite or PostgreSQL.
.
The package runs it as the systemd service welka-service under a user of its own,
with its data in /var/lib/welka-service.")

include(CPack)
