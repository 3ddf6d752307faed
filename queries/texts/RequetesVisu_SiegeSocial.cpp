#include "queries/texts/RequetesVisu_SiegeSocial.h"

#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_SiegeSocial.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypeSiegeSocial* TRequetesVisuSiegeSocial::Siege(Cardinal ASiege) const {
  return OutilsTables::ContenuSiExiste(*FSieges, ASiege);
}

Cardinal TRequetesVisuSiegeSocial::Coordonnees(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? s->NumeroCoordonnees : 0;
}

String TRequetesVisuSiegeSocial::ChampAdresse(Cardinal ASiege, String TypeCoordonnees::*AChamp) const {
  if (!Siege(ASiege)) return {};
  TypeCoordonnees c;
  FSieges->LireCoordonnees(ASiege, c);
  return c.*AChamp;
}

String TRequetesVisuSiegeSocial::StrNomSiegeSocial(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? s->Nom : String();
}
String TRequetesVisuSiegeSocial::StrAdresse1(Cardinal ASiege) const { return ChampAdresse(ASiege, &TypeCoordonnees::Adresse1); }
String TRequetesVisuSiegeSocial::StrAdresse2(Cardinal ASiege) const { return ChampAdresse(ASiege, &TypeCoordonnees::Adresse2); }
String TRequetesVisuSiegeSocial::StrAdresse3(Cardinal ASiege) const { return ChampAdresse(ASiege, &TypeCoordonnees::Adresse3); }
String TRequetesVisuSiegeSocial::StrAdresse4(Cardinal ASiege) const { return ChampAdresse(ASiege, &TypeCoordonnees::Adresse4); }
String TRequetesVisuSiegeSocial::StrCodePostal(Cardinal ASiege) const { return ChampAdresse(ASiege, &TypeCoordonnees::CodePostal); }
String TRequetesVisuSiegeSocial::StrVille(Cardinal ASiege) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrVille(Coordonnees(ASiege)) : String();
}
String TRequetesVisuSiegeSocial::StrPays(Cardinal ASiege) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrPays(Coordonnees(ASiege)) : String();
}
String TRequetesVisuSiegeSocial::StrEmail(Cardinal ASiege) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrEmail(Coordonnees(ASiege)) : String();
}
String TRequetesVisuSiegeSocial::StrTelephoneFixe(Cardinal ASiege, bool AFormate) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrTelephoneFixe(Coordonnees(ASiege), AFormate) : String();
}
String TRequetesVisuSiegeSocial::StrAutreTelephone(Cardinal ASiege, bool AFormate) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrAutreTelephone(Coordonnees(ASiege), AFormate) : String();
}
String TRequetesVisuSiegeSocial::StrTelephonePortable(Cardinal ASiege, Byte AGenre) const {
  return Siege(ASiege) ? FVisuCoordonnees->StrTelephonePortable(Coordonnees(ASiege), AGenre) : String();
}
String TRequetesVisuSiegeSocial::StrSIRET(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? s->NoSIRET : String();
}
String TRequetesVisuSiegeSocial::StrURSSAF(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? s->NoURSSAF : String();
}
String TRequetesVisuSiegeSocial::StrPoliceAssurance(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? s->PoliceAssurance : String();
}
String TRequetesVisuSiegeSocial::StrCompagnieAssurance(Cardinal ASiege) const {
  const TypeSiegeSocial* s = Siege(ASiege);
  return s ? OutilsTables::Champ(*FCompagnies, s->NumeroCompagnieAssurance, &TypeCompagnieAssurance::Nom) : String();
}

}  // namespace ql
