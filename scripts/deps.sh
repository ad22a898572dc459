# Sourced by scripts/play and scripts/test: installs the Debian packages the
# build needs when any of them is missing.
KESTROVE_PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev \
libsdl1.2-dev libsdl-image1.2-dev libsdl-ttf2.0-dev libsdl-net1.2-dev \
libsdl-gfx1.2-dev libsdl-mixer1.2-dev fonts-dejavu-core"

kestrove_install_deps() {
    local missing=()
    local p
    for p in $KESTROVE_PACKAGES; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y -qq "${missing[@]}"
}
