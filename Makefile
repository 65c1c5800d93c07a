# Thin front end for CMake. `make demo` and `make test` are the two commands
# of the README; the rest are for development.
JOBS ?= $(shell nproc)

.PHONY: all demo test test-asan bench clean

all:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
	cmake --build build -j $(JOBS)

demo: all
	build/bin/vorlith 12 12 6 3 | tee build/demo-test.txt
	@echo "--- answers of hop_climb_c:"
	@if [ -x build/bin/hop_climb_c ]; then build/bin/hop_climb_c < build/demo-test.txt; fi

test: all
	cd build && ctest --output-on-failure -j $(JOBS)

test-asan:
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

bench: all
	bench/run

clean:
	rm -rf build build-asan
