# Sourced by ./run and ./test from the top of the tree: installs what is missing and configures
# $build (build unless set), with the options in the array $configure.

install_missing_packages() {
  command -v dpkg-query >/dev/null || return 0 # Not Debian: CMake will name what it lacks.
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing_packages
build=${build:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja "${configure[@]}"
