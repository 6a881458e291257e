# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages each command needs; sourced by the scripts.
# qt6-wayland: the game runs as a native client on a Wayland desktop.
BUILD_PACKAGES=(cmake g++ make qt6-base-dev libgl-dev fonts-liberation2 qt6-wayland)
BENCH_PACKAGES=("${BUILD_PACKAGES[@]}" libbenchmark-dev python3)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" qt6-svg-dev googletest libgtest-dev libgmock-dev
               libbenchmark-dev clang-14 libclang-rt-14-dev clang-format git e2fsprogs util-linux
               desktop-file-utils appstream dpkg-dev file xvfb dbus at-spi2-core
               python3-pyatspi gir1.2-atspi-2.0 x11-utils
               openbox orca xdotool weston)
