# parity_meet_a tries every i = 0..a + b: at a + b = 2^31 - 2 and 2^31 - 1
# with valid inputs (only i = 0, or no i at all, passes the i <= c + d test),
# and with sums that wrap, where every other i has its cost computed. The
# bounded search and a formula program show the cost of a start alone.
input parity_meet_2e31m2.txt echo "1073741823 1073741823 0 0"
input parity_meet_2e31m1.txt echo "1000000000 1147483647 -5 3"
input parity_meet_costs.txt echo "0 2147483647 0 2147483647"
row "parity_meet_a, a + b = 2147483646, c + d = 0" parity_meet_2e31m2.txt $BIN/parity_meet_a
row "parity_meet_a, a + b = 2147483647, c + d = -2" parity_meet_2e31m1.txt $BIN/parity_meet_a
row "parity_meet_a, a + b = c + d = 2147483647 (sums wrap)" parity_meet_costs.txt $BIN/parity_meet_a
row "parity_meet_b, a + b = 2147483647" parity_meet_2e31m1.txt $BIN/parity_meet_b
row "parity_meet_g, a + b = 2147483647" parity_meet_2e31m1.txt $BIN/parity_meet_g
