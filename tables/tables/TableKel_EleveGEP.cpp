#include "tables/tables/TableKel_EleveGEP.h"

#include "tables/tables/TableKel_CoordonneesMemoire.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_StatutEleve.h"
#include "tables/tables/TableKel_Ville.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiEleveGEP_Base::TXiEleveGEP_Base(TXiCoordonneesMemoire* ACoordonneesMemoire, TXiDivisionGEP* ADivisions,
                                   TXiEtablissement* AEtablissements, TXiEtablissementBase* AEtablissementsBase,
                                   TXiMEFGEP* AMEFGEP, TXiMotifDeSortie* AMotifsDeSortie, TXiPays* APays,
                                   TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                                   TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatuts, TXiVille* AVilles)
    : FCoordonneesMemoire(ACoordonneesMemoire),
      FDivisions(ADivisions),
      FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FMEFGEP(AMEFGEP),
      FMotifsDeSortie(AMotifsDeSortie),
      FPays(APays),
      FProvenances(AProvenances),
      FRegimesEleve(ARegimesEleve),
      FRegimesSortie(ARegimesSortie),
      FStatuts(AStatuts),
      FVilles(AVilles) {
  IndexNomPrenomNaissance = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  IndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
  IndexNumeroNational = DeclarerIndex(false, {u"NumeroNational"});
  IndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
  IndexIdentSconet = DeclarerIndex(false, {u"IdentSconet"});
  IndexCoordonneesMemoire = DeclarerIndex(false, {u"NumeroCoordonneesMemoire"});
  IndexDivision = DeclarerIndex(false, {u"NumeroDivision"});
  IndexEtablissementPrecedent = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroEtablissement"});
  IndexMEFGEPEnCours = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroMEFGEP"});
  IndexMEFGEPPrecedent = DeclarerIndex(false, {u"InfoAnneePrecedente.NumeroMEFGEP"});
  IndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
  IndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
  IndexPaysNat = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
  IndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
  IndexRegimeEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeEleve"});
  IndexRegimeSortie = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroRegimeSortie"});
  IndexStatutEleve = DeclarerIndex(false, {u"InfoAnneeEnCours.NumeroStatutEleve"});
  IndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleveGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeEleveGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroCoordonneesMemoire", FCoordonneesMemoire, true);
  DeclarerReference(u"NumeroDivision", FDivisions, true);
  DeclarerReference(u"InfoAnneePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"InfoAnneeEnCours.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"InfoAnneePrecedente.NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference(u"NumeroMotifDeSortie", FMotifsDeSortie, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference(u"NumeroProvenance", FProvenances, true);
  DeclarerReference(u"InfoAnneeEnCours.NumeroRegimeEleve", FRegimesEleve, true);
  DeclarerReference(u"InfoAnneeEnCours.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference(u"InfoAnneeEnCours.NumeroStatutEleve", FStatuts, true);
  DeclarerReference(u"InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

void TXiEleveGEP::InitialiserArticle(TypeEleveGEP& AContenu) {
  TXiEleveGEP_Base::InitialiserArticle(AContenu);
  AContenu.InfoAnneeEnCours.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieParDefaut();
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
}

std::vector<Cardinal> TXiEleveGEP::ListeParCoordonneesMemoire(Cardinal ANumero) {
  return ListePar(IndexCoordonneesMemoire, &TypeEleveGEP::NumeroCoordonneesMemoire, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParDivision(Cardinal ANumero) {
  return ListePar(IndexDivision, &TypeEleveGEP::NumeroDivision, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoAnneeEnCoursNumeroMEFGEP(Cardinal ANumero) {
  return ListeParChampImbrique(IndexMEFGEPEnCours, &TypeEleveGEP::InfoAnneeEnCours, &TypeInfoAnneeEnCoursGEP::NumeroMEFGEP, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoAnneePrecedenteNumeroMEFGEP(Cardinal ANumero) {
  return ListeParChampImbrique(IndexMEFGEPPrecedent, &TypeEleveGEP::InfoAnneePrecedente,
                               &TypeInfoAnneePrecedenteGEP::NumeroMEFGEP, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParMotifDeSortie(Cardinal ANumero) {
  return ListePar(IndexMotifDeSortie, &TypeEleveGEP::NumeroMotifDeSortie, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoNaissanceNumeroPaysNaissance(Cardinal ANumero) {
  return ListeParChampImbrique(IndexPaysNaissance, &TypeEleveGEP::InfoNaissance, &TypeInfoNaissance::NumeroPaysNaissance, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoNaissanceNumeroPaysNat(Cardinal ANumero) {
  return ListeParChampImbrique(IndexPaysNat, &TypeEleveGEP::InfoNaissance, &TypeInfoNaissance::NumeroPaysNat, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParProvenance(Cardinal ANumero) {
  return ListePar(IndexProvenance, &TypeEleveGEP::NumeroProvenance, ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoAnneeEnCoursNumeroRegimeEleve(Cardinal ANumero) {
  return ListeParChampImbrique(IndexRegimeEleve, &TypeEleveGEP::InfoAnneeEnCours, &TypeInfoAnneeEnCoursGEP::NumeroRegimeEleve,
                               ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoAnneeEnCoursNumeroRegimeSortie(Cardinal ANumero) {
  return ListeParChampImbrique(IndexRegimeSortie, &TypeEleveGEP::InfoAnneeEnCours, &TypeInfoAnneeEnCoursGEP::NumeroRegimeSortie,
                               ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoAnneeEnCoursNumeroStatutEleve(Cardinal ANumero) {
  return ListeParChampImbrique(IndexStatutEleve, &TypeEleveGEP::InfoAnneeEnCours, &TypeInfoAnneeEnCoursGEP::NumeroStatutEleve,
                               ANumero);
}
std::vector<Cardinal> TXiEleveGEP::ListeParInfoNaissanceNumeroVilleNaissance(Cardinal ANumero) {
  return ListeParChampImbrique(IndexVilleNaissance, &TypeEleveGEP::InfoNaissance, &TypeInfoNaissance::NumeroVilleNaissance,
                               ANumero);
}

}  // namespace ql
