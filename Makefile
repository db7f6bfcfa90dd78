# The two commands of the README. Each installs what is missing, then builds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all run test deps configure build clean pictures bench

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/quenlix

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)

# The dialog after start and after typing an area, at scale 1 and 2, as PNG files.
pictures: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target render_pictures
	@mkdir -p $(BUILD_DIR)/pictures
	@for scale in 1 2; do \
	  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=$$scale \
	    $(BUILD_DIR)/render_pictures $(BUILD_DIR)/pictures || exit 1; \
	done

# Keystroke and start-up benchmarks, printed as one table.
bench: build
	@$(BUILD_DIR)/bench/keystroke_bench --benchmark_repetitions=10 \
	  --benchmark_out=$(BUILD_DIR)/keystroke.json --benchmark_out_format=json >/dev/null
	@/usr/bin/python3 bench/startup.py $(BUILD_DIR)/bench/bare_dialog $(BUILD_DIR)/quenlix \
	  > $(BUILD_DIR)/startup.json
	@/usr/bin/python3 bench/report.py $(BUILD_DIR)/keystroke.json $(BUILD_DIR)/startup.json
