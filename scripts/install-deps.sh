#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  googletest libgtest-dev libgmock-dev
  libicu-dev libxml2-dev libsqlite3-dev libzip-dev libssl-dev
  qt6-base-dev libcurl4-openssl-dev fonts-liberation2
  qpdf
  # The toolkit's own translations (its file dialogs and standard buttons in French).
  qt6-translations-l10n
)

# The fuzz targets (scripts/fuzz.sh) also need clang and its run-time libraries.
if [[ "${QL_FUZZ_DEPS:-0}" == 1 ]]; then
  PACKAGES+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
