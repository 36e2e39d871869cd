// Objects whose __init__ never ran (made by cls.__new__(cls)) hold no value:
// the binding layer would hand their methods raw storage, allocated on first
// use. The conversion of such an object, as self or as operand, is refused
// with TypeError instead, for the expression object and every number class.
//
// Included before any conversion of these types, in every unit that
// registers or converts them.
#pragma once

#include <utility>

#include <pybind11/pybind11.h>

#include "numbers/number_types.hpp"

namespace ostrel {

class Ostrel;

// TypeError naming the object's class.
[[noreturn]] void throw_not_initialised(const pybind11::detail::value_and_holder& instance);

template <class T>
class initialised_instance_caster : public pybind11::detail::type_caster_base<T> {
  using base = pybind11::detail::type_caster_base<T>;

 public:
  bool load(pybind11::handle source, bool convert) {
    return base::template load_impl<initialised_instance_caster>(source, convert);
  }

  // Called by load_impl for an instance of the class or of a subclass of it;
  // None and foreign objects never get here.
  void load_value(pybind11::detail::value_and_holder&& instance) {
    if (!instance.holder_constructed()) {
      throw_not_initialised(instance);
    }
    base::load_value(std::move(instance));
  }
};

}  // namespace ostrel

namespace pybind11::detail {

template <>
class type_caster<ostrel::Ostrel> : public ostrel::initialised_instance_caster<ostrel::Ostrel> {};

template <unsigned P>
class type_caster<ostrel::real_number<P>>
    : public ostrel::initialised_instance_caster<ostrel::real_number<P>> {};

template <unsigned P>
class type_caster<ostrel::complex_number<P>>
    : public ostrel::initialised_instance_caster<ostrel::complex_number<P>> {};

}  // namespace pybind11::detail
