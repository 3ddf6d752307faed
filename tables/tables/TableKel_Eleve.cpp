#include "tables/tables/TableKel_Eleve.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_StatutEleve.h"
#include "tables/tables/TableKel_Ville.h"

namespace ql {
using namespace OutilsTables;
using TEl = TypeEleve;
using TScA = TypeScolariteActive;
using TScP = TypeScolaritePrecedente;

TXiEleve_Base::TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                             TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees,
                             TXiDivisionGEP* ADivisionsGEP, TXiDossierMedical* ADossiersMedicaux,
                             TXiEleveGEP* AElevesGEP, TXiEtablissement* AEtablissements,
                             TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens,
                             TXiVeraDud* AVeraDud, TXiMEF* AMEF, TXiMotifDeSortie* AMotifs, TXiPays* APays,
                             TXiProvenance* AProvenances, TXiRegimeEleve* ARegimesEleve,
                             TXiRegimeSortie* ARegimesSortie, TXiStatutEleve* AStatuts, TXiVille* AVilles)
    : FAuthentifiants(AAuthentifiants),
      FCivilites(ACivilites),
      FCompagnies(ACompagnies),
      FCoordonnees(ACoordonnees),
      FDivisionsGEP(ADivisionsGEP),
      FDossiersMedicaux(ADossiersMedicaux),
      FElevesGEP(AElevesGEP),
      FEtablissements(AEtablissements),
      FEtablissementsBase(AEtablissementsBase),
      FExamens(AExamens),
      FVeraDud(AVeraDud),
      FMEF(AMEF),
      FMotifs(AMotifs),
      FPays(APays),
      FProvenances(AProvenances),
      FRegimesEleve(ARegimesEleve),
      FRegimesSortie(ARegimesSortie),
      FStatuts(AStatuts),
      FVilles(AVilles) {
  IndexNomPrenomDate = DeclarerIndex(true, {u"Nom", u"Prenom", u"InfoNaissance.Date"});
  IndexSconet = DeclarerIndex(false, {u"IdentSconet", u"NumeroDefautEtablissementBase"});
  IndexExportePostBac = DeclarerIndex(false, {u"!EstExportePostBac", u"Nom", u"Prenom"});
  IndexEleveGEP = DeclarerIndex(false, {u"NumeroEleveGEP"});
  IndexExtrait = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
  IndexNumeroNational = DeclarerIndexFiltreMethode(
      {u"NumeroNational"}, Delegate<TypeModeIndexation(const TEl&)>(this, &TXiEleve_Base::FiltreNumeroNational));
  IndexNumeroDansEtablissement = DeclarerIndex(false, {u"NumeroDansEtablissement"});
  IndexIdPrv = DeclarerIndex(false, {u"IdPrv"});
  IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
  IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
  IndexAuthentifiantCAS = DeclarerIndexFiltreMethode(
      {u"NumeroAuthentifiantCAS"}, Delegate<TypeModeIndexation(const TEl&)>(this, &TXiEleve_Base::FiltreAuthentifiantCAS));
  IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
  IndexCompagnieAssurance = DeclarerIndex(false, {u"NumeroCompagnieAssurance"});
  IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
  IndexNomDivisionGEP = DeclarerIndex(false, {u"NomDivisionGEP"});
  IndexDossierMedical = DeclarerIndex(false, {u"NumeroDossierMedical"});
  IndexDernierEtablissement = DeclarerIndex(false, {u"NumeroDernierEtablissement"});
  IndexEtablissementPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroEtablissement"});
  IndexEtablissementBase = DeclarerIndex(false, {u"NumeroDefautEtablissementBase"});
  IndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
  IndexVeraDud = DeclarerIndex(false, {u"NumeroVeraDud"});
  IndexMEF = DeclarerIndex(false, {u"ScolariteActive.NumeroMEF"});
  IndexMEFPrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroMEF"});
  IndexMotifDeSortie = DeclarerIndex(false, {u"NumeroMotifDeSortie"});
  IndexPaysNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNaissance"});
  IndexPaysNat = DeclarerIndex(false, {u"InfoNaissance.NumeroPaysNat"});
  IndexProvenance = DeclarerIndex(false, {u"NumeroProvenance"});
  IndexRegimeEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeEleve"});
  IndexRegimeSortie = DeclarerIndex(false, {u"ScolariteActive.NumeroRegimeSortie"});
  IndexStatutEleve = DeclarerIndex(false, {u"ScolariteActive.NumeroStatutEleve"});
  IndexStatutElevePrecedent = DeclarerIndex(false, {u"ScolaritePrecedente.NumeroStatutEleve"});
  IndexVilleNaissance = DeclarerIndex(false, {u"InfoNaissance.NumeroVilleNaissance"});
}

