# Two commands on a fresh Debian machine: `make play` and `make test`.
JOBS ?= $(shell nproc)
PRESETS := default asan

.PHONY: deps test play build bench format web serve web-test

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
	@$(MAKE) --no-print-directory fuzz
	@$(MAKE) --no-print-directory web-test

# The desktop game. Its exit status is the target's: without a display wardrova says so in one line
# (pointing at `make serve` and the headless driver) and the target fails.
play: build
	@if [ -x build/default/host/wardrova ]; then build/default/host/wardrova; \
	else printf 'tap 398 236\nwait 1\nscreenshot build/default/play.png\ndump -\n' | build/default/host/wardrova-headless --script -; fi

# The browser build: build/web/site is a static folder to copy to any web host. It carries the
# native build's resource pack (only the art generator and the resources are built natively), and
# its codecs are built once from Debian's sources.
web: deps
	cmake --preset default
	cmake --build --preset default -j$(JOBS) --target resources
	@scripts/build-wasm-codecs
	@. scripts/web-env && cmake --preset web && cmake --build --preset web -j$(JOBS)

# `make serve HOST=0.0.0.0 PORT=8080` serves on every address (a phone on the same network plays
# it; installing and offline play need https or localhost). Set here rather than with ?=, so that a
# shell's own HOST (the machine's name) is not taken for the address.
HOST := 127.0.0.1
PORT := 8000
serve: web
	@node host/web/tools/serve.mjs build/web/site $(PORT) $(HOST)

# The wasm driver against the native one, and the site in Debian's chromium (puppeteer-core from
# tests/web/package-lock.json; it downloads no browser).
web-test: web web-node-modules
	cmake --build --preset default -j$(JOBS) --target wardrova-headless pack_pixels_check
	@. scripts/web-env && ctest --preset web --output-on-failure --no-tests=error
	@cat build/web/browser-report.md build/web/web-app-report.md build/web/lighthouse-report.md build/web/gl-report.md

# tests/web's node modules, pinned by its package-lock.json: installed again only when it changed.
.PHONY: web-node-modules
web-node-modules: deps
	@cd tests/web && { [ -d node_modules/puppeteer-core ] && [ node_modules/.package-lock.json -nt package-lock.json ]; } || \
	  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund

bench: build
	@for b in build/default/bench/*/*_bench; do [ -x "$$b" ] && "$$b" || exit 1; done
	@bench/memory/peak_rss.sh build/default/host/wardrova-headless build/default/resources

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

# The README's gallery: the headless driver plays docs/screenshots/scripts/*.txt, which write their
# pictures next to the scripts' folder; then the desktop host's pictures (host/desktop/screenshots/),
# the real window on its own Xvfb; then the page's (host/web/screenshots/phone.png), the site of
# `make web` in chromium at a phone's size.
SHOTS_BUILD ?= build/default
.PHONY: screenshots
screenshots: web web-node-modules
	cmake -S . -B $(SHOTS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(SHOTS_BUILD) -j$(JOBS) --target wardrova-headless wardrova resources
	@cd docs/screenshots && for s in scripts/*.txt; do \
	  $(CURDIR)/$(SHOTS_BUILD)/host/wardrova-headless --resources $(CURDIR)/$(SHOTS_BUILD)/resources \
	    --script $$s > /dev/null 2>&1 || { echo "screenshots: $$s failed"; exit 1; }; \
	done
	@ls docs/screenshots/*.png | wc -l | xargs echo "screenshots: pictures in docs/screenshots:"
	@scripts/desktop-screenshots $(SHOTS_BUILD)
	@scripts/web-screenshots build/web/site host/web/screenshots/phone.png

# Reliability (docs/reliability.md). `make monkey SEED=1 EVENTS=100000 RUNS=1`: the monkey plays
# seeds SEED .. SEED+RUNS-1 for EVENTS events each, in child processes side by side; a broken rule
# is shrunk, printed and written to build/<preset>/monkey-seed-N.txt.
MONKEY_PRESET ?= default
SEED ?= 1
EVENTS ?= 100000
RUNS ?= 1
# `make fuzz FUZZ_SECONDS=600`: each libFuzzer target (clang, ASan + UBSan, asserts on, build/fuzz)
# runs that long, all side by side; `make test` runs them a few seconds each.
FUZZ_SECONDS ?= 3
# `make soak`: hours of play in one process, without sanitizers: the monkey plays SOAK_EVENTS events
# of seed SOAK_SEED while resident memory and the texture cache are measured (not in `make test`).
SOAK_SEED ?= 1
SOAK_EVENTS ?= 1000000
.PHONY: monkey fuzz soak
monkey: deps
	cmake --preset $(MONKEY_PRESET)
	cmake --build --preset $(MONKEY_PRESET) -j$(JOBS) --target wardrova-monkey
	cd build/$(MONKEY_PRESET) && tests/monkey/wardrova-monkey --seed $(SEED) --events $(EVENTS) \
	  --runs $(RUNS) --jobs $(JOBS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g" \
	  -DWARDROVA_SANITIZE=ON -DWARDROVA_FUZZ=ON -DWARDROVA_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build/fuzz -j$(JOBS) --target fuzz_targets
	ctest --test-dir build/fuzz -L fuzz -j$(JOBS) --output-on-failure --no-tests=error

soak: deps
	cmake --preset default
	cmake --build --preset default -j$(JOBS) --target wardrova-soak
	cd build/default && tests/monkey/wardrova-soak --seed $(SOAK_SEED) --events $(SOAK_EVENTS)
