# vorlith at full size, next to a floor that writes as many integers through
# the same formatted stream insertion.
row "vorlith 1000000 1000000 1000000 3" - $BIN/vorlith 1000000 1000000 1000000 3
row "floor: 6000002 ints through cout" - $FLOORS/floor_stream_ints 6000002
