#!/usr/bin/env bash
# Installs every Debian package the project needs, only when something is missing.
# Quiet and non-interactive; uses sudo when not run as root. Run twice, it does nothing.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake pkg-config
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev
  libwxgtk3.2-dev libwxgtk-media3.2-dev libgtk-3-dev
  libsqlite3-dev
  xvfb xauth
  xdotool imagemagick libx11-dev
  fonts-dejavu-core fonts-liberation
  adwaita-icon-theme
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "setup: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq >/dev/null
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
