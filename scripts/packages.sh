# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each command needs; sourced by the scripts.
# qt6-wayland: the game runs as a native client on a Wayland desktop.
# qt6-tools-dev and qt6-l10n-tools build the translations (lupdate, lrelease);
# qt6-translations-l10n holds Qt's own texts in the player's language.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 qt6-wayland
                qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" libbenchmark-dev python3)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" qt6-svg-dev googletest libgtest-dev libgmock-dev
               libbenchmark-dev clang-14 libclang-rt-14-dev clang-format git e2fsprogs util-linux
               desktop-file-utils appstream dpkg-dev file xvfb dbus at-spi2-core
               python3-pyatspi gir1.2-atspi-2.0 x11-utils
               openbox orca xdotool weston)
