# Shared set-up for scripts/run and scripts/test: installs what is missing,
# then configures and builds. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${VERSEWELL_BUILD_DIR:-$ROOT/build}"

# What building and running the program need.
RUN_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libicu-dev
  fonts-liberation
)

# Everything: the program, the tests, the benchmarks and the fuzzing.
PACKAGES=(
  "${RUN_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  desktop-file-utils appstream
  xvfb xdotool xclip x11-utils x11-xkb-utils imagemagick jq
  clang libclang-rt-14-dev
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# ensure_packages PACKAGE...: installs those that are missing.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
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

# The value of a CMake option in the build folder's cache, empty before the
# first configure.
cached_option() {
  sed -n "s/^$1:BOOL=//p" "$BUILD_DIR/CMakeCache.txt" 2>/dev/null || true
}

# configure_and_build with_tests|program_only: configures the build folder
# when it is new or lacks the tests that are asked for, then builds.
# program_only builds only the program and never needs the test packages;
# it uses a folder configured with tests as it is.
configure_and_build() {
  local tests=OFF
  [ "$1" = with_tests ] && tests=ON
  if [ ! -f "$BUILD_DIR/build.ninja" ] || { [ "$tests" = ON ] && [ "$(cached_option VERSEWELL_BUILD_TESTS)" != ON ]; }; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVERSEWELL_BUILD_TESTS="$tests" -DVERSEWELL_BUILD_BENCH="$tests"
  fi
  if [ "$tests" = ON ]; then
    cmake --build "$BUILD_DIR" --parallel "$(nproc)"
  else
    cmake --build "$BUILD_DIR" --parallel "$(nproc)" --target versewell
  fi
}

# Builds the libFuzzer targets with clang in their own build folder and runs
# load_table_fuzzer for FUZZ_SECONDS (60) from the committed seeds. A finding
# (crash, sanitizer report, leak) makes the fuzzer exit non-zero, and so does
# a failed build; either is this function's status. Each step checks its own
# status, since callers may run it where `set -e` does not apply.
run_fuzz() {
  local dir="${VERSEWELL_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVERSEWELL_FUZZ=ON -DVERSEWELL_BUILD_GUI=OFF \
      -DVERSEWELL_BUILD_TESTS=OFF -DVERSEWELL_BUILD_BENCH=OFF || return
  fi
  cmake --build "$dir" --parallel "$(nproc)" --target load_table_fuzzer || return
  local work="$dir/fuzz-corpus"
  mkdir -p "$work" || return
  echo "Fuzzing LoadTableStream for ${FUZZ_SECONDS:-60} s"
  (cd "$dir" && "$dir/fuzz/load_table_fuzzer" -max_total_time="${FUZZ_SECONDS:-60}" \
    -print_final_stats=1 "$work" "$ROOT/fuzz/corpus")
}
