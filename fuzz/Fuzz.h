// What every fuzz target shares: the start-up of its library's units, with message boxes and
// debugger output answered in silence (an input may ask for thousands of them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/Debogueur.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/Units.h"

namespace ql::fuzz {

inline void Demarrer(void (*declarerUnites)()) {
  declarerUnites();
  DemarrerUnites();
  MessageBox::DefinirProcedure(&MessageBox::ReponseParDefaut);
  Debogueur::DefinirSortie([](StringView) {});
}

inline std::string_view Octets(const std::uint8_t* donnees, std::size_t taille) {
  return {reinterpret_cast<const char*>(donnees), taille};
}

}  // namespace ql::fuzz
