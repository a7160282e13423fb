#!/bin/sh
# Debian's Chromium with the flags of every run of the reader tests, for
# tools that start it themselves (Ace by DAISY, through Puppeteer).
exec /usr/bin/chromium --disable-gpu --disable-quic --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync "$@"
