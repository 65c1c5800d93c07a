"""Valid starting inputs for every program, per input format.

Each format gives a list of small seeds (worked examples and random small
instances, cheap to run and to mutate) and each program may add large seeds
that sit just inside or just beyond one of its capacities. Inputs are bytes;
vorlith's seeds are argument lists.
"""

import random

# Capacities of the programs, as their sources declare them; the large seeds
# sit on both sides of each.
HOP_VERTICES = {"hop_climb_a": 1000005, "hop_climb_b": 1000005, "hop_climb_c": 1000005,
                "hop_climb_d": 1000005, "hop_climb_e": 200000}


def lines(*items):
    return "".join(str(item) + "\n" for item in items).encode()


def numbers_text(header, values):
    """A line of header numbers, then all the values on one line."""
    return lines(" ".join(map(str, header)), " ".join(map(str, values)))


def words_text(count, words, rng, one_per_line):
    if one_per_line:
        return lines(count, *words)
    text = str(count)
    for word in words:
        text += rng.choice([" ", "\n", "\t", "  "]) + word
    return (text + "\n").encode()


# --- hop-climb tests --------------------------------------------------------

def random_tree(rng, n):
    """Edges (u, v) of a random tree on 1..n and each vertex's parent."""
    labels = list(range(2, n + 1))
    rng.shuffle(labels)
    order = [1] + labels
    parent = {1: 0}
    edges = []
    for i in range(1, n):
        p = order[rng.randrange(max(0, i - 3), i)]
        parent[order[i]] = p
        edges.append((order[i], p) if rng.random() < 0.5 else (p, order[i]))
    rng.shuffle(edges)
    return edges, parent


def hop_climb_seed(rng, n, hops, queries, wild_hops=False):
    edges, parent = random_tree(rng, n)
    out = [n] + ["%d %d" % e for e in edges]
    out.append(hops if n > 1 else 0)
    for _ in range(hops if n > 1 else 0):
        s = rng.randrange(2, n + 1)
        t = s
        for _ in range(rng.randrange(1, 4)):
            t = parent[t] or t
        if wild_hops and rng.random() < 0.3:
            t = rng.randrange(1, n + 1)
        out.append("%d %d" % (s, t))
    out.append(queries)
    for _ in range(queries):
        budget = rng.choice([0, 1, 2, hops, rng.randrange(0, hops + 2)])
        out.append("%d %d" % (rng.randrange(1, n + 1), budget))
    return lines(*out)


def hop_climb_small(rng):
    seeds = [
        lines(4, "1 2", "2 3", "3 4", 2, "4 3", "4 1", 1, "4 1"),
        lines(6, "1 2", "2 3", "3 4", "4 5", "5 6", 4, "6 4", "6 1", "4 2", "5 3", 1, "6 2"),
        lines(4, "1 2", "1 3", "3 4", 2, "4 2", "4 3", 2, "4 2", "3 1"),
        lines(3, "3 2", "3 1", 1, "2 1", 2, "1 1", "2 0"),
        lines(1, 0, 3, "1 0", "1 0", "1 0"),
        lines(2, "1 2", 1, "2 1", 2, "2 1048576", "2 -1"),
        lines(3, "1 2", "2 3", 1, "2 3", 1, "2 1"),
    ]
    for n in (2, 5, 9, 30):
        seeds.append(hop_climb_seed(rng, n, rng.randrange(0, n + 2), rng.randrange(1, 6),
                                    wild_hops=n > 5))
    return seeds


def hop_climb_large(program):
    cap = HOP_VERTICES[program]
    if cap > 500000:
        # Only the first edge of a tree one vertex beyond the capacity.
        return [lines(cap + 1, "1 %d" % (cap + 1), "%d %d" % (cap + 1, cap + 1))]
    # A path up to and one beyond the capacity, a hop and a query at its end.
    def path(n):
        return lines(n, *("%d %d" % (v, v + 1) for v in range(1, n)), 1, "%d 1" % n, 1, "%d 0" % n)
    return [path(cap), path(cap + 1)]


# --- prefix pairing ---------------------------------------------------------

def pairable_words(rng, pairs):
    words = []
    for _ in range(pairs):
        word = "".join(rng.choice("abc") for _ in range(rng.randrange(1, 4)))
        partner = word + "".join(rng.choice("abc") for _ in range(rng.randrange(0, 3)))
        words += [word, partner]
    rng.shuffle(words)
    return words


