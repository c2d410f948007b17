#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, only when some are missing.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libcairo2-dev libsqlite3-dev libpng-dev libfontconfig-dev libglib2.0-dev libportal-dev libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libfmt-dev nlohmann-json3-dev
  fonts-quicksand fontconfig xvfb x11-apps
  # Fallback fonts for what Quicksand lacks: CJK (5 MB; fonts-noto-cjk is 90 MB) and emoji
  # as outlines SDL_ttf scales (3 MB). Validators for the installed desktop files.
  fonts-wqy-microhei fonts-symbola desktop-file-utils appstream
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
