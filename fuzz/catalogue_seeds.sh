#!/usr/bin/env bash
# Writes one seed per shipped catalogue file for catalogues_fuzz into the folder $1: the
# harness's file-selector byte, then the file's text.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: fuzz/catalogue_seeds.sh OUTPUT_DIR}
mkdir -p "$out"
i=0
for name in sprites translations ingredients fish dishes equipment customers hats quests; do
  { printf "\\x$(printf %02x "$i")"; cat "data/$name.json"; } >"$out/$name"
  i=$((i + 1))
done
