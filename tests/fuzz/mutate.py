"""Mutations of program inputs (bytes) and of vorlith's argument lists.

Every mutation draws only from the random generator it is given, so one seed
of the generator always yields the same sequence of inputs.
"""

import re

NUMBER = re.compile(rb"[+-]?[0-9]+")
WORD = re.compile(rb"[A-Za-z*.]+")

# Counts and numbers that sit on a boundary of 32- and 64-bit arithmetic or of
# some program's capacity.
BOUNDARY_NUMBERS = [
    0, 1, 2, 3, -1, -2, 10, 19, 20, 30, 99, 100, 101, 102, 505, 506, 507, 508, 511, 512, 999, 1000,
    1001, 1023, 1024, 3006, 3007, 3008, 5000, 5001, 5002, 5006, 5007, 5008, 100499, 100500, 199999,
    200000, 200001, 300004, 300005, 500499, 500500, 1000000, 1000001, 1000004, 1000005, 1000006,
    1000000007, 1048575, 1048576, 1073741823, 1073741824, 2147483646, 2147483647, -2147483647,
    -2147483648, 2147483648, -2147483649, 4294967295, 4294967296, 4294967297, 10 ** 9, -10 ** 9,
    9223372036854775807, -9223372036854775808, 9223372036854775808, 18446744073709551616,
    10 ** 30,
]

# Lengths of long tokens: every fixed buffer of the programs, and beyond.
LONG_LENGTHS = [510, 511, 512, 513, 998, 999, 1000, 1001, 199998, 199999, 200000, 200001, 300000,
                500497, 500498, 500499, 500500, 1000004, 1000005, 1000006]

ODD_BYTES = b"\x00\r\n\t\v\f -+*.#@`{|}~AZaz09\x7f\x80\xff"


def choose_long_length(rng):
    return rng.choice(LONG_LENGTHS) if rng.random() < 0.7 else rng.randrange(1, 300001)


def number(text):
    """The value of a decimal token; tokens of more than 40 digits count as
    10^40 with their sign, which is out of every range all the same."""
    if len(text.lstrip(b"+-")) > 40:
        return -10 ** 40 if text.startswith(b"-") else 10 ** 40
    return int(text)


def numbers(data):
    return list(NUMBER.finditer(data))


def replace_span(data, span, new):
    return data[:span[0]] + new + data[span[1]:]


def pick_number(rng, found):
    # Counts come first in every format: favour the first few numbers.
    if rng.random() < 0.25:
        return found[rng.randrange(min(3, len(found)))]
    return rng.choice(found)


def number_value(rng, found, match):
    value = number(match.group())
    first = number(found[0].group())
    choice = rng.random()
    if choice < 0.55:
        return rng.choice(BOUNDARY_NUMBERS)
    if choice < 0.8:  # just past the range that the first count declares
        return rng.choice([first + 1, first + 2, first, 0, -1, -first, 2 * first + 1])
    return rng.choice([value + 1, value - 1, -value, value * 2 + 1, value ^ 1])


def mutate_number(rng, data):
    found = numbers(data)
    if not found:
        return insert_bytes(rng, data)
    match = pick_number(rng, found)
    return replace_span(data, match.span(), str(number_value(rng, found, match)).encode())


def mutate_line(rng, data):
    """The numbers of one line out of range, all or each by chance (at most
    eight of them): an edge or a query whose two vertices are both wrong."""
    found = numbers(data)
    if not found:
        return insert_bytes(rng, data)
    line_start = data.rfind(b"\n", 0, rng.choice(found).start()) + 1
    line_end = data.find(b"\n", line_start)
    line_end = len(data) if line_end < 0 else line_end
    on_line = [m for m in found if line_start <= m.start() < line_end]
    if rng.random() < 0.5:
        on_line = [m for m in on_line if rng.random() < 0.5]
    chosen = sorted(rng.sample(on_line, min(8, len(on_line))), key=lambda m: m.start())
    for match in reversed(chosen):
        data = replace_span(data, match.span(), str(number_value(rng, found, match)).encode())
    return data


def long_number(rng, data):
    found = numbers(data)
    digits = rng.choice([b"9", b"1", b"0"]) * rng.choice([11, 20, 40, 1000, 300000])
    if rng.random() < 0.3:
        digits = b"-" + digits
    if not found:
        return data + digits
    return replace_span(data, pick_number(rng, found).span(), digits)


def odd_characters(rng, data):
    """Characters outside the alphabet of words and grid rows."""
    found = list(WORD.finditer(data))
    if not found:
        return flip_byte(rng, data)
    match = rng.choice(found)
    word = bytearray(match.group())
    for _ in range(rng.randrange(1, 4)):
        word[rng.randrange(len(word))] = rng.choice(ODD_BYTES)
    return replace_span(data, match.span(), bytes(word))


