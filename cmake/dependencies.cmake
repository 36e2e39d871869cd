# pybind11 and Boost come from the pinned Python packages of the build
# environment, so every machine image compiles against the same versions.
set(OSTREL_PYBIND11_VERSION 2.13.6)
set(OSTREL_BOOST_VERSION 1.85.0)

find_package(Python 3.13 EXACT REQUIRED COMPONENTS Interpreter Development.Module)

execute_process(
  COMMAND "${Python_EXECUTABLE}" -c "import pybind11; print(pybind11.get_cmake_dir())"
  OUTPUT_VARIABLE OSTREL_PYBIND11_CMAKE_DIR
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE _ostrel_pybind11_found)
if(NOT _ostrel_pybind11_found EQUAL 0)
  message(FATAL_ERROR "pybind11 ${OSTREL_PYBIND11_VERSION} is not installed for ${Python_EXECUTABLE}")
endif()
find_package(pybind11 ${OSTREL_PYBIND11_VERSION} EXACT CONFIG REQUIRED
  PATHS "${OSTREL_PYBIND11_CMAKE_DIR}" NO_DEFAULT_PATH)

execute_process(
  COMMAND "${Python_EXECUTABLE}" -c "import boost_headers; print(boost_headers.get_include())"
  OUTPUT_VARIABLE OSTREL_BOOST_INCLUDE_DIR
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE _ostrel_boost_found)
if(NOT _ostrel_boost_found EQUAL 0 OR NOT EXISTS "${OSTREL_BOOST_INCLUDE_DIR}/boost/version.hpp")
  message(FATAL_ERROR "boost-headers ${OSTREL_BOOST_VERSION} is not installed for ${Python_EXECUTABLE}")
endif()
file(STRINGS "${OSTREL_BOOST_INCLUDE_DIR}/boost/version.hpp" _ostrel_boost_version_line
  REGEX "^#define BOOST_LIB_VERSION \"[0-9_]+\"")
string(REPLACE "." "_" _ostrel_boost_expected "${OSTREL_BOOST_VERSION}")
string(REGEX REPLACE "_0$" "" _ostrel_boost_expected "${_ostrel_boost_expected}")
if(NOT _ostrel_boost_version_line MATCHES "\"${_ostrel_boost_expected}\"")
  message(FATAL_ERROR "Boost ${OSTREL_BOOST_VERSION} expected, found: ${_ostrel_boost_version_line}")
endif()
message(STATUS "ostrel: pybind11 ${pybind11_VERSION}, Boost headers ${OSTREL_BOOST_VERSION}")
