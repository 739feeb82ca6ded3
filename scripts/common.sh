# SPDX-License-Identifier: GPL-3.0-or-later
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
  # Fonts for the scripts Liberation lacks (see the README's "Fonts").
  fonts-noto-ui-core fonts-dejavu-core fonts-wqy-microhei
  # Following a recitation offline (see the README's speech section).
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us
  qt6-multimedia-dev flite1-dev
)

# Everything: the program, the tests, the benchmarks and the fuzzing.
PACKAGES=(
  "${RUN_PACKAGES[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  flite espeak-ng
  desktop-file-utils appstream
  xvfb xdotool xclip x11-utils x11-xkb-utils imagemagick jq poppler-utils
  chromium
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

# run_skipped_as_user CTEST_LOG: reruns, as the unprivileged user "nobody",
# every test that the CTest run in CTEST_LOG (its output) reports as skipped.
# Some tests skip as root, who reads and writes any file; run as root (as
# on CI) this runs them where they mean something. Each runs from a copy of
# its program in a folder of its own, with the test's environment and a home
# of its own. A test that fails makes the status non-zero; one that skips
# again skips for another reason than the user's rights (the file system)
# and is named as such.
run_skipped_as_user() {
  local names
  names=$(sed -n 's/^[[:space:]]*[0-9]\{1,\} - \(.*\) (Skipped)$/\1/p' "$1")
  [ -n "$names" ] || return 0
  local tests status=0 name work
  tests=$(cd "$BUILD_DIR" && ctest --show-only=json-v1) || return
  while IFS= read -r name; do
    work=$(mktemp -d) || return
    chmod 755 "$work"
    mkdir -p "$work/home"
    local -a command=() environment=()
    mapfile -t command < <(jq -r --arg n "$name" '.tests[] | select(.name == $n) | .command[]' <<<"$tests")
    mapfile -t environment < <(jq -r --arg n "$name" \
      '.tests[] | select(.name == $n) | .properties[]? | select(.name == "ENVIRONMENT") | .value[]' <<<"$tests")
    if [ "${#command[@]}" -eq 0 ]; then
      echo "Cannot find the command of $name" >&2
      status=1
    else
      install -m 755 "${command[0]}" "$work/program"
      chown -R 65534:65534 "$work/home"
      echo "Running as nobody: $name"
      if (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work/home" TMPDIR="$work/home" "${environment[@]}" \
            setpriv --reuid=65534 --regid=65534 --clear-groups -- "$work/program" "${command[@]:1}") \
            >"$work/output" 2>&1 </dev/null; then
        if grep -q '\[  SKIPPED \]' "$work/output"; then
          grep -A1 ': Skipped$' "$work/output" || true
          echo "    Skipped as nobody too: not a matter of the user's rights"
        else
          echo "    Passed"
        fi
      else
        cat "$work/output"
        echo "$name failed as nobody" >&2
        status=1
      fi
    fi
    rm -rf "$work"
  done <<<"$names"
  return "$status"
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
