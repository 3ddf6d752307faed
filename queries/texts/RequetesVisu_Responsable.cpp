#include "queries/texts/RequetesVisu_Responsable.h"

#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_Coordonnees.h"
#include "tables/tables/TableKel_Responsable.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypeResponsable* TRequetesVisuResponsable::Responsable(Cardinal AResponsable) const {
  return OutilsTables::ContenuSiExiste(*FResponsables, AResponsable);
}

Cardinal TRequetesVisuResponsable::Coordonnees(Cardinal AResponsable) const {
  const TypeResponsable* r = Responsable(AResponsable);
  return r ? r->NumeroCoordonnees : 0;
}

String TRequetesVisuResponsable::StrCiviliteDeResponsable(Cardinal AResponsable) const {
  const TypeResponsable* r = Responsable(AResponsable);
  return r ? FVisuCivilite->StrCivilite(r->NumeroCivilite) : String();
}

String TRequetesVisuResponsable::StrNomEtPrenomSelonMode(const TypeResponsable& AResponsable,
                                                         TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AResponsable.Nom, AResponsable.Prenoms,
                             FVisuCivilite->StrCivilite(AResponsable.NumeroCivilite));
}

String TRequetesVisuResponsable::StrNomEtPrenomDeResponsable(Cardinal AResponsable, TypeModeNomEtPrenom AMode) const {
  const TypeResponsable* r = Responsable(AResponsable);
  return r ? StrNomEtPrenomSelonMode(*r, AMode) : String();
}

String TRequetesVisuResponsable::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypeResponsable* r = Responsable(ANumero);
  return r ? NomEtPrenom::Commun(AMode, r->Nom, r->Prenoms, FVisuCivilite->StrCivilite(r->NumeroCivilite)) : String();
}

String TRequetesVisuResponsable::ChampAdresse(Cardinal AResponsable, String TypeCoordonnees::*AChamp) const {
  if (!Responsable(AResponsable)) return {};
  TypeCoordonnees c;
  FResponsables->LireCoordonnees(AResponsable, c);
  return c.*AChamp;
}

String TRequetesVisuResponsable::StrAdresse1(Cardinal AResponsable) const { return ChampAdresse(AResponsable, &TypeCoordonnees::Adresse1); }
String TRequetesVisuResponsable::StrAdresse2(Cardinal AResponsable) const { return ChampAdresse(AResponsable, &TypeCoordonnees::Adresse2); }
String TRequetesVisuResponsable::StrAdresse3(Cardinal AResponsable) const { return ChampAdresse(AResponsable, &TypeCoordonnees::Adresse3); }
String TRequetesVisuResponsable::StrAdresse4(Cardinal AResponsable) const { return ChampAdresse(AResponsable, &TypeCoordonnees::Adresse4); }
String TRequetesVisuResponsable::StrCodePostal(Cardinal AResponsable) const {
  return ChampAdresse(AResponsable, &TypeCoordonnees::CodePostal);
}
String TRequetesVisuResponsable::StrVille(Cardinal AResponsable) const {
  return Responsable(AResponsable) ? FVisuCoordonnees->StrVille(Coordonnees(AResponsable)) : String();
}
String TRequetesVisuResponsable::StrCodeDepartement(Cardinal AResponsable) const {
  return Responsable(AResponsable) ? FVisuCoordonnees->StrCodeDepartement(Coordonnees(AResponsable)) : String();
}
String TRequetesVisuResponsable::StrPays(Cardinal AResponsable) const {
  return Responsable(AResponsable) ? FVisuCoordonnees->StrPays(Coordonnees(AResponsable)) : String();
}
String TRequetesVisuResponsable::StrEmail(Cardinal AResponsable) const {
  return Responsable(AResponsable) ? FVisuCoordonnees->StrEmail(Coordonnees(AResponsable)) : String();
}
String TRequetesVisuResponsable::StrTelephonePortable(Cardinal AResponsable, Byte AGenre) const {
  return Responsable(AResponsable) ? FVisuCoordonnees->StrTelephonePortable(Coordonnees(AResponsable), AGenre)
                                   : String();
}

}  // namespace ql
