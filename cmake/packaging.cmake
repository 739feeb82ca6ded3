# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes
# versewell_<version>_<arch>.deb from the install rules.

set(CPACK_PACKAGE_NAME versewell)
set(CPACK_PACKAGE_VENDOR "The Versewell developers")
# The project has no address of its own: the maintainer field names the
# developers alone, and no home page is given.
set(CPACK_PACKAGE_CONTACT "The Versewell developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learn poems, scripts and speeches by heart")
set(CPACK_PACKAGE_DESCRIPTION
"Versewell keeps a collection of texts (poems, scripts, speeches, lyrics,
exam material) and helps you recall one of them while it hides part of it:
first letters, blanks, covered words, line beginnings or scrambled letters.
An amount bar sets how much is hidden, at random or spread evenly.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt 6 and C++ runtime libraries the programs link.
# What it cannot see: the X11 platform plugin Qt loads at start, and the
# Liberation fonts that stand in for the Arial, Courier New and serif faces
# the windows ask for, the fonts the view falls back to for Arabic, Hebrew,
# Chinese and Japanese (README, "Fonts"), and the English speech model a
# recitation is followed with.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-liberation, fonts-noto-ui-core, fonts-dejavu-core, fonts-wqy-microhei, pocketsphinx-en-us")
# Opening the data folder and web links goes through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
