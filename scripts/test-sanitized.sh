#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan/ and runs every test there (CI runs it after scripts/test.sh).
# Any sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-build
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUORVEL_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-asan -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
# intercept_tls_get_addr=0: the sanitizer runtime of GCC 12 and 13 misreads
# a dynamic TLS block as an old glibc header when the block happens to lie
# at one offset, and LeakSanitizer then dies at exit (signal 11, "bogus
# DTLS range") after every test passed; glibc 2.36-9+deb12u15 places blocks
# so that it strikes often. Without the interceptor, leaks are still found
# (memory reachable only from a dynamic TLS block would be reported as a
# leak; the program keeps none there). It can go once the compiler's
# sanitizer runtime no longer shows the fault: after a compiler upgrade,
# run this script without it on a machine with that C library.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
