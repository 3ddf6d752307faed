// Sub-items of a competence: finer items that teachers assess. A label and an order are unique
// within a competence, a code among the sub-items that have one, IdSousItem in the table.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiCompetence;

struct TypeSousItem {
  Cardinal Ident = 0;
  Cardinal NumeroCompetence = 0;
  String Libelle;
  String Code;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroPersonnel = 0;
  ByteBool EstReferenceParBO;
  Integer Ordre = 0;
  ByteBool Optionnel;
  String IdSousItem;
  ByteBool DepuisXML;
};
QL_RECORD(TypeSousItem, Ident, NumeroCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel, EstReferenceParBO,
          Ordre, Optionnel, IdSousItem, DepuisXML)

class TXiSousItem_Base : public TXiClientServeur<TypeSousItem> {
  QL_CLASS(TXiSousItem_Base, TXiClientServeur<TypeSousItem>)

 public:
  explicit TXiSousItem_Base(TXiCompetence* ACompetences);
  virtual TypeModeIndexation FiltreCode(const TypeSousItem& AContenu) = 0;
  void DeclarerReferences() override;

  // By Ordre.
  std::vector<Cardinal> ListeParCompetence(Cardinal ACompetence);

  TXiCompetence* FCompetences;

 protected:
  using TIndex = TIndexComparaison<TypeSousItem>;
  TIndex* IndexCompetence;         // N (NumeroCompetence)
  TIndex* IndexLibelleCompetence;  // U (Libelle, NumeroCompetence)
  TIndex* IndexCode;               // by FiltreCode (Code)
  TIndex* IndexCompetenceOrdre;    // U (NumeroCompetence, Ordre)
  TIndex* IndexIdSousItem;         // U (IdSousItem)
  TIndex* IndexOrdre;              // N (Ordre)
};

class TXiSousItem : public TXiSousItem_Base {
  QL_CLASS(TXiSousItem, TXiSousItem_Base)

 public:
  using TXiSousItem_Base::TXiSousItem_Base;
  // Sub-items with a non-empty code enter as unique entries.
  TypeModeIndexation FiltreCode(const TypeSousItem& AContenu) override;

  // 0 for an empty code.
  Cardinal ChercherParCode(const String& ACode);
  Cardinal ChercherParCompetenceOrdre(Cardinal ACompetence, Integer AOrdre);
  Cardinal ChercherParIdSousItem(const String& AId);
  std::vector<Cardinal> ListeSousItemsDeCompetence(Cardinal ACompetence) { return ListeParCompetence(ACompetence); }
  // 0 when the competence has none.
  Integer OrdreMaxDeCompetence(Cardinal ACompetence);
  // The sub-items of each competence of the pillar at the level, competence after competence.
  std::vector<Cardinal> ListeSousItemsDePilierEtPalier(Cardinal APilier, Cardinal APalier);
  bool EstOptionnel(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeSousItem::Optionnel));
  }
  Cardinal NumeroCompetenceDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeSousItem::NumeroCompetence);
  }
  // The element and the pillar of its competence; 0 when the sub-item or competence is missing.
  Cardinal NumeroElementPilierDe(Cardinal ANumero) const;
  Cardinal NumeroPilierDeCompetenceDe(Cardinal ANumero) const;
};

}  // namespace ql
