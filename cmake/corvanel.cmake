# Build helpers shared by every folder: platform choice, warnings, test and fuzz targets.
if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  set(CORVANEL_WINDOWS ON)
  set(CORVANEL_PLATFORM win32)
else()
  set(CORVANEL_WINDOWS OFF)
  set(CORVANEL_PLATFORM host)
endif()

add_library(corvanel_options INTERFACE)
target_include_directories(corvanel_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(corvanel_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(CORVANEL_WINDOWS)
  target_compile_definitions(corvanel_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  target_link_options(corvanel_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()
if(CORVANEL_FUZZ)
  # Every library is instrumented, so the fuzzers see coverage inside the code they drive.
  target_compile_options(corvanel_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
if(CORVANEL_SANITIZE)
  target_compile_options(corvanel_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(corvanel_options INTERFACE -fsanitize=address,undefined)
endif()

# corvanel_library(name SOURCES ... [PLATFORM_SOURCES ...] [DEPS ...])
# PLATFORM_SOURCES are taken from the folder's win32/ or host/ subfolder.
function(corvanel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PLATFORM_SOURCES;DEPS" ${ARGN})
  set(platform_files)
  foreach(f IN LISTS ARG_PLATFORM_SOURCES)
    list(APPEND platform_files ${CORVANEL_PLATFORM}/${f})
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES} ${platform_files})
  target_link_libraries(${name} PUBLIC corvanel_options ${ARG_DEPS})
endfunction()

# corvanel_test(name SOURCES ... DEPS ...): one GoogleTest program, one ctest entry.
# On win64 ctest starts it through Wine (CMAKE_CROSSCOMPILING_EMULATOR).
function(corvanel_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvanel_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "CORVANEL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

# corvanel_fuzzer(name SOURCES ... DEPS ... [CORPUS dir]): a libFuzzer target.
function(corvanel_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvanel_options ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# Where the host tools live when this build cannot run its own (the win64 build).
set(CORVANEL_HOST_BUILD_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH "Native build holding the host tools")
