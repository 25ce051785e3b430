# Options for programs of the sanitize preset, sourced from the top of the tree. Qt WebEngine deletes some of its
# own objects by the wrong size, and ASan cannot forgive that for one library only, so the size check is off. Leaks
# are reported but for the globals that tools/leaks.supp names.
export ASAN_OPTIONS=new_delete_type_mismatch=0
export LSAN_OPTIONS="suppressions=$(realpath "$(dirname "${BASH_SOURCE[0]}")")/leaks.supp"
export UBSAN_OPTIONS=print_stacktrace=1
