#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Non-interactive and safe to run any number of times.
set -euo pipefail

packages=(
  g++ cmake make python3
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev
  libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev fonts-dejavu-core
  libtweeny-dev  # only the tween comparison benchmark
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer)
  clang-format  # scripts/check-format.sh
  valgrind  # the ordinary-frame probe's callgrind switches (bench_ordinary_frames)
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