def long_token(rng, data):
    fill = rng.choice([b"a", b"z", b"*", b".", b"ab", b"9"])
    length = choose_long_length(rng)
    token = (fill * length)[:length]
    found = list(WORD.finditer(data)) or numbers(data)
    if found and rng.random() < 0.7:
        return replace_span(data, rng.choice(found).span(), token)
    at = rng.randrange(len(data) + 1)
    return data[:at] + token + data[at:]


def truncate(rng, data):
    return data[:rng.randrange(len(data) + 1)]


def flip_byte(rng, data):
    if not data:
        return bytes([rng.randrange(256)])
    at = rng.randrange(len(data))
    value = data[at] ^ (1 << rng.randrange(8)) if rng.random() < 0.5 else rng.choice(ODD_BYTES)
    return data[:at] + bytes([value]) + data[at + 1:]


def insert_bytes(rng, data):
    at = rng.randrange(len(data) + 1)
    extra = bytes(rng.choice(ODD_BYTES) if rng.random() < 0.5 else rng.randrange(256)
                  for _ in range(rng.randrange(1, 9)))
    return data[:at] + extra + data[at:]


def delete_bytes(rng, data):
    if not data:
        return data
    at = rng.randrange(len(data))
    return data[:at] + data[at + rng.randrange(1, 17):]


def line_ends(rng, data):
    """CR/LF mixes: all, some or none of the line feeds get a carriage return."""
    choice = rng.random()
    if choice < 0.3:
        return data.replace(b"\n", b"\r\n")
    if choice < 0.45:
        return data.replace(b"\n", b"\r")
    if choice < 0.6:
        return data.rstrip(b"\r\n")
    pieces = data.split(b"\n")
    return b"".join(piece + rng.choice([b"\n", b"\r\n", b"\r", b"\n\n", b"\r\r\n"])
                    for piece in pieces[:-1]) + pieces[-1]


def repeat_chunk(rng, data):
    if not data:
        return data
    start = rng.randrange(len(data))
    chunk = data[start:start + rng.randrange(1, 40)]
    return data[:start] + chunk * rng.choice([2, 3, 10, 100, 1000, 20000]) + data[start:]


def swap_lines(rng, data):
    pieces = data.split(b"\n")
    if len(pieces) < 3:
        return truncate(rng, data)
    i, j = rng.randrange(len(pieces)), rng.randrange(len(pieces))
    pieces[i], pieces[j] = pieces[j], pieces[i]
    return b"\n".join(pieces)


def whole_input(rng, data):
    choice = rng.random()
    if choice < 0.3:
        return b""
    if choice < 0.7:
        return bytes(rng.randrange(256) for _ in range(rng.randrange(1, 257)))
    if choice < 0.85:
        return bytes(rng.choice(b" \t\r\n\v\f") for _ in range(rng.randrange(1, 20)))
    return bytes(rng.choice(b"0123456789- \n") for _ in range(rng.randrange(1, 60)))


MUTATIONS = [
    (mutate_number, 6), (mutate_line, 4), (truncate, 3), (flip_byte, 3), (insert_bytes, 2), (delete_bytes, 2),
    (odd_characters, 3), (long_token, 2), (long_number, 1), (line_ends, 2), (repeat_chunk, 1),
    (swap_lines, 1), (whole_input, 1),
]
_OPS = [op for op, _ in MUTATIONS]
_WEIGHTS = [weight for _, weight in MUTATIONS]


def mutate(rng, data):
    """One to four stacked mutations of an input."""
    for _ in range(1 + min(3, int(rng.expovariate(1.2)))):
        data = rng.choices(_OPS, _WEIGHTS)[0](rng, data)
    return data


# --- vorlith's command lines ------------------------------------------------

ODD_ARGUMENTS = ["", "x", "-", "+5", "007", " 5", "5abc", "-0", "0x10", "1e5", "\t3", "99999999999",
                 "-99999999999"]


def mutate_args(rng, args):
    args = list(args)
    for _ in range(1 + min(3, int(rng.expovariate(1.2)))):
        choice = rng.random()
        if choice < 0.5 and args:
            at = rng.randrange(min(4, len(args)))
            args[at] = str(rng.choice(BOUNDARY_NUMBERS)) if rng.random() < 0.7 else rng.choice(ODD_ARGUMENTS)
        elif choice < 0.65 and args:
            del args[rng.randrange(len(args))]
        elif choice < 0.8:
            args.append(rng.choice(ODD_ARGUMENTS + ["seed", "1", "a" * 100000]))
        elif args:
            at = rng.randrange(len(args))
            args[at] = args[at] + rng.choice(["0", "9", "-", " ", "x"])
    return args
