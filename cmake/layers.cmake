# Each library's include path holds only its own folder; the folders of the layers
# below come with the libraries it links. A header of a higher layer is therefore not
# found, and a wrong include fails to build.
function(quenlix_layer target folder)
    set(root ${PROJECT_BINARY_DIR}/layers/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
