# Every spelling of a help request gives the same text as its full form,
# with status 0; spellings below the minimum length are unknown options.
check() {  # check WORD REFERENCE
    "$QOR" "$2" 2>ref.txt >/dev/null
    "$QOR" "$1" 2>got.txt >/dev/null
    status=$?
    if cmp -s ref.txt got.txt; then same=same; else same=DIFFERENT; fi
    echo "$1 -> $2: $same, status $status"
}
for w in -h -he -hello --help --h -? --?; do check "$w" -help; done
for w in -v -ve -vers --version --v; do check "$w" -version; done
for w in -lic -lice -licen -license -licence --licence --lic -help-licence -help-license --help-licence -h-li; do
    check "$w" -licence
done
for w in --help-usage -h-u -help-us; do check "$w" -help-usage; done
for w in -l -li -licensed -b -versions -x -v-li -version-usage -help-bogus -h- -h-x-y; do
    "$QOR" "$w" -execute '' >/dev/null 2>err.txt
    echo "$w: status $? $(cat err.txt)"
done
