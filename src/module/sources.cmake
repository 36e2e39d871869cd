set(OSTREL_MODULE_SOURCES
  src/module/module.cpp
  src/module/precision_binding.cpp
  src/module/fmt_flags.cpp
  src/module/ostrel_binding.cpp
  src/module/initialised_instances.cpp)
