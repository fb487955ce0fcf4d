// The converter's two amount fields, as the engine and the window's behaviour name them.
#pragma once

namespace monvirta {

enum class Field { Euro, Peseta };

constexpr Field OtherThan(Field field) {
  return field == Field::Euro ? Field::Peseta : Field::Euro;
}

}  // namespace monvirta
