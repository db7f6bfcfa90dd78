# The two commands of the README. Each installs what is missing, then builds.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all run test deps configure build clean pictures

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
