# Value-derangement counters: the modular counters at their capacities, on a
# few large classes and on all-distinct values, and the backtracking counter on
# 12 and 13 distinct values (13 takes billions of steps, so it runs once).
vd_values() {  # vd_values N CLASSES: N values, item i of class i mod CLASSES + 1
  awk -v n="$1" -v c="$2" 'BEGIN { print n; for (i = 0; i < n; i++) printf "%d%s", i % c + 1, (i < n - 1 ? " " : "\n") }'
}
input vd_3006_classes.txt vd_values 3006 3
input vd_3006_distinct.txt vd_values 3006 3006
input vd_5000_classes.txt vd_values 5000 3
input vd_5000_distinct.txt vd_values 5000 5000
input vd_12_distinct.txt vd_values 12 12
input vd_13_distinct.txt vd_values 13 13
row "value_derangements_b, 3006 values in 3 classes" vd_3006_classes.txt $BIN/value_derangements_b
row "value_derangements_b, 3006 distinct values" vd_3006_distinct.txt $BIN/value_derangements_b
row "value_derangements_d, 3006 values in 3 classes" vd_3006_classes.txt $BIN/value_derangements_d
row "value_derangements_d, 3006 distinct values" vd_3006_distinct.txt $BIN/value_derangements_d
row "value_derangements_c, 5000 values in 3 classes" vd_5000_classes.txt $BIN/value_derangements_c
row "value_derangements_c, 5000 distinct values" vd_5000_distinct.txt $BIN/value_derangements_c
row "value_derangements_a, 12 distinct values" vd_12_distinct.txt $BIN/value_derangements_a
RUNS=1 row "value_derangements_a, 13 distinct values (one run)" vd_13_distinct.txt $BIN/value_derangements_a
