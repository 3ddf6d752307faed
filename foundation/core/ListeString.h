// List of strings held by value (copy on write): insertion order, duplicates allowed.
#pragma once

#include "foundation/core/TypesUtiles.h"

namespace ql {

class TypeListeString : public detail::ListeSequence<String> {
 public:
  void Ajouter(String valeur) { AjouterFin(std::move(valeur)); }

  // The strings in order with the separator between them.
  String Joindre(StringView separateur) const;
  String JoindreVirgule() const { return Joindre(u", "); }

  friend bool operator==(const TypeListeString& a, const TypeListeString& b) {
    return a.EstEgal(b);
  }
};

}  // namespace ql
