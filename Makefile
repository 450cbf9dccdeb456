# One word for each thing a newcomer wants: `make run` starts the quiz,
# `make test` runs every test. Both install what is missing first: `make run`
# what building and running the quiz needs, `make test` and `make bench` what
# the tests and the benchmarks need as well.

JOBS ?= $(shell nproc)

# The package group `deps` installs; a target's value holds for everything
# it depends on, so the packages are checked and installed once, together.
DEPS = run
test test-sanitize bench: DEPS = test

.PHONY: all deps build run test test-sanitize assets bench clean

all: build

deps:
	@bash scripts/install-deps.sh $(DEPS)

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/vapour-quiz

test: build
	ctest --preset default -j $(JOBS)
	$(MAKE) --no-print-directory test-sanitize

test-sanitize: deps
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

assets: build
	cmake --build --preset default --target assets

bench: build
	cmake --build --preset default --target bench
	./build/default/bench/run-bench

clean:
	rm -rf build
