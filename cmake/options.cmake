option(MELVRA_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MELVRA_WARNINGS_ARE_ERRORS "Fail the build on any compiler warning" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -gline-tables-only -gdwarf-4 "SHELL:-Xclang -fno-pch-timestamp")
if(MELVRA_WARNINGS_ARE_ERRORS)
    add_compile_options(-Werror)
endif()

if(MELVRA_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
elseif(NOT CMAKE_BUILD_TYPE)
    add_compile_options(-O2)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
