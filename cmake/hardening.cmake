# Debian's hardening for every binary of the build and so of the package: PIE, a
# strong stack protector, fortified libc calls, control-flow and stack-clash
# protection on x86-64, and relocations read-only and bound at start. (Debian 12's
# own start files carry no control-flow marks, so the linked program is not marked
# as a whole, though all of our code has the landing pads.)
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
# Fortification needs the optimiser; a Debug build would only be warned about it.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    add_compile_options(-fcf-protection -fstack-clash-protection)
endif()
add_link_options(-Wl,-z,relro,-z,now)
