// Sub-subjects: divisions of a subject (their parent) for services and report cards. A parent
// has at most one sub-subject of a label.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiMatiere;

struct TypeSousMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroMatiereMere = 0;
  String Libelle;
};
QL_RECORD(TypeSousMatiere, Ident, NumeroMatiereMere, Libelle)

class TXiSousMatiere_Base : public TXiClientServeur<TypeSousMatiere> {
  QL_CLASS(TXiSousMatiere_Base, TXiClientServeur<TypeSousMatiere>)

 public:
  explicit TXiSousMatiere_Base(TXiMatiere* AMatieres);
  void DeclarerReferences() override;

  TXiMatiere* FMatieres;

 protected:
  TIndexComparaison<TypeSousMatiere>* IndexMatiereMereLibelle;  // U (NumeroMatiereMere, Libelle)
  TIndexComparaison<TypeSousMatiere>* IndexLibelle;             // N (Libelle)
};

class TXiSousMatiere : public TXiSousMatiere_Base {
  QL_CLASS(TXiSousMatiere, TXiSousMatiere_Base)

 public:
  using TXiSousMatiere_Base::TXiSousMatiere_Base;

  Cardinal ChercherParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle);
  // With ATolerant, the first sub-subject at the label's accent-free form is taken when it has
  // that parent and its label, trimmed, equals the given one ignoring case and accents.
  Cardinal SelectionParMatiereMereLibelle(Cardinal AMatiereMere, const String& ALibelle, bool ATolerant);
  // By label.
  std::vector<Cardinal> ListeParMatiereMere(Cardinal AMatiereMere);
  Cardinal NumeroMatiereMereDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeSousMatiere::NumeroMatiereMere);
  }
  String LibelleSousMatiere(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeSousMatiere::Libelle); }
};

}  // namespace ql
