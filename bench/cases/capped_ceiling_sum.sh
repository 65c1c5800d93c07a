# The capped sums on 10^6 numbers whose first number makes 10 rounds, the
# simulation on 10^6 rounds over three numbers, and floors that only read.
input capped_1e6.txt awk 'BEGIN { srand(7101); print 1000000, 7; print 70
  for (i = 1; i < 1000000; i++) print int(rand() * 1000000000) }'
input capped_rounds.txt printf '3 1\n1000001 5 0\n'
for p in a b c d; do
  row "capped_ceiling_sum_$p, 10^6 numbers" capped_1e6.txt $BIN/capped_ceiling_sum_$p
done
row "capped_ceiling_sum_b, 10^6 rounds over 3 numbers" capped_rounds.txt $BIN/capped_ceiling_sum_b
row "floor: 10^6 numbers through scanf" capped_1e6.txt $FLOORS/capped_ceiling_sum_floor_read scanf
row "floor: 10^6 numbers through cin (synced)" capped_1e6.txt $FLOORS/capped_ceiling_sum_floor_read stream
