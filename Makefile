# Thin front end for CMake. `make demo` and `make test` are the two commands
# of the README; the rest are for development.
JOBS ?= $(shell nproc)

.PHONY: all asan demo test test-release test-asan fuzz bench clean

all:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

demo: all
	@echo "--- vorlith 20 5 6 1: a 20-vertex test with 5 hop edges and 6 queries"
	build/bin/vorlith 20 5 6 1 | tee build/demo-test.txt
	@echo "--- answers of hop_climb_c and hop_climb_b (they agree on generated tests):"
	build/bin/hop_climb_c < build/demo-test.txt | paste -sd ' '
	build/bin/hop_climb_b < build/demo-test.txt | paste -sd ' '

# Every test: the suite in the release build, the same suite under the
# sanitizers, and a short fuzz pass with a fixed seed.
test: test-release test-asan fuzz

test-release: all
	cd build && ctest --output-on-failure -j $(JOBS)

asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON
	cmake --build build-asan -j $(JOBS)

test-asan: asan
	cd build-asan && ctest --output-on-failure -j $(JOBS)

fuzz: all asan
	tests/fuzz/run --build build-asan --release build --seed 1 --seconds 5

bench: all
	bench/run

clean:
	rm -rf build build-asan
