#!/usr/bin/env bash
# Builds the web page and serves it on 127.0.0.1 until interrupted, printing its address.
#   scripts/run-web.sh [PORT]   (any free port by default)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
exec node scripts/serve.mjs build/web/site "${1:-0}"
