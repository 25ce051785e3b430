# Options for programs of the sanitize preset. Qt WebEngine and fontconfig never free their globals, so leaks
# are left to the benchmark's growth figure.
export ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0
export UBSAN_OPTIONS=print_stacktrace=1
