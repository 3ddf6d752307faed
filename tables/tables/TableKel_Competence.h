// Competences (items) of a pillar element. A competence may be changed and deleted exactly when
// its element may; IdCompetence is unique (a GUID in text form for a local competence).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiElementPilierDeCompetence;

struct TypeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroElementPilierDeCompetence = 0;
  Integer Ordre = 0;
  String CodeReference;
  String Libelle;
  String IdCompetence;
  ByteBool DepuisXML;
  String IdLPC;
};
QL_RECORD(TypeCompetence, Ident, NumeroElementPilierDeCompetence, Ordre, CodeReference, Libelle, IdCompetence,
          DepuisXML, IdLPC)

class TXiCompetence_Base : public TXiClientServeur<TypeCompetence> {
  QL_CLASS(TXiCompetence_Base, TXiClientServeur<TypeCompetence>)

 public:
  explicit TXiCompetence_Base(TXiElementPilierDeCompetence* AElements);
  // The filter of the booklet-identifier index (despite its name it looks at IdLPC).
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeCompetence& AContenu) = 0;
  void DeclarerReferences() override;

  // By CodeReference.
  std::vector<Cardinal> ListeParElementPilierDeCompetence(Cardinal AElement);
  Cardinal ChercherParIdCompetence(const String& AId);
  // 0 for an empty identifier.
  Cardinal ChercherParIdLPC(const String& AId);

  TXiElementPilierDeCompetence* FElements;

 protected:
  using TIndex = TIndexComparaison<TypeCompetence>;
  TIndex* IndexElementOrdre;  // U (NumeroElementPilierDeCompetence, Ordre)
  TIndex* IndexElementCode;   // N (NumeroElementPilierDeCompetence, CodeReference)
  TIndex* IndexIdCompetence;  // U (IdCompetence)
  TIndex* IndexIdLPC;         // by filter (IdLPC): the competences with a booklet identifier
};

class TXiCompetence : public TXiCompetence_Base {
  QL_CLASS(TXiCompetence, TXiCompetence_Base)

 public:
  using TXiCompetence_Base::TXiCompetence_Base;
  // The element's answer for the competence's element.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
  // Competences with a non-empty IdLPC enter as unique entries.
  TypeModeIndexation FiltreOrigineCreation(const TypeCompetence& AContenu) override;

  Cardinal ChercherParElementPilierDeCompetenceOrdre(Cardinal AElement, Integer AOrdre);
  // By Ordre.
  std::vector<Cardinal> ListeCompetencesDeElement(Cardinal AElement);
  // For each element of the pillar at the level (by Ordre), its competences by Ordre.
  std::vector<Cardinal> ListeCompetencesDePilierEtPalier(Cardinal APilier, Cardinal APalier);
  // 0 when the element has none.
  Integer OrdreMaxParElementPilierDeCompetence(Cardinal AElement);
  Integer OrdreDeCompetence(Cardinal ANumero) const { return OutilsTables::Champ(*this, ANumero, &TypeCompetence::Ordre); }
  Cardinal NumeroElementDe(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeCompetence::NumeroElementPilierDeCompetence);
  }
  // The pillar and level of N's element; 0 when N or its element is missing.
  Cardinal NumeroPilierDeCompetenceDe(Cardinal ANumero) const;
  Cardinal NumeroPalierDe(Cardinal ANumero) const;
  // The element's CodeReference, "." and the identifier the next competence will get.
  String CodeNouvelleCompetence(Cardinal AElement) const;
  // A new GUID in text form, for IdCompetence.
  static String NouvelIdCompetence();
};

// Whether two competences differ in any field but DepuisXML (the import keeps a stored
// competence that an imported one does not change).
bool CompetencesDifferentes(const TypeCompetence& A, const TypeCompetence& B);

}  // namespace ql
