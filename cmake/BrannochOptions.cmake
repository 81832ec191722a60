# Compiler settings shared by every target of the game.
add_library(brannoch_options INTERFACE)
target_compile_options(brannoch_options INTERFACE -fpch-preprocess -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
target_compile_definitions(brannoch_options INTERFACE BRANNOCH_VERSION="${PROJECT_VERSION}" QT_NO_KEYWORDS)
# The source tree's resources, for a program run from its build folder and for the tests that read the sources.
# Only what needs it gets it: a checkout's own path in every command line would keep one checkout's compiler cache
# from serving another.
set(BRANNOCH_SOURCE_RESOURCES_DEFINITION BRANNOCH_SOURCE_RESOURCES="${PROJECT_SOURCE_DIR}/resources")
add_library(brannoch_source_tree INTERFACE)
target_compile_definitions(brannoch_source_tree INTERFACE ${BRANNOCH_SOURCE_RESOURCES_DEFINITION})

if(BRANNOCH_SANITIZE)
    target_compile_options(brannoch_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_link_options(brannoch_options INTERFACE -fsanitize=address,undefined)
endif()

if(BRANNOCH_FUZZ)
    # Every rule is instrumented for the fuzzer's coverage; only the fuzz targets link its main. The game is
    # warning-free under its own compiler; clang's other warnings do not stop a fuzz build.
    target_compile_options(brannoch_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
        -fno-sanitize-recover=all -fno-omit-frame-pointer -Wno-error)
    target_link_options(brannoch_options INTERFACE -fsanitize=address,undefined)
endif()

find_program(MOLD_LINKER mold)
if(MOLD_LINKER)
    add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer alsa)
pkg_check_modules(SIGCPP REQUIRED IMPORTED_TARGET sigc++-3.0)
find_package(nlohmann_json 3 REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(CURL REQUIRED)
find_package(GTest REQUIRED)

if(NOT BRANNOCH_RULES_ONLY)
    find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Qml Quick QuickControls2 Svg ShaderTools Test)
    qt_standard_project_setup()
    set(QT_QML_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml)
    find_package(benchmark REQUIRED)
endif()
