# Two commands on a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESETS := default asan

.PHONY: deps test play build bench format

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j$(JOBS)

test: deps
	@for p in $(PRESETS); do \
	  cmake --preset $$p && \
	  cmake --build --preset $$p -j$(JOBS) && \
	  ctest --preset $$p -j$(JOBS) --output-on-failure --no-tests=error || exit 1; \
	done

play: build
	@if [ -x build/default/host/wardrova ]; then build/default/host/wardrova; \
	else printf 'tap 398 236\nwait 1\nscreenshot build/default/play.png\ndump -\n' | build/default/host/wardrova-headless --script -; fi

bench: build
	@for b in build/default/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
