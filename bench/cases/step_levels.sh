# Step levels. a and b at the largest target with 100 levels for three kinds
# of step lengths; b also at a tiny target, where refilling its whole table is
# the cost (next to a floor that only fills such a table); c and d, which grow
# with the reached states, with every step length 1 so that all k * (n + 1)
# states are reached.
steps() {  # steps FILE LEVELS TARGET LOW HIGH [SMALL_SHARE]: random step lengths, fixed seed
  input "$1" python3 -c "
import random, sys
random.seed(7)
k, n, low, high, small = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5])
print(k, n)
print(*[random.randint(1, 10) if random.random() < small else random.randint(low, high) for _ in range(k)])
" "$2" "$3" "$4" "$5" "${6:-0}"
}
steps sl_100_1e6_small.txt 100 1000000 1 10
steps sl_100_1e6_mixed.txt 100 1000000 1 1000 0.3
steps sl_100_1e6_large.txt 100 1000000 500 1000
steps sl_2_tiny.txt 2 5 1 3
steps sl_10_1e6_ones.txt 10 1000000 1 1
steps sl_100_1e5_ones.txt 100 100000 1 1

for p in a b; do
  row "step_levels_$p k=100 n=1e6 steps 1..10" sl_100_1e6_small.txt $BIN/step_levels_$p
  row "step_levels_$p k=100 n=1e6 steps mixed" sl_100_1e6_mixed.txt $BIN/step_levels_$p
  row "step_levels_$p k=100 n=1e6 steps 500..1000" sl_100_1e6_large.txt $BIN/step_levels_$p
done
row "step_levels_b k=2 n=5 (whole-table refill)" sl_2_tiny.txt $BIN/step_levels_b
row "floor: fill a 1000001 x 100 int table" - $FLOORS/step_levels_floor_fill
for p in c d; do
  row "step_levels_$p k=10 n=1e6 steps 1" sl_10_1e6_ones.txt $BIN/step_levels_$p
  row "step_levels_$p k=100 n=1e5 steps 1" sl_100_1e5_ones.txt $BIN/step_levels_$p
done
