# The rotation checkers on a rotation of 1..10^6 (every pair tested),
# rotation_break_b at its 100499, an early break in 10^6 numbers (which
# rotation_break_a stops reading at), and floors that only read.
input rotation_1e6.txt awk 'BEGIN { n = 1000000; print n; for (i = 0; i < n; i++) print (i + 300000) % n + 1 }'
input rotation_100499.txt awk 'BEGIN { n = 100499; print n; for (i = 0; i < n; i++) print (i + 30000) % n + 1 }'
input rotation_early_break.txt awk 'BEGIN { n = 1000000; print n; print 1; for (i = 1; i < n; i++) print n - i + 1 }'
row "rotation_break_a, rotation of 10^6" rotation_1e6.txt $BIN/rotation_break_a
row "rotation_break_c, rotation of 10^6" rotation_1e6.txt $BIN/rotation_break_c
row "rotation_break_b, rotation of 100499" rotation_100499.txt $BIN/rotation_break_b
row "rotation_break_a, 10^6 numbers, break at 2" rotation_early_break.txt $BIN/rotation_break_a
row "rotation_break_c, 10^6 numbers, break at 2" rotation_early_break.txt $BIN/rotation_break_c
row "floor: 10^6 numbers through scanf" rotation_1e6.txt $FLOORS/rotation_break_floor_read scanf
row "floor: 10^6 numbers through detached cin" rotation_1e6.txt $FLOORS/rotation_break_floor_read stream
