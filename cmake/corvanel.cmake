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
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # A unity batch includes the .cpp files, so gcc takes each for a header and would warn of every
  # test fixture kept in the file's anonymous namespace.
  target_compile_options(corvanel_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()
if(CORVANEL_WINDOWS)
  target_compile_definitions(corvanel_options INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
  target_link_options(corvanel_options INTERFACE -static -static-libgcc -static-libstdc++)
endif()
# lld links the large sanitized test programs in a third of the time of the default linker
# (scripts/setup installs it).
find_program(CORVANEL_LLD ld.lld)
if(CORVANEL_LLD AND NOT CORVANEL_WINDOWS)
  add_link_options(-fuse-ld=lld)
endif()
if(NOT CORVANEL_WINDOWS)
  # Each test case starts a program of its own, so start-up counts: a program that is not
  # position-independent has no relocations of its own to apply at each start, and a shared
  # library nothing calls (OSMesa, and LLVM behind it, in most test programs) is not loaded.
  add_link_options(-no-pie LINKER:--as-needed)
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

# corvanel_compile_alone(target file...): files that the unity build leaves out of its batches
# and compiles on their own, since file-local names of theirs are also those of another file of
# the same target. Paths are relative to the calling folder.
function(corvanel_compile_alone target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# corvanel_test(name SOURCES ... DEPS ... [TIMEOUT s] [COST s] [ENVIRONMENT VAR=value ...]
#               [RUN_SERIAL] [RESOURCE_LOCK lock]): one GoogleTest program whose every case is a
# ctest entry of its own, "name.Suite.Case", so the cases spread over the cores and a slow one
# shows by name. ctest lists the cases when it starts (again only after a rebuild); on win64 it
# starts the program through Wine (CMAKE_CROSSCOMPILING_EMULATOR), for the listing as for each
# case. TIMEOUT is each case's limit (default 60 s, the most a case may take in CI). COST is
# about what a case takes, in seconds, for a program whose cases take seconds: ctest starts
# those first, so that a run on a fresh build (no times of its own yet) does not end on them.
include(GoogleTest)
function(corvanel_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "TIMEOUT;COST;RESOURCE_LOCK" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvanel_options ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  if(CORVANEL_WINDOWS)
    # The test's own code compiles unoptimised, which builds quickest; the code it
    # tests is the program's libraries, optimised as the program has them.
    target_compile_options(${name} PRIVATE -O0)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 60)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_PREFIX "${name}."
    TEST_LIST ${name}_cases EXTRA_ARGS --gtest_color=no NO_PRETTY_TYPES NO_PRETTY_VALUES)
  # The cases' properties, set by a file of our own read after the listing: gtest_discover_tests
  # would split an ENVIRONMENT of several variables.
  set(environment "CORVANEL_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data"
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1" ${ARG_ENVIRONMENT})
  if(NOT CORVANEL_WINDOWS)
    # Temporary files in the build tree: builds side by side on one machine run the same cases.
    file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-tmp")
    list(APPEND environment "TMPDIR=${CMAKE_BINARY_DIR}/test-tmp")
  endif()
  set(properties "TIMEOUT ${ARG_TIMEOUT} LABELS ${name} ENVIRONMENT [==[${environment}]==]")
  if(ARG_COST)
    string(APPEND properties " COST ${ARG_COST}")
  endif()
  if(ARG_RUN_SERIAL)
    string(APPEND properties " RUN_SERIAL ON")
  endif()
  if(ARG_RESOURCE_LOCK)
    string(APPEND properties " RESOURCE_LOCK ${ARG_RESOURCE_LOCK}")
  endif()
  set(properties_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_case_properties.cmake")
  file(WRITE "${properties_file}"
    "if(${name}_cases)\n  set_tests_properties(\${${name}_cases} PROPERTIES ${properties})\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${properties_file}")
endfunction()

# corvanel_fuzzer(name SOURCES ... DEPS ... [CORPUS dir]): a libFuzzer target.
function(corvanel_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE corvanel_options ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# The player's game folder of the win64 build: the program, "vantrel.pak" and usermaps only.
set(CORVANEL_GAME_DIR "${CMAKE_BINARY_DIR}/dist")

# Where the host tools live when this build cannot run its own (the win64 build).
set(CORVANEL_HOST_BUILD_DIR "${PROJECT_SOURCE_DIR}/build/native" CACHE PATH "Native build holding the host tools")
