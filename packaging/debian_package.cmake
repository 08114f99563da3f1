# `cpack` in the build tree makes the Debian package a club can hand out to
# its members: the program, its menu entry, icons and AppStream record.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME virtuele-telvora)
# All four parts; CPack's default keeps only three.
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Telvora Scoresystemen B.V.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn to enter bridge scores on the Telvora terminal")
set(CPACK_PACKAGE_DESCRIPTION "Bridge players enter their scores at the table on the Telvora, a handheld
terminal. This program shows its screen and keys and walks the user, in
Dutch, through one round of four boards, step by step.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Telvora Scoresystemen B.V. <support@telvora.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads without linking to it, out of dpkg-shlibdeps' sight:
# Qt's platform plugins, its Dutch translations and the fonts it asks for by
# name. Debian keeps the
# X11 plugin with Qt's GUI library and the Wayland one apart; without it the
# program still runs on Wayland desktops, through their X11 server.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
