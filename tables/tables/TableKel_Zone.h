// Zones of an establishment relative to the school's academy; six are predefined.
#pragma once

#include "engine/tables/Xi.h"

namespace ql {

enum class TypeOrigineCreationZone : Byte {
  OCZ_Utilisateur,
  OCZ_Pre_PRAcademie,
  OCZ_Pre_Etranger,
  OCZ_Pre_PUAcademie,
  OCZ_Pre_PUHorsAcademie,
  OCZ_Pre_PUHorsSecteur,
  OCZ_Pre_PUSecteur
};
QL_ENUM(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger, OCZ_Pre_PUAcademie,
        OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

struct TypeZone {
  Cardinal Ident = 0;
  TypeOrigineCreationZone OrigineCreation{};
  Cardinal Ordre = 0;
  String Libelle;
};
QL_RECORD(TypeZone, Ident, OrigineCreation, Ordre, Libelle)

namespace TableKel_Zone {
// The labels the initial-records manager gives the predefined zones, by origin.
inline constexpr StringView RS_PRAcademie = u"PR Académie";
inline constexpr StringView RS_Etranger = u"Étranger";
inline constexpr StringView RS_PUAcademie = u"PU Académie";
inline constexpr StringView RS_PUHorsAcademie = u"PU Hors Académie";
inline constexpr StringView RS_PUHorsSecteur = u"PU Hors Secteur";
inline constexpr StringView RS_PUSecteur = u"PU Secteur";
// The label of a predefined origin; ERangeError for the user's origin or a value out of range.
StringView LibelleZonePredefinie(TypeOrigineCreationZone AOrigine);
}  // namespace TableKel_Zone

class TXiZone_Base : public TXiClientServeur<TypeZone> {
  QL_CLASS(TXiZone_Base, TXiClientServeur<TypeZone>)

 public:
  TXiZone_Base();
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeZone& AContenu) = 0;

 protected:
  TIndexComparaison<TypeZone>* IndexLibelle;  // U (Libelle)
  TIndexComparaison<TypeZone>* IndexOrdre;    // N (Ordre, Libelle)
  TIndexComparaison<TypeZone>* IndexOrigine;  // by filter (OrigineCreation)
};

class TXiZone : public TXiZone_Base {
  QL_CLASS(TXiZone, TXiZone_Base)

 public:
  // True when N exists and is not predefined.
  bool EstModifiable(Cardinal ANumero) override { return EstSupprimable(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override;
  void InitialiserArticle(TypeZone& AContenu) override;
  TypeModeIndexation FiltreOrigineCreation(const TypeZone& AContenu) override;

  // The zone of a predefined origin; 0 when none.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationZone AOrigine);
};

}  // namespace ql
