# Prefix pairing: each program at a large input within its capacity, next to
# a floor that reads the same input the same way and writes as many lines.
# Every input pairs a word of a distinct letter code with an extension of it,
# in shuffled order, so each program forms a complete pairing.
pairing_words() {  # pairing_words N CODE_LETTERS SEED: the word list, one word per line
  python3 - "$@" <<'PY'
import random, sys
n, code_letters, seed = map(int, sys.argv[1:])
rng = random.Random(seed)
letters = "abcdefghijklmnopqrstuvwxyz"
# prefix_pairing_a knows prefixes only by a key modulo 1000000007: keep out
# pairs with a prefix whose key equals that of another prefix.
seen = {}
def fits(words):
    new = {}
    for w in words:
        h = 0
        for k, ch in enumerate(w):
            h = (h * 239 + ord(ch)) % 1000000007
            if seen.get(h, w[:k + 1]) != w[:k + 1] or new.get(h, w[:k + 1]) != w[:k + 1]:
                return None
            new[h] = w[:k + 1]
    return new
words, i = [], 0
while len(words) < 2 * n:
    code = "".join(letters[i // 26**k % 26] for k in range(code_letters))
    i += 1
    base = code + "".join(rng.choice(letters) for _ in range(rng.randint(0, 2)))
    pair = [base, base + "".join(rng.choice(letters) for _ in range(rng.randint(1, 3)))]
    keys = fits(pair)
    if keys is not None:
        seen.update(keys)
        words += pair
rng.shuffle(words)
print(n)
print("\n".join(words))
PY
}
input prefix_pairing_100000.txt pairing_words 100000 4 1
input prefix_pairing_500002.txt pairing_words 500002 5 2
input prefix_pairing_150002.txt pairing_words 150002 4 3
input prefix_pairing_250249.txt pairing_words 250249 4 4
row "prefix_pairing_a n=100000 (2n = 200000 words, 1.2e6 letters)" prefix_pairing_100000.txt $BIN/prefix_pairing_a
row "prefix_pairing_b n=100000" prefix_pairing_100000.txt $BIN/prefix_pairing_b
row "floor: scanf words, cout lines, n=100000" prefix_pairing_100000.txt $FLOORS/prefix_pairing_floor_scanf_words
row "prefix_pairing_c n=500002 (2n = 1000004 words)" prefix_pairing_500002.txt $BIN/prefix_pairing_c
row "floor: scanf words, cout lines, n=500002" prefix_pairing_500002.txt $FLOORS/prefix_pairing_floor_scanf_words
row "prefix_pairing_d n=150002 (2n = 300004 words)" prefix_pairing_150002.txt $BIN/prefix_pairing_d
row "floor: cin words, cout endl lines, n=150002" prefix_pairing_150002.txt $FLOORS/prefix_pairing_floor_stream_words
row "prefix_pairing_e n=250249 (2n = 500498 lines)" prefix_pairing_250249.txt $BIN/prefix_pairing_e
row "prefix_pairing_f n=250249" prefix_pairing_250249.txt $BIN/prefix_pairing_f
row "floor: line reads, printf lines, n=250249" prefix_pairing_250249.txt $FLOORS/prefix_pairing_floor_line_words