def words_small(rng, one_per_line):
    examples = [
        (0, []),
        (1, ["a", "a"]),
        (2, ["ab", "a", "a", "abc"]),
        (2, ["b", "ba", "a", "ab"]),
        (2, ["ab", "a", "abc", "ab"]),
        (2, ["a", "ab", "a", "ac"]),
        (2, ["a", "b", "c", "cd"]),
    ]
    seeds = [words_text(n, words, rng, one_per_line) for n, words in examples]
    for pairs in (3, 5, 8):
        seeds.append(words_text(pairs, pairable_words(rng, pairs), rng, one_per_line))
    if one_per_line:
        seeds.append(b"2\n\nab\na\na\nabc\n")
        seeds.append(b"2\r\nab\r\na\r\na\r\nabc\r\n")
    return seeds


# Word-buffer and word-count capacities of the prefix-pairing programs.
WORD_BUFFERS = {"prefix_pairing_a": 200000, "prefix_pairing_b": 200000,
                "prefix_pairing_c": 1000005, "prefix_pairing_d": None,
                "prefix_pairing_e": 500500, "prefix_pairing_f": 500500}
WORD_COUNTS = {"prefix_pairing_c": 1000005, "prefix_pairing_d": 300005,
               "prefix_pairing_e": 500500, "prefix_pairing_f": 500500}


