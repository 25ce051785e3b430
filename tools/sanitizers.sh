# Options for programs of the sanitize preset. Qt WebEngine deletes some of its own objects by the wrong size,
# and it and fontconfig never free their globals; our leaks show in the benchmark's growth figure.
export ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0:new_delete_type_mismatch=0
export UBSAN_OPTIONS=print_stacktrace=1
