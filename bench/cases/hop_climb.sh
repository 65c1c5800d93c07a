# Hop-climb solutions on vorlith tests, each next to the floor of reading the
# same input with the same idiom. hop_climb_d climbs one step at a time and
# hop_climb_b searches per query, so their tests hold fewer queries.
input hop_climb_c.txt $BIN/vorlith 1000000 1000000 1000000 3
input hop_climb_d.txt $BIN/vorlith 1000000 1000000 1000 3
input hop_climb_e.txt $BIN/vorlith 200000 200000 200000 3
input hop_climb_b.txt $BIN/vorlith 3000 3000 3000 3
row "hop_climb_c: vorlith 1000000 1000000 1000000 3" hop_climb_c.txt $BIN/hop_climb_c
row "floor: scanf of the same input" hop_climb_c.txt $FLOORS/hop_climb_floor_scanf
row "hop_climb_d: vorlith 1000000 1000000 1000 3" hop_climb_d.txt $BIN/hop_climb_d
row "floor: scanf of the same input" hop_climb_d.txt $FLOORS/hop_climb_floor_scanf
row "hop_climb_e: vorlith 200000 200000 200000 3" hop_climb_e.txt $BIN/hop_climb_e
row "floor: stream extraction of the same input" hop_climb_e.txt $FLOORS/hop_climb_floor_stream
row "hop_climb_b: vorlith 3000 3000 3000 3" hop_climb_b.txt $BIN/hop_climb_b
row "floor: scanf of the same input" hop_climb_b.txt $FLOORS/hop_climb_floor_scanf
