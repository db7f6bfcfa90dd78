# The layer rule, stated once. For each folder of the program: the folders its files
# may include from (its own always), single headers it may include besides, and
# whether Qt's headers may appear in its .cpp and its .h files. The libraries'
# include paths (layers.cmake) make a wrong include fail to build; the IncludeLayers
# test holds every include against this table and fails on a folder it does not name.
# Tests, benchmarks, fuzz targets and tools may include any layer.
set(QUENLIX_LAYER_RULE [=[
{
  "layers": {
    "calc/text":    {"uses": [], "qt": "none"},
    "calc":         {"uses": ["calc/text"], "qt": "none"},
    "calc/globals": {"uses": ["calc", "calc/text"], "qt": "none"},
    "cli":          {"uses": ["calc", "calc/text"], "headers": ["res/version.h"], "qt": "none"},
    "colour":       {"uses": [], "qt": "cpp and h"},
    "widgets":      {"uses": ["calc", "calc/text", "colour", "companion"], "qt": "cpp and h"},
    "platform":     {"uses": ["platform/qt", "calc/text"], "qt": "cpp"},
    "platform/qt":  {"uses": ["widgets"],
                     "headers": ["platform/dialog_template.h", "platform/menu.h",
                                 "platform/system_command.h"],
                     "qt": "cpp and h"},
    "platform/app": {"uses": ["platform", "calc/text"], "qt": "cpp and h"},
    "res":          {"uses": ["res/icons", "platform"], "qt": "none"},
    "companion":    {"uses": ["calc", "calc/text"], "qt": "none"},
    "response":     {"uses": ["calc", "calc/text", "colour", "companion", "widgets"],
                     "qt": "cpp and h", "qt_free_headers": ["response/response_link.h"]},
    "waves":        {"uses": ["calc", "calc/text", "companion", "widgets"],
                     "qt": "cpp and h", "qt_free_headers": ["waves/waves_link.h"]},
    "ui":           {"uses": ["calc", "calc/globals", "calc/text", "companion", "platform",
                              "platform/app", "res"],
                     "headers": ["response/response_link.h", "waves/waves_link.h"],
                     "qt": "none"}
  },
  "free": ["tests", "bench", "fuzz", "tools"]
}
]=])
file(WRITE ${PROJECT_BINARY_DIR}/layer_rule.json "${QUENLIX_LAYER_RULE}")
