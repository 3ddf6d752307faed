// Elements of a competence pillar at a level of the booklet. An element may be changed and
// deleted exactly when its pillar may.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeElementPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  Cardinal NumeroPalier = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  ByteBool DepuisXML;
};
QL_RECORD(TypeElementPilierDeCompetence, Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre, CodeReference, Libelle,
          DepuisXML)

class TXiElementPilierDeCompetence_Base : public TXiClientServeur<TypeElementPilierDeCompetence> {
  QL_CLASS(TXiElementPilierDeCompetence_Base, TXiClientServeur<TypeElementPilierDeCompetence>)

 public:
  TXiElementPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  void DeclarerReferences() override;

  Cardinal ChercherParPilierDeCompetencePalierOrdre(Cardinal APilier, Cardinal APalier, Integer AOrdre);
  std::vector<Cardinal> ListeParPilierDeCompetence(Cardinal APilier);

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;

 protected:
  using TIndex = TIndexComparaison<TypeElementPilierDeCompetence>;
  TIndex* IndexPilierPalierOrdre;  // U (NumeroPilierDeCompetence, NumeroPalier, Ordre)
  TIndex* IndexPilier;             // N (NumeroPilierDeCompetence)
  TIndex* IndexPalier;             // N (NumeroPalier)
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  QL_CLASS(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)

 public:
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;
  // The pillar's answer for the element's pillar.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

  std::vector<Cardinal> ListeParPalier(Cardinal APalier);
  // The elements of the pillar at the level whose Ordre is 0 or more, by Ordre.
  std::vector<Cardinal> ListeElementsDePilierEtPalier(Cardinal APilier, Cardinal APalier);
  // The greatest Ordre of that list; 0 when it is empty.
  Integer OrdreMaxParPilierDeCompetencePalier(Cardinal APilier, Cardinal APalier);
  Integer OrdreDeElement(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeElementPilierDeCompetence::Ordre);
  }
  Cardinal NumeroPilierDeCompetenceDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeElementPilierDeCompetence::NumeroPilierDeCompetence);
  }
  Cardinal NumeroPalierDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeElementPilierDeCompetence::NumeroPalier);
  }
  String CodeReferenceDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeElementPilierDeCompetence::CodeReference);
  }
  // The pillar's code, "." and the identifier the next element will get.
  String CodeNouvelElement(Cardinal APilier) const;
};

}  // namespace ql
