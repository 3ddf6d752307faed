#include "tables/tables/TableKel_Zone.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

StringView TableKel_Zone::LibelleZonePredefinie(TypeOrigineCreationZone AOrigine) {
  static constexpr StringView libelles[] = {RS_PRAcademie,     RS_Etranger,      RS_PUAcademie,
                                            RS_PUHorsAcademie, RS_PUHorsSecteur, RS_PUSecteur};
  return LibelleEnum(libelles, Integer(AOrigine) - 1);
}

TXiZone_Base::TXiZone_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrdre = DeclarerIndex(false, {u"Ordre", u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeZone&)>(this, &TXiZone_Base::FiltreOrigineCreation));
}

bool TXiZone::EstSupprimable(Cardinal ANumero) {
  const TypeZone* zone = ContenuSiExiste(*this, ANumero);
  const Byte origine = zone ? Byte(zone->OrigineCreation) : 0;
  return zone && !(origine >= 1 && origine <= 6);
}

void TXiZone::InitialiserArticle(TypeZone& AContenu) {
  TXiZone_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
}

TypeModeIndexation TXiZone::FiltreOrigineCreation(const TypeZone& AContenu) {
  return AContenu.OrigineCreation != TypeOrigineCreationZone::OCZ_Utilisateur ? TypeModeIndexation::modeUnique
                                                        : TypeModeIndexation::modeNonIndexe;
}

Cardinal TXiZone::ChercherParOrigineCreation(TypeOrigineCreationZone AOrigine) { return ChercherPar(IndexOrigine, &TypeZone::OrigineCreation, AOrigine); }

}  // namespace ql
