# Every test runs with HOME, XDG_* and TMPDIR pointed at a folder of its own under the
# build tree, so no test ever sees the real home folder.
function(tavimere_test_environment test)
  set(home "${CMAKE_BINARY_DIR}/testhome/${test}")
  file(MAKE_DIRECTORY "${home}/home" "${home}/data" "${home}/config" "${home}/tmp")
  set(env
    "HOME=${home}/home"
    "XDG_DATA_HOME=${home}/data"
    "XDG_CONFIG_HOME=${home}/config"
    "XDG_CACHE_HOME=${home}/tmp"
    "XDG_RUNTIME_DIR=${home}/tmp"
    "TMPDIR=${home}/tmp"
    "TAVIMERE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "TAVIMERE_BINARY_DIR=${CMAKE_BINARY_DIR}"
    "QT_QPA_PLATFORM=offscreen"
    # A closed loopback port: a test that wants the site starts its own and says so.
    "TAVIMERE_SITE=http://127.0.0.1:9/")
  if(TARGET tavimere-site)
    list(APPEND env "TAVIMERE_SITE_PROGRAM=$<TARGET_FILE:tavimere-site>")
  endif()
  if(TARGET tavimere-update)
    list(APPEND env "TAVIMERE_UPDATER_PROGRAM=$<TARGET_FILE:tavimere-update>"
                    "TAVIMERE_RELEASE_KEY_DIR=${TAVIMERE_RELEASE_KEY_DIR}")
  endif()
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# One test program per source file: tests/<kind>/test_<name>.cpp -> <kind>_<name>.
# Labels: the kind (unit, windows, e2e), plus "threads" for files that say
# "// ctest-label: threads" (run again under ThreadSanitizer).
function(tavimere_add_tests kind)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp")
  foreach(src IN LISTS sources)
    get_filename_component(stem "${src}" NAME_WE)
    string(REGEX REPLACE "^test_" "" name "${stem}")
    set(exe "${kind}_${name}")
    add_executable(${exe} "${src}")
    target_link_libraries(${exe} PRIVATE ${T_LIBS})
    add_test(NAME ${exe} COMMAND ${exe})
    set(labels ${kind})
    file(STRINGS "${src}" tl REGEX "^// ctest-label: ")
    foreach(line IN LISTS tl)
      string(REGEX REPLACE "^// ctest-label: *" "" l "${line}")
      list(APPEND labels ${l})
    endforeach()
    set_tests_properties(${exe} PROPERTIES LABELS "${labels}" TIMEOUT 600)
    tavimere_test_environment(${exe})
  endforeach()
endfunction()
