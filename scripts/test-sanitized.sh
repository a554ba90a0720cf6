#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there (CI runs it after scripts/test.sh).
# Any sanitizer report fails the run. The flags and the sanitizer options
# are the "asan" presets of CMakePresets.json.
#
# Its ASAN_OPTIONS hold intercept_tls_get_addr=0: the sanitizer runtime of
# GCC 12 and 13 misreads a dynamic TLS block as an old glibc header when the
# block happens to lie at one offset, and LeakSanitizer then dies at exit
# (signal 11, "bogus DTLS range") after every test passed; the C library of
# Debian 12's update 2.36-9+deb12u15 places blocks so that it strikes often.
# Without the interceptor leaks are still found (memory reachable only from
# a dynamic TLS block would be reported as a leak; the program keeps none
# there). The option can go once the compiler's sanitizer runtime no longer
# shows the fault: after a compiler upgrade, run this script without it on a
# machine with that C library.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"
