# A subsystem folder becomes one static library of every .cpp/.h in it,
# less the files named in EXCLUDE (they belong to another library).
function(qv_add_library name)
    cmake_parse_arguments(ARG "" "" "EXCLUDE;LIBS;ONLY" ${ARGN})
    if(ARG_ONLY)
        set(sources "")
        foreach(f ${ARG_ONLY})
            if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${f})
                list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
            endif()
        endforeach()
    else()
        file(GLOB sources CONFIGURE_DEPENDS
            ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
        foreach(ex ${ARG_EXCLUDE})
            list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
        endforeach()
    endif()
    list(FILTER sources INCLUDE REGEX "\\.cpp$|\\.h$")
    set(cpps ${sources})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(cpps)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    else()
        # A folder whose code has not come yet: still linkable.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# Every tst_*.cpp in tests/<area>/ is one Qt Test program, registered with CTest.
# XVFB: the programs draw on a real X server (xvfb-run starts one per program),
# for the screenshots of pages and dialogs; the others run offscreen.
function(qv_add_tests area)
    cmake_parse_arguments(ARG "XVFB" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${area}/tst_*.cpp)
    foreach(src ${tests})
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE qvtestsupport Qt5::Test ${ARG_LIBS})
        if(ARG_XVFB)
            add_test(NAME ${area}.${name}
                COMMAND xvfb-run -a -s "-screen 0 1920x1200x24" $<TARGET_FILE:${name}>)
            set(platform xcb)
        else()
            add_test(NAME ${area}.${name} COMMAND ${name})
            set(platform offscreen)
        endif()
        set_tests_properties(${area}.${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
            TIMEOUT 300)
    endforeach()
endfunction()
