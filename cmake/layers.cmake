# Each library's include path holds only the headers of its own folder, under the
# folder's name: "platform/listbox.h" is found there, "platform/qt/list_box.h" (a
# folder of its own, another library) is not. The headers of the layers below come
# with the libraries it links. A header of a higher or an inner layer is therefore not
# found, and a wrong include fails to build. HEADERS names the headers to offer where
# they are not all of the folder's. The headers are the library's sources as well, so
# that the tools that read a target's sources (lupdate, an IDE) see them.
function(quenlix_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "HEADERS")
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    if(NOT arg_HEADERS)
        file(GLOB arg_HEADERS CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
    endif()
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root}/${folder})
    foreach(header IN LISTS arg_HEADERS)
        file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
        target_link_libraries(${target} PRIVATE quenlix_warnings)
        list(TRANSFORM arg_HEADERS PREPEND ${source}/ OUTPUT_VARIABLE headers)
        target_sources(${target} PRIVATE ${headers})
    endif()
endfunction()

# The warnings every target of ours is built with.
add_library(quenlix_warnings INTERFACE)
target_compile_options(quenlix_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>)

# Tests, benchmarks and fuzz targets include their own folder whole ("tests/...").
function(quenlix_folder_root target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${target})
    file(REMOVE_RECURSE ${root})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE quenlix_warnings)
endfunction()
