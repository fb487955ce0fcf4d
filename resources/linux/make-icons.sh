#!/usr/bin/env bash
# Renders resources/monvirta.svg into the hicolor PNG sizes. The PNGs are committed, so a
# build never needs this; run it after changing the drawing (needs librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
  mkdir -p "icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" ../monvirta.svg -o "icons/hicolor/${size}x${size}/apps/monvirta.png"
done
