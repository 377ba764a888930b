# What every target shares: the include root, the vocabulary libraries and one precompiled header of them.
add_library(melvra_common INTERFACE)
target_include_directories(melvra_common INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(melvra_common INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)
target_link_libraries(melvra_common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

set(MELVRA_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json_fwd.hpp>)

# melvra_layer(NAME FOLDER [PUBLIC ...] [PRIVATE ...]): the library melvra_NAME, made of every source below FOLDER.
function(melvra_layer name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        set(sources ${PROJECT_SOURCE_DIR}/platform/type_name.cpp)
    endif()
    add_library(melvra_${name} STATIC ${sources})
    target_link_libraries(melvra_${name} PUBLIC melvra_common ${ARGN})
    target_precompile_headers(melvra_${name} PRIVATE ${MELVRA_PRECOMPILED_HEADERS})
    # Lets a layer compile without waiting for the archives below it.
    set_target_properties(melvra_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
endfunction()

# melvra_program(NAME SOURCES...): an executable on top of the whole game.
function(melvra_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE melvra_app)
    target_precompile_headers(${name} PRIVATE ${MELVRA_PRECOMPILED_HEADERS})
endfunction()
