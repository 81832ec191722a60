# How the folders of src/ become targets.
#
# Rules: every .cpp below a subsystem folder, except those under ui/, form one static library that links no Qt,
# so a Qt header in a rule fails to compile. Screens: the .cpp and .qml files under a ui/ folder form one static
# QML module.

function(brannoch_rules NAME)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/ui/")
    add_library(${NAME} STATIC ${sources})
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${NAME} PUBLIC brannoch_options ${ARG_LINKS})
    set_target_properties(${NAME} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

function(brannoch_screens NAME)
    cmake_parse_arguments(ARG "" "URI" "LINKS;SINGLETONS;DEPENDS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
    file(GLOB_RECURSE qml CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qml)
    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.frag ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.vert)
    foreach(file ${ARG_SINGLETONS})
        set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endforeach()
    string(REPLACE "." "/" module_path ${ARG_URI})
    qt_add_library(${NAME} STATIC)
    qt_add_qml_module(${NAME}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        NO_CACHEGEN
        DEPENDENCIES QtQuick ${ARG_DEPENDS}
        OUTPUT_DIRECTORY ${QT_QML_OUTPUT_DIRECTORY}/${module_path}
        QML_FILES ${qml}
        SOURCES ${sources})
    if(shaders)
        qt6_add_shaders(${NAME} "${NAME}_shaders" PREFIX /qt/qml/${module_path} FILES ${shaders})
    endif()
    # The type registration includes each screen header by its bare name.
    set(header_dirs)
    foreach(file ${sources})
        get_filename_component(dir ${file} DIRECTORY)
        list(APPEND header_dirs ${dir})
    endforeach()
    list(REMOVE_DUPLICATES header_dirs)
    target_include_directories(${NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE ${header_dirs})
    # The meta-object step reruns only for headers it has seen before: when a file comes or goes, drop its stamp.
    string(REPLACE ";" "\n" source_list "${sources}")
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_sources.txt)
    set(previous_list "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous_list)
    endif()
    if(NOT previous_list STREQUAL "${source_list}")
        file(WRITE ${list_file} "${source_list}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${NAME}_autogen/timestamp)
    endif()
    target_link_libraries(${NAME} PUBLIC brannoch_options Qt6::Quick Qt6::Qml ${ARG_LINKS})
    target_precompile_headers(${NAME} PRIVATE <QObject> <QString> <QQmlEngine>)
endfunction()

# A game subsystem: its rules library `NAME` and, once it has screens, the QML module `NAME_screens` with its plugin
# (SCREEN_LINKS: the other screen modules its pages use).
# Either is made only when its folder holds sources, so that a subsystem can grow subject by subject.
function(brannoch_game_subsystem NAME)
    cmake_parse_arguments(ARG "" "URI" "LINKS;SCREEN_LINKS;SCREEN_DEPENDS" ${ARGN})
    file(GLOB_RECURSE rules CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(FILTER rules EXCLUDE REGEX "/ui/")
    if(rules)
        brannoch_rules(${NAME} LINKS ${ARG_LINKS})
    else()
        add_library(${NAME} INTERFACE)
        target_link_libraries(${NAME} INTERFACE ${ARG_LINKS})
    endif()
    file(GLOB_RECURSE screens CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qml ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp)
    if(screens AND NOT BRANNOCH_RULES_ONLY)
        brannoch_screens(${NAME}_screens URI ${ARG_URI} LINKS ${NAME} brannoch_kit brannoch_kitplugin ${ARG_SCREEN_LINKS}
            DEPENDS ${ARG_SCREEN_DEPENDS})
    endif()
endfunction()

function(brannoch_test NAME)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${NAME} ${ARG_SOURCES})
    set_target_properties(${NAME} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${NAME} PRIVATE brannoch_options brannoch_source_tree GTest::gtest GTest::gtest_main GTest::gmock
        ${ARG_LINKS})
    target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    include(GoogleTest)
    gtest_discover_tests(${NAME} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
