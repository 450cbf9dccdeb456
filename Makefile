# One word for each thing a newcomer wants: `make run` starts the quiz,
# `make test` runs every test. Both install what is missing first.

JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-sanitize assets bench clean

all: build

deps:
	@bash scripts/install-deps.sh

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
