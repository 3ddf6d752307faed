#include "tables/tables/TableKel_Classe.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_Filiere.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/types/Type_PeriodeNotationOfficielle.h"

namespace ql {
using namespace OutilsTables;
using TC = TypeClasse;

TXiClasse_Base::TXiClasse_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                               TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers,
                               TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                               TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens,
                               TXiFiliere* AFilieres, TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux,
                               TXiProfesseur* AProfesseurs)
    : FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FParametresNotation(AParametresNotation),
      FCalendriers(ACalendriers),
      FContraintes(AContraintes),
      FDivisionsGEP(ADivisionsGEP),
      FEtablissementsBase(AEtablissementsBase),
      FExamens(AExamens),
      FFilieres(AFilieres),
      FMaquettes(AMaquettes),
      FNiveaux(ANiveaux),
      FProfesseurs(AProfesseurs) {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexVisibleExtraitNom = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"Nom"});
  IndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
  IndexProfPrincipal2 = DeclarerIndex(false, {u"NumeroProfPrincipal2"});
  IndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TC&)>(this, &TXiClasse_Base::FiltreOrigineCreation));
  IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
  IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  IndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
  IndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
  IndexFiliere = DeclarerIndex(false, {u"NumeroFiliere"});
  IndexMaquetteReleve = DeclarerIndex(false, {u"NumeroMaquetteReleve"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasse_Base::DeclarerReferences() {
  TXiClientServeur<TC>::DeclarerReferences();
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroContraintes", FContraintes, false);
  DeclarerReference(u"NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"NumeroExamenScolaire", FExamens, true);
  DeclarerReference(u"NumeroFiliere", FFilieres, true);
  DeclarerReference(u"NumeroMaquetteReleve", FMaquettes, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroProfPrincipal", FProfesseurs, true);
  DeclarerReference(u"NumeroProfPrincipal2", FProfesseurs, true);
}

void TXiClasse_Base::ApresChargement() {
  TXiClientServeur<TC>::ApresChargement();
  const Cardinal vide = FProfesseurs->NumeroProfesseurVide();
  if (vide == 0) return;
  InterdireValeur(u"NumeroProfPrincipal", vide);
  InterdireValeur(u"NumeroProfPrincipal2", vide);
}

std::vector<Cardinal> TXiClasse_Base::ListeClassesDeNiveau(Cardinal ANiveau) { return ListePar(IndexNiveau, &TC::NumeroNiveau, ANiveau); }

void TXiClasse::InitialiserArticle(TC& AContenu) {
  TXiClasse_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationClasse::OCCL_Utilisateur;
  AContenu.Visible = true;
  AContenu.GenreNotation = FParametresNotation->NotationParDefaut();
  AContenu.NumeroMaquetteReleve = FMaquettes->NumeroMaquetteStandard();
  AContenu.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AContenu.PublierBrevet = true;
  AContenu.PublierCompetence = true;
  AContenu.Couleur = CouleurParDefaut;
}

TypeModeIndexation TXiClasse::FiltreOrigineCreation(const TC& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(TypeOrigineCreationClasse::OCCL_Vide));
}

Cardinal TXiClasse::ChercherClasseVide() {
  return ChercherPar(IndexOrigine, &TC::OrigineCreation, TypeOrigineCreationClasse::OCCL_Vide);
}

Cardinal TXiClasse::NumeroEtablissement(Cardinal ANumero) const {
  const Cardinal base = NumeroEtablissementBase(ANumero);
  return base != 0 ? Champ(*FEtablissementsBase, base, &TypeEtablissementBase::NumeroEtablissement) : 0;
}

std::vector<Cardinal> TXiClasse::ListeProfsPrincipaux(Cardinal ANumero) const {
  std::vector<Cardinal> profs;
  const TC* classe = ContenuSiExiste(*this, ANumero);
  if (!classe) return profs;
  if (classe->NumeroProfPrincipal != 0) profs.push_back(classe->NumeroProfPrincipal);
  if (classe->NumeroProfPrincipal2 != 0) profs.push_back(classe->NumeroProfPrincipal2);
  return profs;
}

std::vector<Cardinal> TXiClasse::ListeParCalendrier(Cardinal AValeur) { return ListePar(IndexCalendrier, &TC::NumeroCalendrier, AValeur); }
std::vector<Cardinal> TXiClasse::ListeParDivisionGEP(Cardinal AValeur) { return ListePar(IndexDivisionGEP, &TC::NumeroDivisionGEP, AValeur); }
std::vector<Cardinal> TXiClasse::ListeParExamenScolaire(Cardinal AValeur) {
  return ListePar(IndexExamenScolaire, &TC::NumeroExamenScolaire, AValeur);
}
std::vector<Cardinal> TXiClasse::ListeParFiliere(Cardinal AValeur) { return ListePar(IndexFiliere, &TC::NumeroFiliere, AValeur); }
std::vector<Cardinal> TXiClasse::ListeParMaquetteReleve(Cardinal AValeur) {
  return ListePar(IndexMaquetteReleve, &TC::NumeroMaquetteReleve, AValeur);
}
std::vector<Cardinal> TXiClasse::ListeParProfPrincipal(Cardinal AValeur) {
  return ListePar(IndexProfPrincipal, &TC::NumeroProfPrincipal, AValeur);
}
std::vector<Cardinal> TXiClasse::ListeParProfPrincipal2(Cardinal AValeur) {
  return ListePar(IndexProfPrincipal2, &TC::NumeroProfPrincipal2, AValeur);
}

std::vector<Cardinal> TXiClasse::SansClasseVide(std::vector<Cardinal> ANumeros) const {
  const Cardinal vide = NumeroClasseVide();
  if (vide != 0) std::erase(ANumeros, vide);
  return ANumeros;
}

std::vector<Cardinal> TXiClasse::ListeClassesVisibles() { return SansClasseVide(ListePar(IndexVisibleExtraitNom, &TC::Visible, true)); }

std::vector<Cardinal> TXiClasse::ListeClassesVisiblesExtraites() {
  return SansClasseVide(ListePar(IndexVisibleExtraitNom, &TC::Visible, true, &TC::EstExtrait, true));
}

std::vector<Cardinal> TXiClasse::ListeClassesParNom() { return SansClasseVide(IndexNom->ListeNumeros()); }

std::vector<Cardinal> TXiClasse::ListeClassesDeNiveauParNom(Cardinal ANiveau) {
  return SansClasseVide(IndexNom->TrierNumeros(ListeClassesDeNiveau(ANiveau), true));
}

std::vector<Cardinal> TXiClasse::ListeClassesDeTroisieme() {
  std::vector<Cardinal> classes;
  const Cardinal troisieme = FNiveaux->NumeroNiveauTroisieme();
  if (troisieme == 0) return classes;
  for (Cardinal n : ListeClassesDeNiveau(troisieme))
    if (!Champ(*this, n, &TC::Nom).empty() && std::find(classes.begin(), classes.end(), n) == classes.end())
      classes.push_back(n);
  return classes;
}

std::vector<Cardinal> TXiClasse::ListeClassesDeProfPrincipal(Cardinal AProfesseur) {
  TypeEnsembleCardinal classes;
  for (Cardinal n : ListeNumerosArticles()) {
    const TC* classe = ContenuSiExiste(*this, n);
    if (classe->NumeroProfPrincipal == AProfesseur || classe->NumeroProfPrincipal2 == AProfesseur) classes.Ajouter(n);
  }
  std::vector<Cardinal> r;
  for (Integer i = 0; i < classes.Count(); ++i) r.push_back(classes.GetItem(i));
  return r;
}

Integer TXiClasse::NombreClassesDeGenreNotation(TypeGenreNotation AGenre) {
  Integer nombre = 0;
  for (Cardinal n : ListeNumerosArticles())
    if (n != NumeroClasseVide() && Champ(*this, n, &TC::GenreNotation) == AGenre) ++nombre;
  return nombre;
}

Integer TXiClasse::NombreClassesAvecFiliere() {
  Integer nombre = 0;
  for (Cardinal n : ListeNumerosArticles())
    if (n != NumeroClasseVide() && Champ(*this, n, &TC::NumeroFiliere) != 0) ++nombre;
  return nombre;
}

bool TXiClasse::ExisteClasseDeTroisieme() {
  // Without a troisième level no class is of troisième (a class without level is not).
  const Cardinal troisieme = FNiveaux->NumeroNiveauTroisieme();
  if (troisieme == 0) return false;
  for (Cardinal n : ListeNumerosArticles())
    if (Champ(*this, n, &TC::NumeroNiveau) == troisieme) return true;
  return false;
}

Cardinal TXiClasse::ChercherParNom(const String& ANom) { return ChercherPar(IndexNom, &TC::Nom, ANom); }

Cardinal TXiClasse::SelectionParNom(const String& ANom, bool ATolerant) {
  // Compared as they stand, not trimmed.
  return ATolerant ? ChercherParTexteTolerant(IndexNom, &TC::Nom, ANom, false) : ChercherParNom(ANom);
}

Cardinal TXiClasse::SelectionParNomBis(const String& ANom, bool AExtraitsSeulement) {
  TypeParcoursIndexT<TC> parcours;
  IndexNom->DebuterParcoursCle(parcours, Cle<TC>(&TC::Nom, ANom), 1);
  while (IndexNom->ParcoursSuivant(parcours))
    if (!AExtraitsSeulement || bool(parcours.FArticle->Contenu.EstExtrait)) return parcours.FNumero;
  return 0;
}

bool TXiClasse::EstProfPrincipal(Cardinal AClasse, Cardinal AProfesseur, Integer AGenre) const {
  const TC* classe = ContenuSiExiste(*this, AClasse);
  if (!classe || !FProfesseurs->ArticleExiste(AProfesseur)) return false;
  switch (AGenre) {
    case 0: return classe->NumeroProfPrincipal == AProfesseur || classe->NumeroProfPrincipal2 == AProfesseur;
    case 1: return classe->NumeroProfPrincipal == AProfesseur;
    case 2: return classe->NumeroProfPrincipal2 == AProfesseur;
    default: return false;
  }
}

bool TXiClasse::EstClasseDeNiveauOrigine(Cardinal ANumero, TypeOrigineCreationNiveau AOrigine) {
  // A missing predefined level is no level: a class without level is not of it.
  const Cardinal niveau = FNiveaux->ChercherParOrigineCreation(AOrigine);
  const TC* classe = ContenuSiExiste(*this, ANumero);
  return classe && niveau != 0 && classe->NumeroNiveau == niveau;
}

bool TXiClasse::EstClasseDeCollege(Cardinal ANumero) {
  const TC* classe = ContenuSiExiste(*this, ANumero);
  return classe && FNiveaux->EstNiveauCollege(classe->NumeroNiveau);
}

bool TXiClasse::ExisteMaquetteAvecAppreciations(const std::vector<Cardinal>& AClasses) {
  return std::any_of(AClasses.begin(), AClasses.end(),
                     [this](Cardinal n) { return FMaquettes->GetAfficherAppreciations(NumeroMaquetteReleve(n)); });
}

Cardinal TXiClasse::NiveauCommun(const std::vector<Cardinal>& AClasses) const {
  Cardinal niveau = 0;
  for (Cardinal n : AClasses) {
    const Cardinal niveauClasse = NumeroNiveau(n);
    if (niveau == 0)
      niveau = niveauClasse;
    else if (niveauClasse != niveau)
      return 0;
  }
  return niveau;
}

Integer TXiClasse::CouleurCommune(const std::vector<Cardinal>& AClasses) const {
  if (AClasses.empty()) return CouleurParDefaut;
  const Integer couleur = CouleurClasse(AClasses.front());
  for (Cardinal n : AClasses)
    if (CouleurClasse(n) != couleur) return CouleurParDefaut;
  return couleur;
}

TDateTime TXiClasse::DatePublierBrevetParDefaut(const TC& AClasse) const {
  using P = TypePeriodeNotationOfficielle;
  switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      return TDateTime(FParametresAnnee->DateDebutPeriode(P(1)).Valeur + 1);
    case TypeGenreNotation::Semestrielle:
      return TDateTime(FParametresAnnee->DateDebutPeriode(P(3)).Valeur + 1);
    case TypeGenreNotation::Annuelle: return FParametresAnnee->PremiereDate();
    default: return TDateTime();
  }
}

}  // namespace ql
