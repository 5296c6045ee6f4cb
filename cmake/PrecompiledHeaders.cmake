# Precompiled headers for the Linux test build (REELSHIFT_PRECOMPILED_HEADERS):
# GoogleTest's and Qt's headers take seconds to read, and nearly every unit
# reads them. A host target compiles them once for each kind of target and
# the others reuse its result: Qt's common headers for the users of Qt (with
# GoogleTest's for the tests among them), GoogleTest's alone for any other
# test, so the plain C++ layers never see Qt. The program's own, the
# package's and the Windows build compile every header themselves.
#
# GCC checks that a unit is compiled as its host was (the same flags, any
# definition these headers test the same) and otherwise reads the headers
# itself: slower, never different.

set(REELSHIFT_PRECOMPILED_STD <algorithm> <functional> <memory> <string> <vector>)
set(REELSHIFT_PRECOMPILED_QT <QApplication> <QWidget> <QLabel> <QComboBox> <QLineEdit> <QPushButton>
    <QListWidget> <QMenu> <QAction> <QTimer> <QDir> <QFile> <QFileInfo> <QString> <QStringList>)

# Whether a target reaches Qt through what it links, directly or not.
function(_reelshift_uses_qt target result)
    get_property(seen GLOBAL PROPERTY _REELSHIFT_PCH_SEEN_${target} SET)
    if(seen)
        get_property(answer GLOBAL PROPERTY _REELSHIFT_PCH_SEEN_${target})
        set(${result} ${answer} PARENT_SCOPE)
        return()
    endif()
    set_property(GLOBAL PROPERTY _REELSHIFT_PCH_SEEN_${target} OFF)
    set(answer OFF)
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT imported)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            get_target_property(direct ${target} LINK_LIBRARIES)
            if(direct)
                list(APPEND links ${direct})
            endif()
        endif()
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        if(interface)
            list(APPEND links ${interface})
        endif()
    endif()
    foreach(link IN LISTS links)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(link MATCHES "^Qt6::")
            set(answer ON)
            break()
        endif()
        if(TARGET ${link})
            _reelshift_uses_qt(${link} inner)
            if(inner)
                set(answer ON)
                break()
            endif()
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY _REELSHIFT_PCH_SEEN_${target} ${answer})
    set(${result} ${answer} PARENT_SCOPE)
endfunction()

function(_reelshift_links_gtest target result)
    get_target_property(direct ${target} LINK_LIBRARIES)
    set(answer OFF)
    if(direct MATCHES "GTest::|gtest")
        set(answer ON)
    endif()
    set(${result} ${answer} PARENT_SCOPE)
endfunction()

function(_reelshift_targets_under directory result)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${subdirectory}" NORMALIZE ours)
        if(ours)
            _reelshift_targets_under(${subdirectory} more)
            list(APPEND targets ${more})
        endif()
    endforeach()
    set(${result} ${targets} PARENT_SCOPE)
endfunction()

function(_reelshift_precompiled_host name)
    set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
    file(WRITE ${source} "// The host of the precompiled headers: nothing of its own.\n")
    add_library(${name} STATIC ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

# Compiled as Qt's users are, without a definition only some of them have
# (QT_GUI_LIB, ...): none of these headers tests those, so a user with more
# takes the result all the same.
function(_reelshift_compiled_as_qt_users name)
    target_link_libraries(${name} PRIVATE Qt6::Platform)
    target_include_directories(${name} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Core,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PRIVATE $<TARGET_PROPERTY:Qt6::Core,INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
endfunction()

# Call last, when every target exists.
function(reelshift_precompile_headers)
    if(NOT REELSHIFT_PRECOMPILED_HEADERS OR NOT REELSHIFT_BUILD_TESTS)
        return()
    endif()
    if(WIN32)
        # The Windows headers Qt's include test NOMINMAX and WIN32_LEAN_AND_MEAN,
        # which only the users of the platform layer define.
        message(STATUS "Precompiled headers: not for a Windows build")
        return()
    endif()
    set(gtest GTest::gtest)
    if(NOT TARGET GTest::gtest)
        set(gtest gtest)
    endif()
    # GoogleTest's headers test the definition its users have
    # (GTEST_HAS_PTHREAD): a library without it takes a host without them.
    _reelshift_precompiled_host(reelshift_precompiled_gtest <gtest/gtest.h> ${REELSHIFT_PRECOMPILED_STD})
    target_link_libraries(reelshift_precompiled_gtest PRIVATE ${gtest})
    set(hosts reelshift_precompiled_gtest)
    if(TARGET Qt6::Widgets)
        _reelshift_precompiled_host(reelshift_precompiled_qt ${REELSHIFT_PRECOMPILED_STD} ${REELSHIFT_PRECOMPILED_QT})
        _reelshift_compiled_as_qt_users(reelshift_precompiled_qt)
        _reelshift_precompiled_host(reelshift_precompiled_qt_tests <gtest/gtest.h> ${REELSHIFT_PRECOMPILED_STD}
                                    ${REELSHIFT_PRECOMPILED_QT})
        _reelshift_compiled_as_qt_users(reelshift_precompiled_qt_tests)
        target_link_libraries(reelshift_precompiled_qt_tests PRIVATE ${gtest})
        list(APPEND hosts reelshift_precompiled_qt reelshift_precompiled_qt_tests)
    endif()

    _reelshift_targets_under(${PROJECT_SOURCE_DIR} targets)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(target IN_LIST hosts OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        if(NOT sources MATCHES "\\.(cpp|cc|cxx)(;|$)")
            continue()
        endif()
        _reelshift_uses_qt(${target} qt)
        _reelshift_links_gtest(${target} test)
        set(host)
        if(qt AND test AND TARGET reelshift_precompiled_qt_tests)
            set(host reelshift_precompiled_qt_tests)
        elseif(qt AND TARGET reelshift_precompiled_qt)
            set(host reelshift_precompiled_qt)
        elseif(test)
            set(host reelshift_precompiled_gtest)
        endif()
        if(host)
            target_precompile_headers(${target} REUSE_FROM ${host})
        endif()
        if(host MATCHES "_qt")
            # Where GCC finds the unit compiled otherwise than the host (a
            # definition these headers test), it reads them itself: from here.
            target_include_directories(${target} SYSTEM PRIVATE
                $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>
                $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>)
        endif()
    endforeach()
endfunction()