void TXiEleve_Base::DeclarerReferences() {
  TXiClientServeur<TEl>::DeclarerReferences();
  DeclarerReference(u"NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference(u"NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference(u"NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference(u"NumeroCivilite", FCivilites, true);
  DeclarerReference(u"NumeroCompagnieAssurance", FCompagnies, true);
  DeclarerReference(u"NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference(u"NumeroDossierMedical", FDossiersMedicaux, true);
  DeclarerReference(u"NumeroEleveGEP", FElevesGEP, true);
  DeclarerReference(u"NumeroDernierEtablissement", FEtablissements, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroEtablissement", FEtablissements, true);
  DeclarerReference(u"NumeroDefautEtablissementBase", FEtablissementsBase, true);
  DeclarerReference(u"NumeroExamenScolaire", FExamens, true);
  DeclarerReference(u"NumeroVeraDud", FVeraDud, true);
  DeclarerReference(u"ScolariteActive.NumeroMEF", FMEF, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroMEF", FMEF, true);
  DeclarerReference(u"NumeroMotifDeSortie", FMotifs, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNaissance", FPays, true);
  DeclarerReference(u"InfoNaissance.NumeroPaysNat", FPays, true);
  DeclarerReference(u"NumeroProvenance", FProvenances, true);
  DeclarerReference(u"ScolariteActive.NumeroRegimeEleve", FRegimesEleve, true);
  DeclarerReference(u"ScolariteActive.NumeroRegimeSortie", FRegimesSortie, false);
  DeclarerReference(u"ScolariteActive.NumeroStatutEleve", FStatuts, true);
  DeclarerReference(u"ScolaritePrecedente.NumeroStatutEleve", FStatuts, true);
  DeclarerReference(u"InfoNaissance.NumeroVilleNaissance", FVilles, true);
}

Cardinal TXiEleve_Base::ChercherParNomPrenomInfoNaissanceDate(const String& ANom, const String& APrenom,
                                                              TDateTime ADate) {
  TEl cle{};
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  cle.InfoNaissance.Date = ADate;
  return IndexNomPrenomDate->ChercherPremier(cle, 3);
}

std::vector<Cardinal> TXiEleve_Base::ListeParDernierEtablissement(Cardinal AEtablissement) {
  return ListePar(IndexDernierEtablissement, &TEl::NumeroDernierEtablissement, AEtablissement);
}
std::vector<Cardinal> TXiEleve_Base::ListeParScolaritePrecedenteNumeroEtablissement(Cardinal AEtablissement) {
  return ListeParChampImbrique(IndexEtablissementPrecedent, &TEl::ScolaritePrecedente, &TScP::NumeroEtablissement,
                               AEtablissement);
}
std::vector<Cardinal> TXiEleve_Base::ListeParExamenScolaire(Cardinal AExamen) {
  return ListePar(IndexExamenScolaire, &TEl::NumeroExamenScolaire, AExamen);
}

void TXiEleve::InitialiserArticle(TEl& AContenu) {
  TXiEleve_Base::InitialiserArticle(AContenu);
  AContenu.ScolariteActive.NumeroRegimeSortie = FRegimesSortie->NumeroRegimeSortieParDefaut();
  AContenu.NumeroDefautEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AContenu.IdPrv = 0xFFFFFFFFu;
}

TypeModeIndexation TXiEleve::FiltreNumeroNational(const TEl& AContenu) {
  return AContenu.NumeroNational.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

TypeModeIndexation TXiEleve::FiltreAuthentifiantCAS(const TEl& AContenu) {
  return AContenu.NumeroAuthentifiantCAS == 0 ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

std::vector<Cardinal> TXiEleve::ListeParAuthentifiant(Cardinal AValeur) {
  return ListePar(IndexAuthentifiant, &TEl::NumeroAuthentifiant, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParAuthentifiantCAS(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantCAS, &TEl::NumeroAuthentifiantCAS, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParAuthentifiantENT(Cardinal AValeur) {
  return ListePar(IndexAuthentifiantENT, &TEl::NumeroAuthentifiantENT, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParCompagnieAssurance(Cardinal AValeur) {
  return ListePar(IndexCompagnieAssurance, &TEl::NumeroCompagnieAssurance, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParCoordonnees(Cardinal AValeur) {
  return ListePar(IndexCoordonnees, &TEl::NumeroCoordonnees, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParDossierMedical(Cardinal AValeur) {
  return ListePar(IndexDossierMedical, &TEl::NumeroDossierMedical, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParEleveGEP(Cardinal AValeur) { return ListePar(IndexEleveGEP, &TEl::NumeroEleveGEP, AValeur); }
std::vector<Cardinal> TXiEleve::ListeParScolariteActiveNumeroMEF(Cardinal AValeur) {
  return ListeParChampImbrique(IndexMEF, &TEl::ScolariteActive, &TScA::NumeroMEF, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParScolaritePrecedenteNumeroMEF(Cardinal AValeur) {
  return ListeParChampImbrique(IndexMEFPrecedent, &TEl::ScolaritePrecedente, &TScP::NumeroMEF, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParMotifDeSortie(Cardinal AValeur) {
  return ListePar(IndexMotifDeSortie, &TEl::NumeroMotifDeSortie, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParInfoNaissanceNumeroPaysNaissance(Cardinal AValeur) {
  return ListeParChampImbrique(IndexPaysNaissance, &TEl::InfoNaissance, &TypeInfoNaissance::NumeroPaysNaissance, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParInfoNaissanceNumeroPaysNat(Cardinal AValeur) {
  return ListeParChampImbrique(IndexPaysNat, &TEl::InfoNaissance, &TypeInfoNaissance::NumeroPaysNat, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParProvenance(Cardinal AValeur) {
  return ListePar(IndexProvenance, &TEl::NumeroProvenance, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParScolariteActiveNumeroRegimeEleve(Cardinal AValeur) {
  return ListeParChampImbrique(IndexRegimeEleve, &TEl::ScolariteActive, &TScA::NumeroRegimeEleve, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParScolariteActiveNumeroRegimeSortie(Cardinal AValeur) {
  return ListeParChampImbrique(IndexRegimeSortie, &TEl::ScolariteActive, &TScA::NumeroRegimeSortie, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParScolariteActiveNumeroStatutEleve(Cardinal AValeur) {
  return ListeParChampImbrique(IndexStatutEleve, &TEl::ScolariteActive, &TScA::NumeroStatutEleve, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParScolaritePrecedenteNumeroStatutEleve(Cardinal AValeur) {
  return ListeParChampImbrique(IndexStatutElevePrecedent, &TEl::ScolaritePrecedente, &TScP::NumeroStatutEleve, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParInfoNaissanceNumeroVilleNaissance(Cardinal AValeur) {
  return ListeParChampImbrique(IndexVilleNaissance, &TEl::InfoNaissance, &TypeInfoNaissance::NumeroVilleNaissance, AValeur);
}
std::vector<Cardinal> TXiEleve::ListeParSconet(Cardinal AIdentSconet) { return ListePar(IndexSconet, &TEl::IdentSconet, AIdentSconet); }

Cardinal TXiEleve::ChercherParNational(const String& ANumeroNational) {
  if (ANumeroNational.empty()) return 0;
  return ChercherPar(IndexNumeroNational, &TEl::NumeroNational, ANumeroNational);
}

TEl TXiEleve::CleTolerante(const String& ANom, const String& APrenom, TDateTime ADate) const {
  TEl cle{};
  cle.Nom = OutilsTables::CleTolerante(ANom);
  cle.Prenom = OutilsTables::CleTolerante(APrenom);
  cle.InfoNaissance.Date = ADate;
  return cle;
}

Cardinal TXiEleve::SelectionParNomPrenomInfoNaissanceDateTer(const String& ANom, const String& APrenom,
                                                             TDateTime ADate, bool ATolerant) {
  if (!ATolerant) return ChercherParNomPrenomInfoNaissanceDate(ANom, APrenom, ADate);
  TypeParcoursIndexT<TEl> parcours;
  IndexNomPrenomDate->DebuterParcoursCle(parcours, CleTolerante(ANom, APrenom, ADate), 3);
  if (!IndexNomPrenomDate->ParcoursSuivant(parcours)) return 0;
  const TEl& eleve = parcours.FArticle->Contenu;
  const bool trouve = MemeTexteTolerant(eleve.Nom, ANom) && MemeTexteTolerant(eleve.Prenom, APrenom) &&
                      eleve.InfoNaissance.Date == ADate;
  return trouve ? parcours.FNumero : 0;
}

std::vector<Cardinal> TXiEleve::SelectionParNomPrenomInfoNaissanceDateBis(const String& ANom, const String& APrenom) {
  std::vector<Cardinal> eleves;
  TypeParcoursIndexT<TEl> parcours;
  IndexNomPrenomDate->DebuterParcoursCle(parcours, CleTolerante(ANom, APrenom, TDateTime()), 3);
  while (IndexNomPrenomDate->ParcoursSuivant(parcours)) {
    const TEl& eleve = parcours.FArticle->Contenu;
    if (!MemeTexteTolerant(eleve.Nom, ANom) || !MemeTexteTolerant(eleve.Prenom, APrenom)) break;
    eleves.push_back(parcours.FNumero);
  }
  return eleves;
}

std::vector<Cardinal> TXiEleve::SelectionParNomPrenomInfoNaissanceDate(const String& ANom, TDateTime ADate) {
  std::vector<Cardinal> eleves;
  TypeParcoursIndexT<TEl> parcours;
  IndexNomPrenomDate->DebuterParcoursCle(parcours, CleTolerante(ANom, String(), TDateTime()), 3);
  while (IndexNomPrenomDate->ParcoursSuivant(parcours)) {
    const TEl& eleve = parcours.FArticle->Contenu;
    if (!MemeTexteTolerant(eleve.Nom, ANom)) break;
    if (eleve.InfoNaissance.Date == ADate) eleves.push_back(parcours.FNumero);
  }
  return eleves;
}

std::vector<Cardinal> TXiEleve::ListeParDivisionGEP(Cardinal ADivision) {
  std::vector<Cardinal> eleves;
  if (!FDivisionsGEP->ArticleExiste(ADivision)) return eleves;
  const String nom = Champ(*FDivisionsGEP, ADivision, &TypeDivisionGEP::Nom);
  // The index ignores case: only the exact names are kept.
  eleves = SelectionPar(
      IndexNomDivisionGEP, [&nom](Cardinal, const TEl& AEleve) { return AEleve.NomDivisionGEP == nom; },
      &TEl::NomDivisionGEP, nom);
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

std::vector<Cardinal> TXiEleve::ListeParVilleCoordonnees(Cardinal AVille) {
  std::vector<Cardinal> eleves;
  for (Cardinal n : ListeNumerosArticles())
    if (NumeroVilleCoordonnees(n) == AVille) eleves.push_back(n);
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

std::vector<Cardinal> TXiEleve::ListeDelegues() {
  std::vector<Cardinal> eleves;
  for (Cardinal n : ListeNumerosArticles())
    if (bool(Champ(*this, n, &TEl::EstDelegue))) eleves.push_back(n);
  std::sort(eleves.begin(), eleves.end());
  return eleves;
}

std::vector<Cardinal> TXiEleve::ListeElevesIdentifiablesParNomPrenom(Byte AMode, bool AExtraitsSeulement) {
  std::vector<Cardinal> eleves;
  if (AMode != 2) return eleves;
  for (Cardinal n : IndexNomPrenomDate->ListeNumeros()) {
    const TEl* eleve = ContenuSiExiste(*this, n);
    if (!EstPresent(n, TDateTime()) || (AExtraitsSeulement && !bool(eleve->EstExtrait))) continue;
    if (SelectionParNomPrenomInfoNaissanceDateBis(eleve->Nom, eleve->Prenom).size() == 1) eleves.push_back(n);
  }
  return eleves;
}

bool TXiEleve::EstDernierEtablissementDUnEleve(Cardinal AEtablissement) {
  if (AEtablissement != 0 && !FEtablissements->ArticleExiste(AEtablissement)) return false;
  return CompterPar(IndexDernierEtablissement, &TEl::NumeroDernierEtablissement, AEtablissement) > 0;
}

bool TXiEleve::EstMajeur(Cardinal ANumero) const {
  const TEl* eleve = ContenuSiExiste(*this, ANumero);
  if (!eleve || eleve->InfoNaissance.Date.Valeur <= 0) return false;
  return BoucleEvenements::Maintenant().Valeur - eleve->InfoNaissance.Date.Valeur > JoursMajorite;
}

bool TXiEleve::EstSorti(Cardinal ANumero, TDateTime& ADateSortie, TDateTime ADateReference) const {
  ADateSortie = TDateTime();
  const TEl* eleve = ContenuSiExiste(*this, ANumero);
  if (!eleve) return false;
  const TDateTime reference = ADateReference.Valeur == 0 ? DateOf(BoucleEvenements::Maintenant()) : ADateReference;
  const TDateTime sortie = eleve->DateSortieEtablissement;
  if (sortie.Valeur <= 0 || sortie.Valeur >= reference.Valeur) return false;
  ADateSortie = sortie;
  return true;
}

bool TXiEleve::EstPresent(Cardinal ANumero, TDateTime ADateReference) const {
  TDateTime sortie;
  return !EstSorti(ANumero, sortie, ADateReference);
}

Cardinal TXiEleve::GetNumeroRegimeEleve(Cardinal ANumero) const {
  const TEl* eleve = ContenuSiExiste(*this, ANumero);
  return eleve ? eleve->ScolariteActive.NumeroRegimeEleve : 0;
}

void TXiEleve::LireCoordonnees(Cardinal ANumero, TypeCoordonnees& AContenu) {
  FCoordonnees->LireOuNouvelArticle(Champ(*this, ANumero, &TEl::NumeroCoordonnees), AContenu);
}

String TXiEleve::Email(Cardinal ANumero) {
  TypeCoordonnees c;
  LireCoordonnees(ANumero, c);
  return c.Email;
}

bool TXiEleve::EmailAutorise(Cardinal ANumero) {
  TypeCoordonnees c;
  LireCoordonnees(ANumero, c);
  return bool(c.EmailAutorise);
}

Cardinal TXiEleve::NumeroVilleCoordonnees(Cardinal ANumero) const {
  return Champ(*FCoordonnees, Champ(*this, ANumero, &TEl::NumeroCoordonnees), &TypeCoordonnees::NumeroVille);
}

String TXiEleve::EmailVeraDud(Cardinal ANumero) const { return FVeraDud->LireEmail(Champ(*this, ANumero, &TEl::NumeroVeraDud)); }

Integer TXiEleve::EtatVeraDud(Cardinal ANumero) const {
  const TypeVeraDud* compte = ContenuSiExiste(*FVeraDud, Champ(*this, ANumero, &TEl::NumeroVeraDud));
  return compte ? Integer(compte->Etat) : 0;
}

void TXiEleve::LireMotDePasseVeraDud(Cardinal ANumero, TypeMotDePasseCrypte& AMotDePasse) const {
  AMotDePasse = TypeMotDePasseCrypte{};
  const TEl* eleve = ContenuSiExiste(*this, ANumero);
  if (eleve) FVeraDud->LireMotDePasse(eleve->NumeroVeraDud, AMotDePasse);
}

void TXiEleve::ModifierExtraitTous(bool AValeur) {
  for (Cardinal n : ListePar(IndexExtrait, &TEl::EstExtrait, ByteBool(!AValeur))) {
    TEl eleve = *ContenuSiExiste(*this, n);
    eleve.EstExtrait = AValeur;
    RemplacerArticle(n, eleve);
  }
}

bool TXiEleve::ModifierExtrait(const std::vector<Cardinal>& AEleves, Integer AIndiceMax, bool AValeur) {
  // A highest index beyond the array stops at its end.
  const Integer dernier = std::min(AIndiceMax, Integer(AEleves.size()) - 1);
  bool reussi = true;
  for (Integer i = 0; i <= dernier && reussi; ++i) {
    const TEl* contenu = ContenuSiExiste(*this, AEleves[std::size_t(i)]);
    if (!contenu) continue;
    TEl eleve = *contenu;
    eleve.EstExtrait = AValeur;
    reussi = RemplacerArticle(AEleves[std::size_t(i)], eleve);
  }
  return reussi;
}

bool TXiEleve::ExtraireElevesSortis() {
  ModifierExtraitTous(false);
  TypeEnsembleCardinal sortis;
  for (Cardinal n : IndexMotifDeSortie->ListeNumeros())
    if (Champ(*this, n, &TEl::DateSortieEtablissement).Valeur > 0) sortis.Ajouter(n);
  const std::vector<Cardinal> numeros = NumerosDeEnsemble(sortis);
  return ModifierExtrait(numeros, Integer(numeros.size()) - 1, true);
}

}  // namespace ql
