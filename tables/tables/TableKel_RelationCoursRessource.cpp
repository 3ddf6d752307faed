#include "tables/tables/TableKel_RelationCoursRessource.h"

#include <algorithm>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Ponderation.h"
#include "tables/tables/TableKel_Salle.h"

namespace ql {
using namespace OutilsTables;
using TRCR = TypeRelationCoursRessource;
using G = TypeGenreRessource;

namespace TableKel_RelationCoursRessource {
std::size_t IndiceGenre(TypeGenreRessource AGenre) { return std::min<std::size_t>(std::size_t(AGenre), 4); }

bool StatutAutorise(TypeEnsembleStatutsCours AStatuts, TypeStatutCours AStatut) {
  return Integer(AStatut) <= 7 && AStatuts.Contains(AStatut);
}
}  // namespace TableKel_RelationCoursRessource

using namespace TableKel_RelationCoursRessource;

void ViderEnsemblesParGenre(TypeEnsemblesParGenre& AEnsembles) {
  for (TypeEnsembleCardinal& e : AEnsembles) e.Vider();
}

void ViderListesParGenre(TypeListesParGenre& AListes) {
  for (std::vector<Cardinal>& l : AListes) l.clear();
}

void RetirerEnsemblesParGenre(TypeEnsemblesParGenre& AEnsembles, const TypeEnsemblesParGenre& ARetirer) {
  for (std::size_t i = 0; i < AEnsembles.size(); ++i) AEnsembles[i].Soustraire(ARetirer[i]);
}

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses,
                                                               TXiCours* ACours, TXiGroupe* AGroupes,
                                                               TXiMatiere* AMatieres, TXiPartieDeClasse* AParties,
                                                               TXiPonderation* APonderations,
                                                               TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FAlternances(AAlternances),
      FClasses(AClasses),
      FCours(ACours),
      FGroupes(AGroupes),
      FMatieres(AMatieres),
      FParties(AParties),
      FPonderations(APonderations),
      FProfesseurs(AProfesseurs),
      FSalles(ASalles) {
  IndexRessourceCours = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroCours"});
  IndexCoursRessource = DeclarerIndex(false, {u"NumeroCours", u"GenreRessource", u"NumeroRessource"});
  IndexGenreMatiere = DeclarerIndex(false, {u"GenreRessource", u"NumeroMatiere"});
  IndexNomGroupe = DeclarerIndex(false, {u"NomGroupe"});
  IndexAlternance = DeclarerIndex(false, {u"NumeroAlternance"});
  IndexMatiere = DeclarerIndex(false, {u"NumeroMatiere"});
  IndexPonderation = DeclarerIndex(false, {u"NumeroPonderation"});
}

void TXiRelationCoursRessource_Base::DeclarerReferences() {
  TXiClientServeur<TRCR>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCours", FCours, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroPonderation", FPonderations, true);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

std::vector<Cardinal> TXiRelationCoursRessource_Base::ListeParCours(Cardinal ACours) {
  return ListePar(IndexCoursRessource, &TRCR::NumeroCours, ACours);
}

std::vector<Cardinal> TXiRelationCoursRessource_Base::ListeParCoursDansDomaine(Cardinal ACours,
                                                                               const TypeDomaine& ADomaine) {
  return SelectionPar(
      IndexCoursRessource, [&](Cardinal, const TRCR& r) { return DomainesSeRencontrent(r.DomaineRelation, ADomaine); },
      &TRCR::NumeroCours, ACours);
}

void TXiRelationCoursRessource_Base::RessourcesDuCoursParGenre(Cardinal ACours, const TypeDomaine& ADomaine,
                                                               TypeListesParGenre& AListes) {
  ViderListesParGenre(AListes);
  for (Cardinal n : ListeParCoursDansDomaine(ACours, ADomaine)) {
    const TRCR& r = *ContenuSiExiste(*this, n);
    AListes[IndiceGenre(r.GenreRessource)].push_back(r.NumeroRessource);
  }
}

void TXiRelationCoursRessource_Base::EnsemblesRessourcesDuCoursParGenre(Cardinal ACours, const TypeDomaine& ADomaine,
                                                                        TypeEnsemblesParGenre& AEnsembles) {
  ViderEnsemblesParGenre(AEnsembles);
  for (Cardinal n : ListeParCoursDansDomaine(ACours, ADomaine)) {
    const TRCR& r = *ContenuSiExiste(*this, n);
    AEnsembles[IndiceGenre(r.GenreRessource)].Ajouter(r.NumeroRessource);
  }
}

TypeEnsembleCardinal TXiRelationCoursRessource_Base::ListeCoursDeRessource(TypeGenreRessource AGenre,
                                                                           Cardinal ARessource,
                                                                           TypeEnsembleStatutsCours AStatuts,
                                                                           const TypeDomaine& ADomaine,
                                                                           TypeEnsembleParentesCours AParentesExclues,
                                                                           bool AToutesSemaines) {
  TypeEnsembleCardinal cours;
  for (Cardinal n : ListePar(IndexRessourceCours, &TRCR::GenreRessource, AGenre, &TRCR::NumeroRessource, ARessource)) {
    const TRCR& r = *ContenuSiExiste(*this, n);
    if (!AToutesSemaines && !DomainesSeRencontrent(r.DomaineRelation, ADomaine)) continue;
    const TypeCours* c = ContenuSiExiste(*FCours, r.NumeroCours);
    if (!c) continue;
    const bool exclue = Integer(c->Parente) <= 7 && AParentesExclues.Contains(c->Parente);
    if (StatutAutorise(AStatuts, c->StatutCours) && !exclue) cours.Ajouter(r.NumeroCours);
  }
  return cours;
}

void TXiRelationCoursRessource::InitialiserArticle(TRCR& AContenu) {
  TXiRelationCoursRessource_Base::InitialiserArticle(AContenu);
  AContenu.DomaineRelation = TypeDomaine::Plein();
  AContenu.RessourceObligatoire = true;
  AContenu.GenreRessource = G::Professeur;
  AContenu.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  AContenu.NumeroMatiere = FMatieres->NumeroMatiereVide();
  AContenu.NumeroCours = 0;
  AContenu.NumeroRessource = 0;
  AContenu.NumeroPonderation = 0;
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParAlternance(Cardinal AAlternance) {
  return ListePar(IndexAlternance, &TRCR::NumeroAlternance, AAlternance);
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParGenreRessourceRessource(Cardinal ARessource,
                                                                                 TypeGenreRessource AGenre) {
  return ListePar(IndexRessourceCours, &TRCR::GenreRessource, AGenre, &TRCR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParCoursGenreRessourceDansDomaine(Cardinal ACours,
                                                                                        TypeGenreRessource AGenre,
                                                                                        const TypeDomaine& ADomaine) {
  return SelectionPar(
      IndexCoursRessource, [&](Cardinal, const TRCR& r) { return DomainesSeRencontrent(r.DomaineRelation, ADomaine); },
      &TRCR::NumeroCours, ACours, &TRCR::GenreRessource, AGenre);
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParCoursGenreRessource(Cardinal ACours,
                                                                             TypeGenreRessource AGenre) {
  return ListePar(IndexCoursRessource, &TRCR::NumeroCours, ACours, &TRCR::GenreRessource, AGenre);
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParCoursGenreRessourceRessource(Cardinal ACours,
                                                                                     TypeGenreRessource AGenre,
                                                                                     Cardinal ARessource) {
  return ListePar(IndexCoursRessource, &TRCR::NumeroCours, ACours, &TRCR::GenreRessource, AGenre,
                  &TRCR::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiRelationCoursRessource::ListeParCoursRessourceDansDomaine(Cardinal ACours,
                                                                                  TypeGenreRessource AGenre,
                                                                                  Cardinal ARessource,
                                                                                  const TypeDomaine& ADomaine) {
  return SelectionPar(
      IndexCoursRessource, [&](Cardinal, const TRCR& r) { return DomainesSeRencontrent(r.DomaineRelation, ADomaine); },
      &TRCR::NumeroCours, ACours, &TRCR::GenreRessource, AGenre, &TRCR::NumeroRessource, ARessource);
}

Cardinal TXiRelationCoursRessource::ChercherParCoursGenreRessourceRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                                           Cardinal ARessource) {
  return ChercherPar(IndexCoursRessource, &TRCR::NumeroCours, ACours, &TRCR::GenreRessource, AGenre,
                     &TRCR::NumeroRessource, ARessource);
}

TypeEnsembleCardinal TXiRelationCoursRessource::RessourcesDuCoursDansDomaine(Cardinal ACours,
                                                                             TypeGenreRessource AGenre,
                                                                             const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal ressources;
  for (Cardinal n : ListeParCoursGenreRessourceDansDomaine(ACours, AGenre, ADomaine))
    ressources.Ajouter(Champ(*this, n, &TRCR::NumeroRessource));
  return ressources;
}

TypeEnsembleCardinal TXiRelationCoursRessource::RessourcesDuCours(Cardinal ACours, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal ressources;
  for (Cardinal n : ListeParCoursGenreRessource(ACours, AGenre)) ressources.Ajouter(Champ(*this, n, &TRCR::NumeroRessource));
  return ressources;
}

Cardinal TXiRelationCoursRessource::PremiereClasseDuCours(Cardinal ACours) {
  const TypeEnsembleCardinal classes = RessourcesDuCours(ACours, G::Classe);
  return classes.Count() > 0 ? classes.GetItem(0) : 0;
}

Cardinal TXiRelationCoursRessource::PremierGroupeDuCours(Cardinal ACours) {
  const TypeEnsembleCardinal groupes = RessourcesDuCours(ACours, G::Groupe);
  return groupes.Count() > 0 ? groupes.GetItem(0) : 0;
}

String TXiRelationCoursRessource::NomSalleDuCours(Cardinal ACours) {
  for (Cardinal salle : RessourcesDuCours(ACours, G::Salle)) {
    TypeSalle contenu;
    FSalles->LireVerifie(salle, contenu);
    if (!contenu.Nom.empty()) return contenu.Nom;
  }
  return {};
}

bool TXiRelationCoursRessource::EstProfesseurDuCours(Cardinal AProfesseur, Cardinal ACours) {
  return ChercherParCoursGenreRessourceRessource(ACours, G::Professeur, AProfesseur) != 0;
}

bool TXiRelationCoursRessource::Selectionnee(const TRCR& AContenu, const TypeDomaine& ADomaine, bool AToutesSemaines,
                                             bool AAvecVides) const {
  if (AToutesSemaines || DomainesSeRencontrent(AContenu.DomaineRelation, ADomaine)) return true;
  return AAvecVides && AContenu.DomaineRelation.EstVide();
}

void TXiRelationCoursRessource::GenresEtNumerosRessourcesDuCours(Cardinal ACours, bool AToutesSemaines,
                                                                 bool AAvecVides, bool AAvecDoublons,
                                                                 const TypeDomaine& ADomaine,
                                                                 TypeListeGenreRessourceEtNumero& APaires) {
  APaires.Vider();
  std::vector<TypeGenreRessourceEtNumero> vues;
  for (Cardinal n : ListeParCours(ACours)) {
    const TRCR& r = *ContenuSiExiste(*this, n);
    if (!Selectionnee(r, ADomaine, AToutesSemaines, AAvecVides)) continue;
    const TypeGenreRessourceEtNumero paire{r.GenreRessource, r.NumeroRessource};
    if (!AAvecDoublons && std::find(vues.begin(), vues.end(), paire) != vues.end()) continue;
    vues.push_back(paire);
    APaires.Ajouter(paire);
  }
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCours(Cardinal ACours, const TypeDomaine& ADomaine,
                                                           bool AToutesSemaines, bool AAvecVides,
                                                           TypeEnsemblesParGenre& AEnsembles) {
  ViderEnsemblesParGenre(AEnsembles);
  for (Cardinal n : ListeParCours(ACours)) {
    const TRCR& r = *ContenuSiExiste(*this, n);
    if (Selectionnee(r, ADomaine, AToutesSemaines, AAvecVides))
      AEnsembles[IndiceGenre(r.GenreRessource)].Ajouter(r.NumeroRessource);
  }
}

String TXiRelationCoursRessource::NomGroupeDuProfesseurDuCours(Cardinal ACours, const TypeDomaine& ADomaine) {
  const std::vector<Cardinal> relations = ListeParCoursGenreRessourceDansDomaine(ACours, G::Professeur, ADomaine);
  return relations.size() == 1 ? Champ(*this, relations.front(), &TRCR::NomGroupe) : String();
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource,
                                                                   Cardinal ACours, const TypeDomaine& ADomaine) {
  TypeDomaine domaine;
  for (Cardinal n : ListeParCoursRessourceDansDomaine(ACours, AGenre, ARessource, ADomaine))
    domaine += TypeDomaine::DepuisBits(Champ(*this, n, &TRCR::DomaineRelation).BitsMasques() & ADomaine.BitsMasques());
  return domaine;
}

Cardinal TXiRelationCoursRessource::CoursDeLaRelation(Cardinal ARelation) const {
  return Champ(*this, ARelation, &TRCR::NumeroCours);
}

Cardinal TXiRelationCoursRessource::MatiereDeLaRelation(Cardinal ARelation) {
  TRCR r;
  LireVerifie(ARelation, r);
  if (r.GenreRessource == G::Professeur && r.NumeroMatiere != FMatieres->NumeroMatiereVide()) return r.NumeroMatiere;
  return Champ(*FCours, r.NumeroCours, &TypeCours::NumeroMatiere);
}

Cardinal TXiRelationCoursRessource::RelationCorrespondanteDansCours(Cardinal ARelation, Cardinal ACours2) {
  TRCR r;
  LireVerifie(ARelation, r);
  const std::vector<Cardinal> memes = ListePar(IndexRessourceCours, &TRCR::GenreRessource, r.GenreRessource,
                                               &TRCR::NumeroRessource, r.NumeroRessource, &TRCR::NumeroCours,
                                               r.NumeroCours);
  const auto position = std::find(memes.begin(), memes.end(), ARelation);
  if (position == memes.end()) return 0;
  const std::vector<Cardinal> autres = ListePar(IndexRessourceCours, &TRCR::GenreRessource, r.GenreRessource,
                                                &TRCR::NumeroRessource, r.NumeroRessource, &TRCR::NumeroCours, ACours2);
  const std::size_t rang = std::size_t(position - memes.begin());
  return rang < autres.size() ? autres[rang] : 0;
}

std::vector<Cardinal> TXiRelationCoursRessource::SelectionParGenreRessourceRessource(
    TypeGenreRessource AGenre, Cardinal ARessource, TypeEnsembleStatutsCours AStatuts, const TypeDomaine& ADomaine,
    bool AToutesSemaines) {
  return SelectionPar(
      IndexRessourceCours,
      [&](Cardinal, const TRCR& r) {
        if (!AToutesSemaines && !DomainesSeRencontrent(r.DomaineRelation, ADomaine)) return false;
        TypeCours cours;
        FCours->LireVerifie(r.NumeroCours, cours);
        return StatutAutorise(AStatuts, cours.StatutCours);
      },
      &TRCR::GenreRessource, AGenre, &TRCR::NumeroRessource, ARessource);
}

TypeEnsembleCardinal TXiRelationCoursRessource::CoursDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal cours;
  for (Cardinal n : ListeParGenreRessourceRessource(ARessource, AGenre)) cours.Ajouter(Champ(*this, n, &TRCR::NumeroCours));
  return cours;
}

TypeEnsembleCardinal TXiRelationCoursRessource::MatieresDuProfesseur(Cardinal AProfesseur,
                                                                     TypeEnsembleStatutsCours AStatuts,
                                                                     const TypeDomaine& ADomaine, bool AToutesSemaines) {
  TypeEnsembleCardinal matieres;
  for (Cardinal n : SelectionParGenreRessourceRessource(G::Professeur, AProfesseur, AStatuts, ADomaine, AToutesSemaines))
    matieres.Ajouter(MatiereDeLaRelation(n));
  return matieres;
}

TypeNumerosEtDomaines TXiRelationCoursRessource::CoursEtDomainesDeRessource(TypeGenreRessource AGenre,
                                                                            Cardinal ARessource,
                                                                            TypeEnsembleStatutsCours AStatuts,
                                                                            const TypeDomaine& ADomaine) {
  TypeNumerosEtDomaines r;
  for (Cardinal n : SelectionParGenreRessourceRessource(AGenre, ARessource, AStatuts, ADomaine, false)) {
    const TRCR& relation = *ContenuSiExiste(*this, n);
    r.push_back({relation.NumeroCours, relation.DomaineRelation, 0});
  }
  return r;
}

TypeEnsembleCardinal TXiRelationCoursRessource::CoursDeRessourceSurCreneau(TypeGenreRessource AGenre,
                                                                           Cardinal ARessource,
                                                                           TypeEnsembleStatutsCours AStatuts,
                                                                           const TypePlaceEtDuree& ACreneau) {
  TypeEnsembleCardinal cours;
  for (Cardinal n : SelectionParGenreRessourceRessource(AGenre, ARessource, AStatuts, TypeDomaine::Plein(), false)) {
    const TRCR& relation = *ContenuSiExiste(*this, n);
    const TypeCours* c = ContenuSiExiste(*FCours, relation.NumeroCours);
    if (!c || c->Parente == TypeParenteCours::CoursPere) continue;
    const Cardinal debut = FCours->PlaceEffective(*c);
    const bool chevauche = debut < ACreneau.Place + ACreneau.Duree && ACreneau.Place < debut + c->Duree;
    const UInt64 semaines = ACreneau.Domaine.BitsMasques() & c->DomaineCours.BitsMasques() &
                            relation.DomaineRelation.BitsMasques();
    if (chevauche && semaines != 0) cours.Ajouter(relation.NumeroCours);
  }
  return cours;
}

std::vector<Cardinal> TXiRelationCoursRessource::CoursIdentiques(const TypeCours& AModele, Cardinal AClasse,
                                                                 Cardinal AGroupe, bool AStatut) {
  TypeEnsembleCardinal candidats;
  if (AClasse != 0)
    candidats = CoursDeLaClasse(AClasse);
  else if (AGroupe != 0)
    candidats = CoursDuGroupe(AGroupe);
  std::vector<Cardinal> identiques;
  for (Cardinal n : candidats) {
    TypeCours c;
    FCours->LireVerifie(n, c);
    if (c.NumeroMatiere == AModele.NumeroMatiere && c.Duree == AModele.Duree && c.Place == AModele.Place &&
        (!AStatut || c.StatutCours == AModele.StatutCours))
      identiques.push_back(n);
  }
  return identiques;
}

std::vector<Cardinal> TXiRelationCoursRessource::CoursIdentiquesDeClasseOuGroupe(const TypeCours& AModele,
                                                                                 Cardinal AClasse, Cardinal AGroupe) {
  return CoursIdentiques(AModele, AClasse, AGroupe, true);
}

std::vector<Cardinal> TXiRelationCoursRessource::CoursIdentiquesDeClasseOuGroupeTousStatuts(const TypeCours& AModele,
                                                                                            Cardinal AClasse,
                                                                                            Cardinal AGroupe) {
  return CoursIdentiques(AModele, AClasse, AGroupe, false);
}

bool TXiRelationCoursRessource::CoursAvecRessourceVisible(Cardinal ACours, TypeGenreRessource AGenre) {
  if (AGenre != G::Classe && AGenre != G::Groupe) return true;
  for (Cardinal ressource : RessourcesDuCours(ACours, AGenre))
    if (AGenre == G::Classe ? FClasses->EstVisible(ressource) : FGroupes->EstVisible(ressource)) return true;
  return false;
}

// --- Operations of the course table -------------------------------------------------------------

namespace OperationsCours {

bool EstCoursPere(const TXiCours& ACours, Cardinal ANumero) {
  const TypeCours* c = ContenuSiExiste(ACours, ANumero);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

bool EstCoursFils(const TXiCours& ACours, Cardinal ANumero) {
  const TypeCours* c = ContenuSiExiste(ACours, ANumero);
  return c && c->Parente == TypeParenteCours::CoursFils;
}

TypeEtatCours EtatDuCours(const TXiCours& ACours, Cardinal ANumero) {
  // A damaged chain of parents ends: each course is looked at once.
  std::vector<Cardinal> vus;
  for (const TypeCours* c = ContenuSiExiste(ACours, ANumero); c; c = ContenuSiExiste(ACours, c->NumeroCoursPere)) {
    if (c->Parente != TypeParenteCours::CoursFils) return c->Etat;
    if (std::find(vus.begin(), vus.end(), c->NumeroCoursPere) != vus.end()) break;
    vus.push_back(c->NumeroCoursPere);
  }
  return TypeEtatCours::EnEchec;
}

TypeDomaine DomaineAppelDuCours(const TXiCours& ACours, Cardinal ANumero) {
  return Champ(ACours, ANumero, &TypeCours::DomaineAppel);
}

Integer NombreCoursNonFils(TXiCours& ACours, TypeStatutCours AStatut) {
  Integer nombre = 0;
  TypeParcoursIndexT<TypeCours> parcours;
  ACours.DebuterParcours(parcours);
  while (ACours.ParcoursSuivant(parcours)) {
    const TypeCours& c = parcours.FArticle->Contenu;
    if (c.StatutCours == AStatut && c.Parente != TypeParenteCours::CoursFils) ++nombre;
  }
  return nombre;
}

std::vector<Cardinal> CoursFreresSuperposes(TXiCours& ACours, Cardinal ANumero) {
  std::vector<Cardinal> freres;
  const TypeCours* n = ContenuSiExiste(ACours, ANumero);
  if (!n || n->Parente != TypeParenteCours::CoursFils) return freres;
  const Int64 debut = n->Place, fin = Int64(n->Place) + n->Duree - 1;
  const TypeGenrePeriode periode = n->Periode;
  for (Cardinal f : ACours.ListeParStatutCoursParenteCoursPere(n->NumeroCoursPere)) {
    const TypeCours* c = f != ANumero ? ContenuSiExiste(ACours, f) : nullptr;
    if (!c) continue;
    const bool chevauche = c->Place <= fin && debut <= Int64(c->Place) + c->Duree - 1;
    const bool parites = c->Periode == TypeGenrePeriode::SemaineAB || periode == TypeGenrePeriode::SemaineAB ||
                         c->Periode == periode;
    if (chevauche && parites) freres.push_back(f);
  }
  return freres;
}

TypeChampsCoursModifies ChampsModifies(const TypeCours& N, const TypeCours& A) {
  const bool differences[] = {
      N.Ident != A.Ident,
      N.StatutCours != A.StatutCours,
      !(N.ChoixSemaine == A.ChoixSemaine),
      !(N.DomaineCours == A.DomaineCours),
      !(N.DomainePotentiel == A.DomainePotentiel),
      N.Place != A.Place,
      N.Duree != A.Duree,
      N.NumeroLibelle != A.NumeroLibelle,
      N.Etat != A.Etat,
      N.Periode != A.Periode,
      N.RaisonEchec != A.RaisonEchec,
      N.ModeRepartition != A.ModeRepartition,
      N.ModeRepartitionReel != A.ModeRepartitionReel,
      N.Parente != A.Parente,
      N.IdentifiantCours != A.IdentifiantCours,
      N.ModaliteDElection != A.ModaliteDElection,
      bool(N.AvecInterClasse) != bool(A.AvecInterClasse),
      !(N.InfosCours == A.InfosCours),
      N.DerniereModif.Valeur != A.DerniereModif.Valeur,
      bool(N.Fractionnable) != bool(A.Fractionnable),
      N.NumeroMatiere != A.NumeroMatiere,
      false,  // bit 21 is never set
      N.NumeroSite != A.NumeroSite,
      N.NumeroPonderation != A.NumeroPonderation,
      N.NumeroAlternance != A.NumeroAlternance,
      N.NumeroModalite != A.NumeroModalite,
      N.NumeroCalendrier != A.NumeroCalendrier,
      bool(N.CoursFilsVolatiles) != bool(A.CoursFilsVolatiles),
      N.StatusExportationVerdane != A.StatusExportationVerdane,
      bool(N.CoEnseignement) != bool(A.CoEnseignement),
      bool(N.PersonnaliseForce) != bool(A.PersonnaliseForce),
      !(N.ImpressionMonoBloc == A.ImpressionMonoBloc),
      N.ImpressionSeancesProfs != A.ImpressionSeancesProfs,
      bool(N.VerrouJaune) != bool(A.VerrouJaune),
  };
  TypeChampsCoursModifies champs;
  for (std::size_t i = 0; i < std::size(differences); ++i)
    if (differences[i]) champs.Include(Byte(i));
  return champs;
}

}  // namespace OperationsCours

}  // namespace ql
