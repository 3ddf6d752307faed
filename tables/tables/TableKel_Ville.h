// Towns: unique by (label, department).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiDepartement;

struct TypeVille {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroDepartement = 0;
  String CodeCommuneInsee;
};
QL_RECORD(TypeVille, Ident, Libelle, NumeroDepartement, CodeCommuneInsee)

class TXiVille_Base : public TXiClientServeur<TypeVille> {
  QL_CLASS(TXiVille_Base, TXiClientServeur<TypeVille>)

 public:
  explicit TXiVille_Base(TXiDepartement* ADepartements);
  void DeclarerReferences() override;

  Cardinal ChercherParLibelleDepartement(const String& ALibelle, Cardinal ADepartement);
  // The only town whose label equals ALibelle ignoring case and accents (and, with
  // ASansDepartement, that has no department); 0 when none or ambiguous.
  Cardinal SelectionParLibelle(const String& ALibelle, bool ASansDepartement);

 protected:
  TXiDepartement* FDepartements;
  TIndexComparaison<TypeVille>* IndexLibelleDepartement;  // U (Libelle, NumeroDepartement)
  TIndexComparaison<TypeVille>* IndexDepartement;         // N (NumeroDepartement)
};

class TXiVille : public TXiVille_Base {
  QL_CLASS(TXiVille, TXiVille_Base)

 public:
  using TXiVille_Base::TXiVille_Base;

  std::vector<Cardinal> ListeParDepartement(Cardinal ADepartement);
  String LibelleVille(Cardinal ANumero) const;
  // "Label (code)", the label alone when the department has no code.
  String LibelleVilleEtDepartement(Cardinal ANumero) const;
  // "code label", trimmed.
  String CodeDepartementEtLibelleVille(Cardinal ANumero) const;
};

}  // namespace ql
