#include "tables/tables/TableKel_Cours.h"

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_LibelleCours.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Modalite.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_Site.h"

namespace ql {
using namespace OutilsTables;
using TCoursA = TypeCours;

bool EstCoursSimpleEnCoEnseignement(const TCoursA& AContenu) {
  return AContenu.StatutCours == TypeStatutCours::EnseignementNormal &&
         AContenu.Parente == TypeParenteCours::CoursSimple && AContenu.CoEnseignement;
}

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                             TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations,
                             TXiSite* ASites)
    : FAlternances(AAlternances),
      FCalendriers(ACalendriers),
      FLibelles(ALibelles),
      FMatieres(AMatieres),
      FModalites(AModalites),
      FPonderations(APonderations),
      FSites(ASites) {
  IndexMatierePlace = DeclarerIndex(false, {u"NumeroMatiere", u"Place"});
  IndexPlaceMatiere = DeclarerIndex(false, {u"Place", u"NumeroMatiere"});
  IndexIdentTym = DeclarerIndex(false, {u"IdentTym"});
  IndexMatierePlaceDecroissante = DeclarerIndex(false, {u"NumeroMatiere", u"!Place"});
  IndexStatutPlace = DeclarerIndex(false, {u"StatutCours", u"Place"});
  IndexStatutEtat = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"Etat", u"Parente"});
  IndexStatutTri = DeclarerIndex(false, {u"StatutCours", u"!DansDomaine", u"!EstExtrait", u"ValeurTri1", u"ValeurTri2",
                                         u"NumeroCoursPere", u"Parente"});
  IndexServiceEVS = DeclarerIndex(false, {u"NumeroServiceEVS"});
  IndexStatutParentePere = DeclarerIndex(false, {u"StatutCours", u"Parente", u"NumeroCoursPere"});
  IndexStatutParenteEchec =
      DeclarerIndex(false, {u"StatutCours", u"Parente", u"!DansDomaine", u"!EstExtrait", u"Etat", u"RaisonEchec"});
  IndexStatutTriPere =
      DeclarerIndex(false, {u"StatutCours", u"ValeurTri1", u"ValeurTri2", u"NumeroCoursPere", u"Parente"});
  IndexIdentifiantCours = DeclarerIndex(false, {u"IdentifiantCours"});
  IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  IndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
  IndexCoursPere = DeclarerIndex(false, {u"NumeroCoursPere"});
  IndexLibelle = DeclarerIndex(false, {u"NumeroLibelle"});
  IndexModalite = DeclarerIndex(false, {u"NumeroModalite"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
  IndexSite = DeclarerIndex(false, {u"NumeroSite"});
}

void TXiCours_Base::DeclarerReferences() {
  TXiClientServeur<TCoursA>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroCoursPere", this, true);
  DeclarerReference(u"NumeroLibelle", FLibelles, true);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroModalite", FModalites, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, false);
  DeclarerReference(u"NumeroSite", FSites, true);
}

Cardinal TXiCours_Base::PlaceEffective(const TCoursA& AContenu) const {
  if (AContenu.Parente != TypeParenteCours::CoursFils) return AContenu.Place;
  TCoursA pere;
  LireVerifie(AContenu.NumeroCoursPere, pere);
  if (pere.Etat == TypeEtatCours::Impose || pere.Etat == TypeEtatCours::Pose) return pere.Place + AContenu.Place;
  return pere.Place;
}

Cardinal TXiCours_Base::PlaceEffectiveDuCours(Cardinal ANumero) const {
  const TCoursA* cours = ContenuSiExiste(*this, ANumero);
  return cours ? PlaceEffective(*cours) : 0;
}

void TXiCours::InitialiserArticle(TCoursA& AContenu) {
  TXiCours_Base::InitialiserArticle(AContenu);
  AContenu.NumeroLibelle = 0;
  AContenu.NumeroMatiere = FMatieres->NumeroMatiereVide();
  AContenu.NumeroSite = 0;
  AContenu.NumeroPonderation = FPonderations->NumeroPonderationParDefaut();
  AContenu.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  AContenu.NumeroModalite = FModalites->NumeroModalitePredefinie(TypeOrigineCreationModalite::OCMod_Pre_CG);
  AContenu.NumeroCalendrier = 0;
  AContenu.StatusExportationVerdane = TypeStatusExportationVerdane::SVD_ExporterNotation;
  AContenu.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori;
  AContenu.CoEnseignement = false;
  AContenu.PersonnaliseForce = false;
  AContenu.ImpressionMonoBloc = TypeImpsMonoBloc{};
  AContenu.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
}

std::vector<Cardinal> TXiCours::ListeParAlternance(Cardinal N) { return ListePar(IndexAlternance, &TCoursA::NumeroAlternance, N); }
std::vector<Cardinal> TXiCours::ListeParCalendrier(Cardinal N) { return ListePar(IndexCalendrier, &TCoursA::NumeroCalendrier, N); }
std::vector<Cardinal> TXiCours::ListeParLibelle(Cardinal N) { return ListePar(IndexLibelle, &TCoursA::NumeroLibelle, N); }
std::vector<Cardinal> TXiCours::ListeParModalite(Cardinal N) { return ListePar(IndexModalite, &TCoursA::NumeroModalite, N); }
std::vector<Cardinal> TXiCours::ListeParPonderation(Cardinal N) { return ListePar(IndexPonderation, &TCoursA::NumeroPonderation, N); }
std::vector<Cardinal> TXiCours::ListeParSite(Cardinal N) { return ListePar(IndexSite, &TCoursA::NumeroSite, N); }
std::vector<Cardinal> TXiCours::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatierePlaceDecroissante, &TCoursA::NumeroMatiere, AMatiere);
}
std::vector<Cardinal> TXiCours::ListeParIdentifiantCours(Cardinal AIdentifiant) {
  return ListePar(IndexIdentifiantCours, &TCoursA::IdentifiantCours, AIdentifiant);
}
std::vector<Cardinal> TXiCours::ListeParStatutCours() {
  return ListePar(IndexStatutEtat, &TCoursA::StatutCours, TypeStatutCours::EnseignementNormal);
}
std::vector<Cardinal> TXiCours::ListeParStatutCoursParenteCoursPere(Cardinal APere) {
  return ListePar(IndexStatutParentePere, &TCoursA::StatutCours, TypeStatutCours::EnseignementNormal, &TCoursA::Parente,
                  TypeParenteCours::CoursFils, &TCoursA::NumeroCoursPere, APere);
}

bool TXiCours::SelectionParIdentifiantCours(Cardinal ANumero) {
  TCoursA cours;
  LireVerifie(ANumero, cours);
  TypeParcoursIndexT<TCoursA> parcours;
  IndexIdentifiantCours->DebuterParcoursCle(parcours, Cle<TCoursA>(&TCoursA::IdentifiantCours, cours.IdentifiantCours), 1);
  return IndexIdentifiantCours->ParcoursSuivant(parcours) &&
         parcours.FArticle->Contenu.IdentifiantCours == cours.IdentifiantCours;
}

void TXiCours::LireCoursPere(Cardinal ANumero, TCoursA& AContenu) const { LireVerifie(NumeroCoursPereDe(ANumero), AContenu); }

TypePlaceEtDuree TXiCours::PlaceEtDureeDuCours(Cardinal ANumero) const {
  const TCoursA* cours = ContenuSiExiste(*this, ANumero);
  if (!cours) return InitialiserPlaceEtDuree();
  return PlaceEtDuree(PlaceEffective(*cours), cours->Duree, cours->Periode, cours->DomaineCours);
}

}  // namespace ql
