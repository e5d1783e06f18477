# Shared by the tests of random programs (sourced from a case's .sh): runs
# the programs generate.py writes for seeds 1 to COUNT as usual and with
# the speed-ups off (QOR_SPEEDUPS=off), and reports every program whose
# output differs or that fails.
#   . "$TESTS/fast_and_plain.sh"; compare_fast_and_plain COUNT
compare_fast_and_plain() {
    bad=0
    for seed in $(seq 1 "$1"); do
        python3 generate.py $seed >p$seed.qor
        "$QOR" p$seed.qor >fast.txt 2>&1
        QOR_SPEEDUPS=off "$QOR" p$seed.qor 2>/dev/null >plain.txt
        grep -v '^---' fast.txt >fast-out.txt
        if ! cmp -s fast-out.txt plain.txt; then
            echo "program $seed differs:"
            cat p$seed.qor
            diff fast-out.txt plain.txt | head -20
            bad=$((bad + 1))
        fi
        if grep -q '^---Error' fast.txt; then
            echo "program $seed failed:"
            grep '^---Error' fast.txt
            bad=$((bad + 1))
        fi
    done
    echo "$bad of $1 differ"
}
