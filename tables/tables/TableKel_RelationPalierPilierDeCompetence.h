// The pillars of each level of the booklet, their order within the level and how each is
// handled there (read-only, with sub-items, validated by domain, national identifiers).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationPalierPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroPalier = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  ByteBool LectureSeule;
  ByteBool AvecSousItems;
  String ReferenceBO;
  ByteBool AvecValidationDomaine;
  ByteBool DepuisXML;
  Integer OrdreDansPalier = 0;
  String IdLPC;
  String CodeNOTANET;
};
QL_RECORD(TypeRelationPalierPilierDeCompetence, Ident, NumeroPalier, NumeroPilierDeCompetence, LectureSeule,
          AvecSousItems, ReferenceBO, AvecValidationDomaine, DepuisXML, OrdreDansPalier, IdLPC, CodeNOTANET)

class TXiRelationPalierPilierDeCompetence_Base : public TXiClientServeur<TypeRelationPalierPilierDeCompetence> {
  QL_CLASS(TXiRelationPalierPilierDeCompetence_Base, TXiClientServeur<TypeRelationPalierPilierDeCompetence>)

 public:
  TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  virtual TypeModeIndexation FiltreIdLPC(const TypeRelationPalierPilierDeCompetence& AContenu) = 0;
  void DeclarerReferences() override;

  Cardinal ChercherRelation(Cardinal APalier, Cardinal APilier);
  // The level's records by OrdreDansPalier.
  std::vector<Cardinal> ListeParPalierBis(Cardinal APalier);
  // The pillar's records, by level.
  std::vector<Cardinal> ListeParPilierDeCompetence(Cardinal APilier);
  // The level's pillars by OrdreDansPalier.
  std::vector<Cardinal> ListePiliersDePalierOrdonnee(Cardinal APalier);
  // The pillar's levels, ascending.
  std::vector<Cardinal> ListePaliersDePilier(Cardinal APilier);
  // The same levels by their Ordre.
  std::vector<Cardinal> ListePaliersDePilierOrdonnee(Cardinal APilier);
  // 1 for a level without pillar, else its greatest OrdreDansPalier + 1.
  Integer ProchainOrdreDansPalier(Cardinal APalier);
  bool AvecSousItems(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeRelationPalierPilierDeCompetence::AvecSousItems));
  }
  bool AvecValidationDomaine(Cardinal ANumero) const {
    return bool(OutilsTables::Champ(*this, ANumero, &TypeRelationPalierPilierDeCompetence::AvecValidationDomaine));
  }
  bool AvecSousItemsPalierPilier(Cardinal APalier, Cardinal APilier) {
    return AvecSousItems(ChercherRelation(APalier, APilier));
  }
  bool AvecValidationDomainePalierPilier(Cardinal APalier, Cardinal APilier) {
    return AvecValidationDomaine(ChercherRelation(APalier, APilier));
  }
  bool EstLectureSeule(Cardinal APalier, Cardinal APilier) {
    return bool(OutilsTables::Champ(*this, ChercherRelation(APalier, APilier),
                                    &TypeRelationPalierPilierDeCompetence::LectureSeule));
  }
  // -1 when the record is missing.
  Integer OrdreDansPalier(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationPalierPilierDeCompetence::OrdreDansPalier, -1);
  }
  Integer OrdreDansPalierPalierPilier(Cardinal APalier, Cardinal APilier) {
    return OrdreDansPalier(ChercherRelation(APalier, APilier));
  }
  // The records (level "P3", pillar) of the seven common-base pillars that exist, ascending.
  std::vector<Cardinal> EnsemblePredefiniesPalier3();

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;

 protected:
  using TIndex = TIndexComparaison<TypeRelationPalierPilierDeCompetence>;
  TIndex* IndexPalierPilier;  // U (NumeroPalier, NumeroPilierDeCompetence)
  TIndex* IndexPilierPalier;  // N (NumeroPilierDeCompetence, NumeroPalier)
  TIndex* IndexPalierOrdre;   // U (NumeroPalier, OrdreDansPalier)
  TIndex* IndexIdLPC;         // by FiltreIdLPC (IdLPC)

  std::vector<Cardinal> PiliersDe(const std::vector<Cardinal>& ARelations) const;
  std::vector<Cardinal> EnsembleDesRelations(std::initializer_list<std::pair<Cardinal, Cardinal>> APaliersPiliers);
};

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  QL_CLASS(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)

 public:
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;
  // Records with a non-empty IdLPC enter as unique entries.
  TypeModeIndexation FiltreIdLPC(const TypeRelationPalierPilierDeCompetence& AContenu) override;

  Cardinal ChercherParPalierOrdreDansPalier(Cardinal APalier, Integer AOrdre);
  // 0 for an empty identifier.
  Cardinal ChercherParIdLPC(const String& AId);
  // The first record, in creation order, whose CodeNOTANET is exactly ACode.
  Cardinal ChercherParCodeNOTANET(const String& ACode);
  std::vector<Cardinal> ListeParPalier(Cardinal APalier) { return ListeParPalierBis(APalier); }
  // The level's pillars, ascending.
  std::vector<Cardinal> ListePiliersDePalier(Cardinal APalier);
  // The pillars of the level's read-only records, by OrdreDansPalier.
  std::vector<Cardinal> ListePiliersLectureSeuleDePalier(Cardinal APalier);
  Integer NombrePiliersLectureSeuleDePalier(Cardinal APalier) {
    return Integer(ListePiliersLectureSeuleDePalier(APalier).size());
  }
  // The records both read-only and from the national file, ascending.
  std::vector<Cardinal> EnsembleLectureSeuleDepuisXML();
  // The records ("P4", "INFCOM"), ("P4", "LVE-A2") and ("P5", "LVE-A2") that exist, ascending.
  std::vector<Cardinal> EnsemblePredefiniesPalier4Et5();
};

}  // namespace ql
