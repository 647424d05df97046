# Test and benchmark programs, all under the project's warning flags.

# tintbox_program(NAME SOURCES file... LIBRARIES target... [QT])
# A program of the tests or benchmarks; QT runs moc on its sources.
function(tintbox_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "QT" "" "SOURCES;LIBRARIES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} tintbox_warnings)
    if(arg_QT)
        set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
endfunction()

# tintbox_qt_test(NAME SOURCES file... LIBRARIES target...)
# A QtTest program run by ctest on Qt's offscreen platform.
function(tintbox_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    tintbox_program(${name} QT SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES} Qt6::Test)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()
