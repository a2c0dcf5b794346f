# What the scripts share. Sourcing it changes to the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages GROUP...: installs what is missing of those groups of scripts/packages.
install_packages() {
    local missing=() group package
    while read -r group package; do
        [[ " $* " == *" $group "* && -n $package ]] || continue
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done <scripts/packages
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET [CMAKE_OPTION...]
build() {
    cmake --preset "$1" "${@:3}" >/dev/null
    cmake --build --preset "$1" --target "$2"
}

# on_virtual_screen COMMAND...
on_virtual_screen() {
    xvfb-run --auto-servernum --server-args='-screen 0 1600x1200x24 -noreset' "$@"
}
