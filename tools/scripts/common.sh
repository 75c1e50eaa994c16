# Shared by ./run and ./test, which source it from the project's root.

# install_packages play|test: installs the Debian packages that are missing.
install_packages() {
    local last='$' missing=() package
    [ "$1" = test ] || last='/^\[test\]/'
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: install what tools/scripts/packages.txt lists yourself." >&2
        return
    fi
    for package in $(sed -n "1,${last}p" tools/scripts/packages.txt | grep -v '^[#[]'); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
}

apt_install() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: $*"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "$@"
}

# install_test_peers: the Socket.IO server and client that the tests talk to. A node from anywhere
# will do, and Debian's packages would clash with it, so they are not in packages.txt.
install_test_peers() {
    local installed=tests/peers/node_modules/.package-lock.json
    command -v node >/dev/null || apt_install nodejs
    [ tests/peers/package-lock.json -nt "$installed" ] || return 0
    command -v npm >/dev/null || apt_install npm
    (cd tests/peers && npm ci --loglevel=error)
}

# build PRESET [TARGET...]: configures and builds; every target unless some are named.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
