# Shared by scripts/run and scripts/test: install what is missing, then build.
# Sourced, not run.

# Debian packages that building and running Tintbox needs; the private X
# server and python3-xlib stand in for a display where there is none.
TINTBOX_RUN_PACKAGES=(
    cmake ninja-build g++
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    # Qt's Wayland platform: on a Wayland desktop the program runs natively.
    qt6-wayland
    # The screen picker asks X where the pointer is, in the server's own pixels.
    libxcb1-dev
    fonts-ipafont-gothic
    xvfb xauth python3 python3-xlib
)

# What the tests and benchmarks add.
TINTBOX_TEST_PACKAGES=(
    libgtest-dev googletest libbenchmark-dev
    desktop-file-utils appstream dpkg-dev file lintian
    # A desktop's platform theme, and faces for the scripts that the tests
    # paste in: Arabic, Devanagari and colour emoji.
    qt6ct fonts-dejavu-core fonts-lohit-deva fonts-noto-color-emoji
    # A screen reader's side of AT-SPI, on a private session bus.
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    # Monitors of one X screen (xrandr --setmonitor), for the screen picker.
    x11-xserver-utils
    # A Wayland desktop: a compositor nested in Xvfb with Xwayland, its
    # clipboard's own tools, and the desktop portal's frontend.
    weston xwayland wl-clipboard xdg-desktop-portal
    # A screen reader as blind users run it, speaking into speech-dispatcher.
    orca speech-dispatcher
    # Japanese input methods as users run them: IBus and Fcitx 5, each with Mozc.
    ibus ibus-mozc fcitx5 fcitx5-mozc fcitx5-frontend-qt6
)

# The Windows build and its tests under Wine.
TINTBOX_WINDOWS_PACKAGES=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    wine wine64 fonts-wine python3-pefile
    # Droid Sans Fallback, which ghostscript brings to many machines: Wine
    # maps the layout's Japanese face to it, and it lacks digits and arrows.
    fonts-droid-fallback
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# configure_and_build DIR [cmake options...]: everything, tests included.
configure_and_build() {
    local dir=$1
    shift
    cmake -S "$TINTBOX_ROOT" -B "$TINTBOX_ROOT/$dir" -G Ninja -DBUILD_TESTING=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTBOX_WARNINGS_AS_ERRORS=ON "$@"
    cmake --build "$TINTBOX_ROOT/$dir"
}

# configure_and_build_program DIR: the program alone, without the tests.
configure_and_build_program() {
    local dir=$1
    cmake -S "$TINTBOX_ROOT" -B "$TINTBOX_ROOT/$dir" -G Ninja -DBUILD_TESTING=OFF \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$TINTBOX_ROOT/$dir" --target tintbox
}
