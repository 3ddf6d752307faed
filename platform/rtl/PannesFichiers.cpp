#include "platform/rtl/PannesFichiers.h"

#include <array>
#include <cerrno>
#include <limits>

namespace ql::PannesFichiers {

namespace {
struct TEtatPannes {
  std::array<Integer, 5> Nombres{};
  bool Arme = false;
  TypeOperationFichier Operation = TypeOperationFichier::ofEcriture;
  Integer Rang = 0;
  bool Persistante = false;
  bool Declenchee = false;
};

TEtatPannes& Etat() {
  static TEtatPannes etat;
  return etat;
}
}  // namespace

void Armer(TypeOperationFichier operation, Integer rang, bool persistante) {
  Etat() = TEtatPannes{};
  Etat().Arme = rang > 0;
  Etat().Operation = operation;
  Etat().Rang = rang;
  Etat().Persistante = persistante;
}

void Desarmer() { Etat() = TEtatPannes{}; }

Integer Nombre(TypeOperationFichier operation) { return Etat().Nombres[static_cast<Byte>(operation)]; }

bool Declenchee() { return Etat().Declenchee; }

bool Echouer(TypeOperationFichier operation) {
  TEtatPannes& etat = Etat();
  Integer& compte = etat.Nombres[static_cast<Byte>(operation)];
  if (compte < std::numeric_limits<Integer>::max()) ++compte;
  const Integer n = compte;
  if (!etat.Arme || operation != etat.Operation) return false;
  if (n != etat.Rang && !(etat.Persistante && n > etat.Rang)) return false;
  etat.Declenchee = true;
  errno = EIO;
  return true;
}

}  // namespace ql::PannesFichiers
