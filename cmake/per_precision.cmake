# Heavy templates are instantiated once per precision, each in a translation
# unit of its own, so that the 22 number types compile in parallel.
set(OSTREL_PRECISIONS 16 24 32 64 128 256 512 1024 2048 4096 8192)

# For every template NAME.cpp.in, writes NAME_<P>.cpp for each precision P with
# @OSTREL_PRECISION@ replaced, and appends the generated files to OUT_VAR.
function(ostrel_per_precision_sources OUT_VAR)
  set(generated)
  foreach(template IN LISTS ARGN)
    get_filename_component(stem "${template}" NAME)
    string(REGEX REPLACE "\\.cpp\\.in$" "" stem "${stem}")
    foreach(OSTREL_PRECISION IN LISTS OSTREL_PRECISIONS)
      set(output "${CMAKE_CURRENT_BINARY_DIR}/generated/${stem}_${OSTREL_PRECISION}.cpp")
      configure_file("${CMAKE_CURRENT_SOURCE_DIR}/${template}" "${output}" @ONLY)
      list(APPEND generated "${output}")
    endforeach()
  endforeach()
  set(${OUT_VAR} ${generated} PARENT_SCOPE)
endfunction()
