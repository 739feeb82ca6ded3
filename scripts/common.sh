# Shared set-up for scripts/run and scripts/test: installs what is missing,
# then configures and builds. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VERSEWELL_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  xvfb xdotool xclip x11-utils imagemagick jq
  clang libclang-rt-14-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  local p
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)"
}

# Builds the libFuzzer targets with clang in their own build folder and runs
# load_table_fuzzer for FUZZ_SECONDS (60) from the committed seeds. A finding
# (crash, sanitizer report, leak) makes the fuzzer exit non-zero, which fails
# the caller.
run_fuzz() {
  local dir="${VERSEWELL_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVERSEWELL_FUZZ=ON -DVERSEWELL_BUILD_GUI=OFF \
      -DVERSEWELL_BUILD_TESTS=OFF -DVERSEWELL_BUILD_BENCH=OFF
  fi
  cmake --build "$dir" --parallel "$(nproc)" --target load_table_fuzzer
  local work="$dir/fuzz-corpus"
  mkdir -p "$work"
  echo "Fuzzing LoadTableStream for ${FUZZ_SECONDS:-60} s"
  (cd "$dir" && "$dir/fuzz/load_table_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" \
    -print_final_stats=1 "$work" "$ROOT/fuzz/corpus")
}
