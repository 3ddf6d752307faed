// Teachers of earlier years, the authors of historical evaluations: a name and first name are
// unique together.
#pragma once

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCivilite;

struct TypeProfesseurHistorique {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroCivilite = 0;
};
QL_RECORD(TypeProfesseurHistorique, Ident, Nom, Prenom, NumeroCivilite)

class TXiProfesseurHistorique_Base : public TXiClientServeur<TypeProfesseurHistorique> {
  QL_CLASS(TXiProfesseurHistorique_Base, TXiClientServeur<TypeProfesseurHistorique>)

 public:
  explicit TXiProfesseurHistorique_Base(TXiCivilite* ACivilites);
  void DeclarerReferences() override;

  TXiCivilite* FCivilites;

 protected:
  using TIndex = TIndexComparaison<TypeProfesseurHistorique>;
  TIndex* IndexNomPrenom;  // U (Nom, Prenom)
  TIndex* IndexCivilite;   // N (NumeroCivilite)
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  QL_CLASS(TXiProfesseurHistorique, TXiProfesseurHistorique_Base)

 public:
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;

  // Through the unique index (whose comparison ignores case).
  Cardinal ChercherParNomPrenom(const String& ANom, const String& APrenom);
  // With ATolerant, the first record at the names' accent-free form, taken when both its names
  // equal the given ones ignoring case and accents.
  Cardinal SelectionParNomPrenom(const String& ANom, const String& APrenom, bool ATolerant);
};

}  // namespace ql