def words_large(program):
    one_per_line = program in ("prefix_pairing_e", "prefix_pairing_f")
    rng = random.Random(program)
    seeds = []
    buffer = WORD_BUFFERS[program] or 300000
    for length in (buffer - 2, buffer - 1, buffer, buffer + 1):
        seeds.append(words_text(1, ["a" * length, "a"], rng, one_per_line))
    if program in WORD_COUNTS:
        count = WORD_COUNTS[program]
        for words in (count - 1, count, count + 1):
            seeds.append(b"%d\n" % ((words + 1) // 2) + b"a\n" * words)
    return seeds


# --- star grids -------------------------------------------------------------

def grid_text(rows, n=None, m=None):
    n = len(rows) if n is None else n
    m = (len(rows[0]) if rows else 0) if m is None else m
    return lines("%d %d" % (n, m), *rows)


def star_grid_small(rng):
    seeds = [
        grid_text(["*"]),
        grid_text(["*.", ".*"]),
        grid_text(["*..", "...", "..*"]),
        grid_text([".*.", "*.*", ".*."]),
        grid_text(["*", ".", ".", "*"]),
        grid_text(["*.*.", "...*", ".*.."]),
        grid_text(["*..*"]),
        grid_text(["...", "..."]),
        grid_text([], 0, 3),
        grid_text(["", ""], 2, 0),
    ]
    for n, m in ((4, 6), (7, 3), (9, 9)):
        rows = ["".join("*" if rng.random() < 0.2 else "." for _ in range(m)) for _ in range(n)]
        seeds.append(grid_text(rows))
    return seeds


STAR_DIMS = {"star_hull_fill_a": 505, "star_hull_fill_b": 507, "star_hull_fill_c": 505,
             "star_hull_fill_d": None}
STAR_ROW_TEXT = {"star_hull_fill_a": 511, "star_hull_fill_b": None, "star_hull_fill_c": 511,
                 "star_hull_fill_d": 999}


def star_grid_large(program):
    seeds = []
    dim = STAR_DIMS[program]
    if dim is not None:
        for size in (dim, dim + 1):
            row = "*" + "." * (size - 2) + "*"
            seeds.append(grid_text([row] + ["." * size] * (size - 2) + [row]))
        seeds.append(grid_text(["*" * dim] * dim))
    else:
        seeds.append(grid_text(["*" + "." * 97 + "*"] + ["." * 99] * 3000 + ["*" + "." * 98]))
    text = STAR_ROW_TEXT[program]
    if text is not None:
        for length in (text, text + 1, text + 2, 300000):
            seeds.append(grid_text(["*" * length, "*" + "." * (length - 1)], 2, min(length, 3)))
    return seeds


# --- step levels ------------------------------------------------------------

def step_list_small(rng):
    seeds = [b"3 7\n1 5 2\n", b"1 8\n2\n", b"1 7\n2\n", b"1 2000\n1000\n", b"2 1\n2 3\n",
             b"2 3\n1 5\n", b"2 4\n3 1\n", b"0 5\n", b"2 0\n1 1\n", b"2 5\n3 1\n"]
    for _ in range(4):
        k = rng.randrange(1, 6)
        steps = [rng.randrange(1, 10) for _ in range(k)]
        seeds.append(numbers_text([k, rng.randrange(0, 60)], steps))
    return seeds


def step_list_large(program):
    def levels(k, target, step):
        return numbers_text([k, target], [step] * k)
    seeds = [levels(100, 500, 1), levels(101, 500, 1), levels(102, 500, 1), levels(150, 200, 1),
             levels(3, 3000, 1000), levels(3, 3003, 1001)]
    if program == "step_levels_b":
        seeds += [levels(2, 1000000, 1000), levels(2, 1000001, 1000)]
    return seeds


# --- value derangements -----------------------------------------------------

def value_list(values, n=None):
    n = len(values) if n is None else n
    return numbers_text([n], values)


def value_list_small(rng):
    seeds = [b"0\n", value_list([1]), value_list([1, 2]), value_list([1, 1, 2]),
             value_list([3, 3, 3]), value_list([1, 1, 2, 2]), value_list([2, 2, 1, 3, 3]),
             value_list([1, 2, 3, 1, 2, 3]), value_list([5], 1), value_list([3, 3]),
             value_list([7, 7, 9, 9]), b"-3\n"]
    for n in (5, 7, 8):
        seeds.append(value_list([rng.randrange(1, n + 1) for _ in range(n)]))
    return seeds


VALUE_ITEMS = {"value_derangements_a": 5006, "value_derangements_b": 3006,
               "value_derangements_c": 5000, "value_derangements_d": 3006}


def value_list_large(program):
    cap = VALUE_ITEMS[program]
    seeds = []
    if program == "value_derangements_a":
        # Equal values prune every branch at once, so even large n ends fast.
        for n in (cap, cap + 1, cap + 2):
            seeds.append(value_list([1] * n))
    else:
        for n in (cap, cap + 1, cap + 2):
            seeds.append(value_list([(i % n) + 1 for i in range(n)]))
        seeds.append(value_list([cap + 1, cap + 2, 0, -1], 4))
    return seeds


# --- capped ceiling sums ----------------------------------------------------

def capped_values_small(rng):
    seeds = [b"3 2\n5 10 1\n", b"2 3\n0 5\n", b"1 4\n9\n", b"2 2\n5 -4\n",
             b"3 1\n1000000000 1000000000 1000000000\n", b"0 2\n7\n", b"2 1\n5000000000 7\n",
             b"2 5\n3 100\n", b"2 5\n5 100\n"]
    for _ in range(3):
        n = rng.randrange(1, 7)
        values = [rng.randrange(0, 40) for _ in range(n)]
        seeds.append(numbers_text([n, rng.randrange(1, 6)], values))
    return seeds


# --- rotation breaks --------------------------------------------------------

def sequence_small(rng):
    seeds = [b"5\n3 4 5 1 2\n", b"5\n1 2 3 4 5\n", b"4\n1 2 4 3\n", b"2\n2 1\n", b"1\n1\n", b"0\n",
             b"4\n4 1 2 2\n", b"3\n2 3 4\n", b"2\n5 6\n"]
    for n in (6, 9):
        start = rng.randrange(0, n)
        seeds.append(value_list([(start + i) % n + 1 for i in range(n)]))
        perm = list(range(1, n + 1))
        rng.shuffle(perm)
        seeds.append(value_list(perm))
    return seeds


def sequence_large(program):
    if program != "rotation_break_b":
        return [value_list([i + 1 for i in range(200000)])]
    return [value_list([i + 1 for i in range(n)]) for n in (100499, 100500)]


# --- parity meets -----------------------------------------------------------

def four_numbers_small(rng):
    seeds = [b"0 0 0 0\n", b"1 0 1 0\n", b"1 3 0 0\n", b"2 5 3 2\n", b"0 150 0 150\n",
             b"3 1 1 4\n", b"-1 0 0 0\n", b"1 0 0 0\n"]
    for _ in range(3):
        seeds.append(("%d %d %d %d\n" % tuple(rng.randrange(-5, 200) for _ in range(4))).encode())
    return seeds


# --- the generator ----------------------------------------------------------

def vorlith_small(rng):
    return [["6", "7", "8", "2"], ["3", "1", "2", "5"], ["1", "0", "3", "1"], ["1", "1", "3", "1"],
            ["4", "2", "1", "0"], ["2", "-1", "3", "1"], ["2", "-1", "2", "4"], ["12", "12", "6", "3"],
            ["40", "60", "50", "3", "extra"], ["5", "4", "5"]]


def vorlith_large(program):
    return [["1000005", "0", "0", "1"], ["1000006", "1", "1", "1"], ["30", "1000", "1000", "2147483647"]]


FORMATS = {
    "args": (vorlith_small, vorlith_large),
    "hop_climb": (hop_climb_small, hop_climb_large),
    "word_tokens": (lambda rng: words_small(rng, False), words_large),
    "word_lines": (lambda rng: words_small(rng, True), words_large),
    "star_grid": (star_grid_small, star_grid_large),
    "step_list": (step_list_small, step_list_large),
    "value_list": (value_list_small, value_list_large),
    "capped_values": (capped_values_small, lambda program: []),
    "sequence": (sequence_small, sequence_large),
    "four_numbers": (four_numbers_small, lambda program: []),
}


def seeds_for(program, input_format, rng):
    """(small seeds, large seeds) of one program."""
    small, large = FORMATS[input_format]
    return small(rng), large(program)
