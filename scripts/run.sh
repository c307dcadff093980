#!/usr/bin/env bash
# Installs what is missing, builds the release program and runs it.
# Without a display it runs headless; pass options through, e.g. --frames 300.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target frog
exec ./build/release/frog "$@"
