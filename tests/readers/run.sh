#!/usr/bin/env bash
# Runs one reader test, SCRIPT.mjs, with Node.js: installs the npm packages
# that package-lock.json pins into WORK/node_modules when they are missing
# or older (npm ci, never a browser download), copies the test into
# WORK/SCRIPT/ and runs it there with a fresh WORK/SCRIPT/out/ for what it
# makes (its books, reports and screens). Exits 77, skipped, where Node.js,
# npm or Debian's Chromium is missing.
#   run.sh SOURCE_DIR WORK SCRIPT TESSARC
set -euo pipefail
source=$1 work=$2 script=$3 tessarc=$4

for program in node npm /usr/bin/chromium; do
  if ! command -v "$program" >/dev/null; then
    echo "[  SKIPPED ] $program is not installed"
    exit 77
  fi
done

mkdir -p "$work/$script"
(
  flock 9
  if ! cmp -s "$source/package-lock.json" "$work/node_modules/.installed-package-lock.json"; then
    cp "$source/package.json" "$source/package-lock.json" "$work/"
    (cd "$work" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp "$source/package-lock.json" "$work/node_modules/.installed-package-lock.json"
  fi
) 9>"$work/.npm-lock"

cp "$source"/*.mjs "$source/viewer.html" "$source/chromium.sh" "$work/$script/"
rm -rf "$work/$script/out"
mkdir "$work/$script/out"
exec node "$work/$script/$script.mjs" "$work/$script/out" "$tessarc"
