# The four star-hull fillers on full grids (505 x 505; 507 x 507 for b) of
# three shapes, next to a floor that only reads the rows and writes the cells.
grid() {  # grid N DENSITY SEED: a random N x N grid; DENSITY 0 gives one long diagonal
  python3 -c '
import random, sys
n, density = int(sys.argv[1]), float(sys.argv[2])
random.seed(int(sys.argv[3]))
print(n, n)
for r in range(n):
    if density == 0:
        print("".join("*" if c == r else "." for c in range(n)))
    else:
        print("".join("*" if random.random() < density else "." for c in range(n)))
' "$@"
}
for size in 505 507; do
  input "shf_dense_$size.txt" grid "$size" 0.5 1
  input "shf_sparse_$size.txt" grid "$size" 0.001 2
  input "shf_diagonal_$size.txt" grid "$size" 0 3
done
for shape in dense sparse diagonal; do
  for p in a c d; do
    row "star_hull_fill_$p, 505 x 505 $shape" "shf_${shape}_505.txt" "$BIN/star_hull_fill_$p"
  done
  row "star_hull_fill_b, 507 x 507 $shape" "shf_${shape}_507.txt" "$BIN/star_hull_fill_b"
done
row "floor: 505 x 505 rows read and cells written" shf_dense_505.txt "$FLOORS/star_hull_fill_floor_grid"
