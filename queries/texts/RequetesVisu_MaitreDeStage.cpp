#include "queries/texts/RequetesVisu_MaitreDeStage.h"

#include "platform/rtl/SysUtils.h"
#include "queries/texts/RequetesVisu_AuthentifiantMaitreDeStage.h"
#include "queries/texts/RequetesVisu_Civilite.h"
#include "queries/texts/RequetesVisu_Coordonnees.h"
#include "queries/texts/RequetesVisu_Entreprise.h"
#include "queries/toolkit/NomEtPrenom.h"
#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

const TypeMaitreDeStage* TRequetesVisuMaitreDeStage::Maitre(Cardinal AMaitre) const {
  return AMaitre == 0 ? nullptr : OutilsTables::ContenuSiExiste(*FMaitres, AMaitre);
}

Cardinal TRequetesVisuMaitreDeStage::EntrepriseDe(Cardinal AMaitre) const {
  const TypeMaitreDeStage* m = Maitre(AMaitre);
  return m ? m->NumeroEntreprise : 0;
}

Cardinal TRequetesVisuMaitreDeStage::CoordonneesDe(Cardinal AMaitre) const {
  const TypeMaitreDeStage* m = Maitre(AMaitre);
  return m ? m->NumeroCoordonnees : 0;
}

String TRequetesVisuMaitreDeStage::StrCiviliteDeMaitreDeStage(Cardinal AMaitre) const {
  const TypeMaitreDeStage* m = Maitre(AMaitre);
  return m ? FVisuCivilite->StrCivilite(m->NumeroCivilite) : String();
}

String TRequetesVisuMaitreDeStage::StrNomEtPrenomSelonMode(const TypeMaitreDeStage& AMaitre,
                                                           TypeModeNomEtPrenom AMode) const {
  return NomEtPrenom::Commun(Byte(AMode), AMaitre.Nom, AMaitre.Prenoms,
                             Trim(FVisuCivilite->StrCivilite(AMaitre.NumeroCivilite)));
}

String TRequetesVisuMaitreDeStage::StrNomEtPrenomDeMaitreDeStage(Cardinal AMaitre, TypeModeNomEtPrenom AMode) const {
  const TypeMaitreDeStage* m = Maitre(AMaitre);
  return m ? StrNomEtPrenomSelonMode(*m, AMode) : String();
}

String TRequetesVisuMaitreDeStage::NomEtPrenomIndividuNumero(Cardinal ANumero, Byte AMode) {
  const TypeMaitreDeStage* m = Maitre(ANumero);
  return m ? NomEtPrenom::Commun(AMode, m->Nom, m->Prenoms, Trim(FVisuCivilite->StrCivilite(m->NumeroCivilite)))
           : String();
}

// An unknown tutor gives company 0, which the company texts answer with the empty text.
String TRequetesVisuMaitreDeStage::StrAdresse1(Cardinal AMaitre) const {
  return FVisuEntreprise->StrAdresse1(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrAdresse2(Cardinal AMaitre) const {
  return FVisuEntreprise->StrAdresse2(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrAdresse3(Cardinal AMaitre) const {
  return FVisuEntreprise->StrAdresse3(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrAdresse4(Cardinal AMaitre) const {
  return FVisuEntreprise->StrAdresse4(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrCodePostal(Cardinal AMaitre) const {
  return FVisuEntreprise->StrCodePostal(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrVille(Cardinal AMaitre) const {
  return FVisuEntreprise->StrVille(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrPays(Cardinal AMaitre) const {
  return FVisuEntreprise->StrPays(EntrepriseDe(AMaitre));
}
String TRequetesVisuMaitreDeStage::StrCodeDepartement(Cardinal) const { return {}; }

String TRequetesVisuMaitreDeStage::StrEmail(Cardinal AMaitre) const {
  return Maitre(AMaitre) ? FVisuCoordonnees->StrEmail(CoordonneesDe(AMaitre)) : String();
}
String TRequetesVisuMaitreDeStage::StrTelephoneFixe(Cardinal AMaitre, bool AFormate) const {
  return Maitre(AMaitre) ? FVisuCoordonnees->StrTelephoneFixe(CoordonneesDe(AMaitre), AFormate) : String();
}
String TRequetesVisuMaitreDeStage::StrTelephonePortable(Cardinal AMaitre, bool AFormate) const {
  return Maitre(AMaitre) ? FVisuCoordonnees->StrTelephonePortable(CoordonneesDe(AMaitre), AFormate ? 1 : 0)
                         : String();
}
String TRequetesVisuMaitreDeStage::StrAutreTelephone(const TypeMaitreDeStage& AMaitre, bool AFormate) const {
  return FVisuCoordonnees->StrAutreTelephone(AMaitre.NumeroCoordonnees, AFormate);
}

String TRequetesVisuMaitreDeStage::StrLoginDeMaitreDeStage(Cardinal AMaitre) const {
  return Maitre(AMaitre) ? FVisuAuthentifiant->StrLoginDe(AMaitre, true) : String();
}
String TRequetesVisuMaitreDeStage::StrLoginENTDeMaitreDeStage(Cardinal AMaitre) const {
  return Maitre(AMaitre) ? FVisuAuthentifiant->StrLoginENTDe(AMaitre) : String();
}
String TRequetesVisuMaitreDeStage::StrLoginCASDeMaitreDeStage(Cardinal AMaitre) const {
  return Maitre(AMaitre) ? FVisuAuthentifiant->StrLoginCASDe(AMaitre) : String();
}
String TRequetesVisuMaitreDeStage::StrMotDePasseDeMaitreDeStage(Cardinal AMaitre) const {
  return Maitre(AMaitre) ? FVisuAuthentifiant->StrMotDePasseDe(AMaitre) : String();
}

}  // namespace ql
