#include "queries/data/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <array>

#include "foundation/core/EnsembleCardinal.h"
#include "queries/data/Requetes_Ressource.h"
#include "queries/data/Requetes_Alternance.h"
#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_Domaines.h"
#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_CoursDeRessource {
namespace {
TypeDomaine Inter(const TypeDomaine& A, const TypeDomaine& B) { return A - (A - B); }
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !Inter(A, B).EstVide(); }
}  // namespace
}  // namespace Requetes_CoursDeRessource

TRequetesCoursDeRessource::TRequetesCoursDeRessource(
    TXiRelationCoursRessource* ARelationsCoursRessource, TXiRelationRessourceEleve* ARelationsRessourceEleve,
    TXiRelationGroupeComposante* ARelationsGroupeComposante, TXiCours* ACours, TXiMatiere* AMatieres,
    TXiAlternance* AAlternances, TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles,
    TXiPartieDeClasse* APartiesDeClasse, TParametresAnnee* AParametresAnnee, TRequetesPlaces* ARequetesPlaces,
    TRequetesRessource* ARequetesRessource, TRequetesCours* ARequetesCours, TRequetesAlternance* ARequetesAlternance,
    TRequetesDomaines* ARequetesDomaines)
    : FRelationsCoursRessource(ARelationsCoursRessource),
      FRelationsRessourceEleve(ARelationsRessourceEleve),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FCours(ACours),
      FMatieres(AMatieres),
      FAlternances(AAlternances),
      FSalles(ASalles),
      FRelationsSalles(ARelationsSalles),
      FPartiesDeClasse(APartiesDeClasse),
      FParametresAnnee(AParametresAnnee),
      FRequetesPlaces(ARequetesPlaces),
      FRequetesRessource(ARequetesRessource),
      FRequetesCours(ARequetesCours),
      FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines) {}

bool TRequetesCoursDeRessource::ChercherRelationHorsListe(TypeGenreRessource AGenre, Cardinal ARessource,
                                                          Cardinal& ARelation, const std::vector<Cardinal>& AExclues,
                                                          const TypeDomaine& ADomaine, Cardinal ACours) const {
  ARelation = 0;
  for (Cardinal n : FRelationsCoursRessource->ListeParCoursGenreRessourceRessource(ACours, AGenre, ARessource)) {
    const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!r || !Requetes_CoursDeRessource::SeRencontrent(r->DomaineRelation, ADomaine)) continue;
    if (std::find(AExclues.begin(), AExclues.end(), n) != AExclues.end()) continue;
    ARelation = n;
    return true;
  }
  return false;
}

void TRequetesCoursDeRessource::GetRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                        std::vector<Cardinal>& ARelations, bool AGroupeDeSallesEntier,
                                                        const TypeDomaine& ADomaine, Integer) const {
  ARelations.clear();
  if (ARessource == 0) return;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, AGroupeDeSallesEntier, false, true, true);
  TypeEnsembleCardinal relations;
  for (const TypeGenreRessourceEtNumero& l : liees) {
    if (l.Genre == TypeGenreRessource::Groupe && !(l.Genre == AGenre && l.Numero == ARessource)) continue;
    for (Cardinal n : FRelationsCoursRessource->ListeParGenreRessourceRessource(l.Numero, l.Genre)) {
      const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
      if (r && Requetes_CoursDeRessource::SeRencontrent(r->DomaineRelation, ADomaine)) relations.Ajouter(n);
    }
  }
  ARelations = OutilsTables::NumerosDeEnsemble(relations);
}

void TRequetesCoursDeRessource::GetCoursDeRessource(TypeGenreRessource AGenre, Cardinal ARessource,
                                                    std::vector<Cardinal>& ACours, bool AGroupeDeSallesEntier,
                                                    const TypeDomaine& ADomaine, Integer AOption) const {
  std::vector<Cardinal> relations;
  GetRelationsDeRessource(AGenre, ARessource, relations, AGroupeDeSallesEntier, ADomaine, AOption);
  TypeEnsembleCardinal cours;
  for (Cardinal n : relations) cours.Ajouter(FRelationsCoursRessource->CoursDeLaRelation(n));
  ACours = OutilsTables::NumerosDeEnsemble(cours);
}

Integer TRequetesCoursDeRessource::NombreMaxCoursParSemaine(TypeGenreRessource AGenre, Cardinal ARessource,
                                                            bool AAvecSousRessources, const TypeDomaine& ADomaine) const {
  if (ADomaine.EstVide() || ARessource == 0) return 0;
  std::vector<Cardinal> ressources;
  if (AAvecSousRessources) {
    TypeListeGenreRessourceEtNumero liees;
    FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, false, false, false, true);
    for (const TypeGenreRessourceEtNumero& l : liees)
      if (l.Genre == AGenre && FRequetesRessource->EstSousRessource(AGenre, ARessource, l.Numero))
        ressources.push_back(l.Numero);
  } else {
    ressources.push_back(ARessource);
  }
  std::array<Integer, 53> parSemaine{};
  for (Cardinal ressource : ressources)
    for (Cardinal n : FRelationsCoursRessource->ListeParGenreRessourceRessource(ressource, AGenre)) {
      const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
      if (!r || !Requetes_CoursDeRessource::SeRencontrent(r->DomaineRelation, ADomaine)) continue;
      for (Integer s = 1; s <= 52; ++s) parSemaine[std::size_t(s)] += r->DomaineRelation.Contient(s) ? 1 : 0;
    }
  return *std::max_element(parSemaine.begin(), parSemaine.end());
}

bool TRequetesCoursDeRessource::CoursContientRessource(Cardinal& ARelation, TypeGenreRessource AGenre,
                                                       const std::vector<Cardinal>& AExclues, bool AAvecFils,
                                                       const TypeDomaine& ADomaine, Cardinal ACours,
                                                       Cardinal ARessource) const {
  if (ChercherRelationHorsListe(AGenre, ARessource, ARelation, AExclues, ADomaine, ACours)) return true;
  if (!AAvecFils || ARessource == 0) return false;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, false, false,
                                         AGenre == TypeGenreRessource::PartieDivision,
                                         AGenre == TypeGenreRessource::Classe);
  for (Cardinal fils : FCours->ListeParStatutCoursParenteCoursPere(ACours))
    for (const TypeGenreRessourceEtNumero& l : liees)
      if (ChercherRelationHorsListe(l.Genre, l.Numero, ARelation, AExclues, ADomaine, fils)) return true;
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::CoursContientRessource(TypeGenreRessource AGenre, bool AAvecFils,
                                                       const TypeDomaine& ADomaine, Cardinal ACours,
                                                       Cardinal ARessource) const {
  Cardinal relation = 0;
  return CoursContientRessource(relation, AGenre, {}, AAvecFils, ADomaine, ACours, ARessource);
}

bool TRequetesCoursDeRessource::CoursAvecRessource(Cardinal& ARelation, TypeGenreRessource AGenre,
                                                   const std::vector<Cardinal>& AExclues, bool AAvecFils,
                                                   bool AAvecParents, bool AAvecSousRessources,
                                                   const TypeDomaine& ADomaine, Cardinal ACours,
                                                   Cardinal ARessource) const {
  ARelation = 0;
  if (ARessource == 0) return false;
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return false;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, false, false, AAvecParents, AAvecSousRessources);
  std::vector<Cardinal> lesCours{ACours};
  if (AAvecFils && cours->Parente == TypeParenteCours::CoursPere)
    lesCours = FCours->ListeParStatutCoursParenteCoursPere(ACours);
  for (Cardinal c : lesCours)
    for (const TypeGenreRessourceEtNumero& l : liees)
      if (ChercherRelationHorsListe(l.Genre, l.Numero, ARelation, AExclues, ADomaine, c)) return true;
  ARelation = 0;
  return false;
}

bool TRequetesCoursDeRessource::CoursAvecRessource(TypeGenreRessource AGenre, bool AAvecFils, bool AAvecParents,
                                                   bool AAvecSousRessources, const TypeDomaine& ADomaine,
                                                   Cardinal ACours, Cardinal ARessource) const {
  Cardinal relation = 0;
  return CoursAvecRessource(relation, AGenre, {}, AAvecFils, AAvecParents, AAvecSousRessources, ADomaine, ACours,
                            ARessource);
}

void TRequetesCoursDeRessource::AjouterMatieresDuCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                       const TypeDomaine& ADomaine, Cardinal ARessource,
                                                       TypeEnsembleCardinal& AMatieres,
                                                       bool AAvecMatiereDuCours) const {
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return;
  switch (cours->Parente) {
    case TypeParenteCours::CoursPere:
      for (Cardinal fils : FCours->ListeParStatutCoursParenteCoursPere(ACours))
        if (fils != ACours) AjouterMatieresDuCours(fils, AGenre, ADomaine, ARessource, AMatieres, AAvecMatiereDuCours);
      if (AAvecMatiereDuCours && cours->NumeroMatiere != 0) AMatieres.Ajouter(cours->NumeroMatiere);
      return;
    case TypeParenteCours::CoursFils:
      if (!CoursContientRessource(AGenre, false, ADomaine, ACours, ARessource)) return;
      if (cours->NumeroMatiere != 0) AMatieres.Ajouter(cours->NumeroMatiere);
      if (AAvecMatiereDuCours) {
        const TypeCours* pere = OutilsTables::ContenuSiExiste(*FCours, cours->NumeroCoursPere);
        if (pere && pere->NumeroMatiere != 0) AMatieres.Ajouter(pere->NumeroMatiere);
      }
      return;
    case TypeParenteCours::CoursSimple:
      break;
  }
  if (!CoursContientRessource(AGenre, false, ADomaine, ACours, ARessource)) return;
  const std::vector<Cardinal> relations =
      AGenre == TypeGenreRessource::Professeur
          ? FRelationsCoursRessource->ListeParCoursGenreRessourceRessource(ACours, AGenre, ARessource)
          : FRelationsCoursRessource->ListeParCours(ACours);
  // A relation with the empty subject has none of its own.
  const Cardinal vide = FMatieres->NumeroMatiereVide();
  bool trouvee = false;
  for (Cardinal n : relations) {
    const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!r || r->GenreRessource == TypeGenreRessource::Salle || r->NumeroMatiere == 0) continue;
    if (r->NumeroMatiere == vide) continue;
    if (!Requetes_CoursDeRessource::SeRencontrent(r->DomaineRelation, ADomaine)) continue;
    AMatieres.Ajouter(r->NumeroMatiere);
    trouvee = true;
  }
  if ((!trouvee || AAvecMatiereDuCours) && cours->NumeroMatiere != 0) AMatieres.Ajouter(cours->NumeroMatiere);
}

Cardinal TRequetesCoursDeRessource::GetMatiereDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                                   const TypeDomaine& ADomaine,
                                                                   Cardinal ARessource) const {
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return 0;
  if (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision)
    return CoursContientRessource(AGenre, true, ADomaine, ACours, ARessource) ? cours->NumeroMatiere : 0;
  TypeEnsembleCardinal matieres;
  AjouterMatieresDuCours(ACours, AGenre, ADomaine, ARessource, matieres, false);
  const std::vector<Cardinal> liste = OutilsTables::NumerosDeEnsemble(matieres);
  if (liste.empty()) return 0;
  return liste.size() == 1 ? liste.front() : cours->NumeroMatiere;
}

void TRequetesCoursDeRessource::AjouterAlternancesDuCours(Cardinal ACours, TypeGenreRessource AGenre,
                                                          const TypeDomaine& ADomaine, Cardinal ARessource,
                                                          TypeEnsembleCardinal& AAlternances,
                                                          bool AAvecAlternanceDuCours) const {
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return;
  switch (cours->Parente) {
    case TypeParenteCours::CoursPere:
      for (Cardinal fils : FCours->ListeParStatutCoursParenteCoursPere(ACours))
        if (fils != ACours)
          AjouterAlternancesDuCours(fils, AGenre, ADomaine, ARessource, AAlternances, AAvecAlternanceDuCours);
      if (AAvecAlternanceDuCours && cours->NumeroAlternance != 0) AAlternances.Ajouter(cours->NumeroAlternance);
      return;
    case TypeParenteCours::CoursFils:
      if (!CoursContientRessource(AGenre, false, ADomaine, ACours, ARessource)) return;
      if (cours->NumeroAlternance != 0) AAlternances.Ajouter(cours->NumeroAlternance);
      if (AAvecAlternanceDuCours) {
        const TypeCours* pere = OutilsTables::ContenuSiExiste(*FCours, cours->NumeroCoursPere);
        if (pere && pere->NumeroAlternance != 0) AAlternances.Ajouter(pere->NumeroAlternance);
      }
      return;
    case TypeParenteCours::CoursSimple:
      break;
  }
  if (!CoursContientRessource(AGenre, false, ADomaine, ACours, ARessource)) return;
  const Cardinal vide = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  const std::vector<Cardinal> relations =
      AGenre == TypeGenreRessource::Professeur
          ? FRelationsCoursRessource->ListeParCoursGenreRessourceRessource(ACours, AGenre, ARessource)
          : FRelationsCoursRessource->ListeParCours(ACours);
  bool trouvee = false;
  for (Cardinal n : relations) {
    const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!r || r->GenreRessource == TypeGenreRessource::Salle || r->NumeroAlternance == 0) continue;
    if (r->NumeroAlternance == vide) continue;
    if (!Requetes_CoursDeRessource::SeRencontrent(r->DomaineRelation, ADomaine)) continue;
    AAlternances.Ajouter(r->NumeroAlternance);
    trouvee = true;
  }
  if ((!trouvee || AAvecAlternanceDuCours) && cours->NumeroAlternance != 0)
    AAlternances.Ajouter(cours->NumeroAlternance);
}

Cardinal TRequetesCoursDeRessource::GetAlternanceDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenre,
                                                                      bool AVerifierPredefinie,
                                                                      const TypeDomaine& ADomaine,
                                                                      Cardinal ARessource) const {
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return 0;
  TypeEnsembleCardinal alternances;
  AjouterAlternancesDuCours(ACours, AGenre, ADomaine, ARessource, alternances, false);
  const std::vector<Cardinal> liste = OutilsTables::NumerosDeEnsemble(alternances);
  if (liste.empty()) return 0;
  const Cardinal alternance = liste.size() == 1 ? liste.front() : cours->NumeroAlternance;
  if (AVerifierPredefinie && cours->DomainePotentiel == TypeDomaine::Plein()) {
    TypeOrigineCreationAlternance impliquee = TypeOrigineCreationAlternance::OCA_Pre_Q;
    switch (cours->Periode) {
      case TypeGenrePeriode::SemaineAB: impliquee = TypeOrigineCreationAlternance::OCA_Pre_H; break;
      case TypeGenrePeriode::SemaineA: impliquee = TypeOrigineCreationAlternance::OCA_Pre_Q1; break;
      case TypeGenrePeriode::SemaineB: impliquee = TypeOrigineCreationAlternance::OCA_Pre_Q2; break;
      case TypeGenrePeriode::SemaineQ: break;
    }
    if (alternance == FAlternances->NumeroAlternancePredefinie(impliquee)) return 0;
  }
  return alternance;
}

void TRequetesCoursDeRessource::GetVolumeHoraire(Cardinal ACours, TypeGenreRessource AGenre, TypeDuree& ADuree,
                                                 Integer AAlternance, const TypeDomaine& ASemainesComptees,
                                                 const TypeDomaine& ASemainesReference, const TypeDuree& ADureeSeance,
                                                 Cardinal ARessource) const {
  using Requetes_CoursDeRessource::Inter;
  ADuree = TypeDuree::CreerDepuisValeur(0.0);
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ACours);
  if (!cours) return;
  Cardinal alternance = AAlternance >= 0 ? Cardinal(AAlternance) : 0;
  if (AAlternance < 0) {
    if (AGenre == TypeGenreRessource::Professeur || AGenre == TypeGenreRessource::Classe ||
        AGenre == TypeGenreRessource::PartieDivision)
      alternance = GetAlternanceDuCoursPourRessource(ACours, AGenre, false, ASemainesReference, ARessource);
    if (alternance == 0) alternance = cours->NumeroAlternance;
  }
  TypeDomaine semainesRessource;
  for (Cardinal n : FRelationsCoursRessource->ListeParCoursGenreRessourceRessource(ACours, AGenre, ARessource))
    if (const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n))
      semainesRessource += r->DomaineRelation;
  const TypeDomaine comptees = Inter(Inter(semainesRessource, ASemainesReference), ASemainesComptees);
  const TypeAlternance* a = OutilsTables::ContenuSiExiste(*FAlternances, alternance);
  Integer n = a ? Integer(a->Numerateur) : 0, c = 0, r = 0, d = 0;
  if (n > 0) {
    c = Integer(FRequetesAlternance->GetNumerateurDeDomaine(cours->DomainePotentiel, cours->NumeroCalendrier));
    r = Integer(FRequetesAlternance->GetNumerateurDeDomaine(comptees, cours->NumeroCalendrier));
    d = Integer(FRequetesAlternance->GetNumerateurDeDomaine(ASemainesReference, cours->NumeroCalendrier));
    if (d > 0 && c == r) c = r = 1;
  }
  if (n == 0 || c == 0 || r == 0 || d == 0) {
    n = FRequetesCours->NombreSemainesEffectivesDuCours(*cours, TypeDomaine::Plein());
    c = FRequetesDomaines->NombreSemainesOuvertes(cours->DomainePotentiel);
    r = FRequetesDomaines->NombreSemainesOuvertes(comptees);
    d = FRequetesDomaines->NombreSemainesOuvertes(ASemainesReference);
  }
  if (c != 0 && d != 0) ADuree = ADureeSeance * (Double(n) / Double(c) * Double(r) / Double(d));
}

bool TRequetesCoursDeRessource::CoursAvecRessourceHorsGenres(
    Cardinal& ARelation, Cardinal ACours, const std::vector<Cardinal>& AExclues,
    TypeEnsembleGenresRessource AGenresIgnores, bool AGroupeDeSallesEntier, bool AAvecGroupesContenant,
    bool AAvecParents, bool AAvecSousRessources, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
    Cardinal ARessource) const {
  ARelation = 0;
  if (ARessource == 0) return false;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, AGroupeDeSallesEntier, AAvecGroupesContenant,
                                         AAvecParents, AAvecSousRessources);
  for (const TypeGenreRessourceEtNumero& l : liees)
    if (!AGenresIgnores.Contains(l.Genre) &&
        ChercherRelationHorsListe(l.Genre, l.Numero, ARelation, AExclues, ADomaine, ACours))
      return true;
  ARelation = 0;
  return false;
}

void TRequetesCoursDeRessource::GetRessourcesDuCoursParGenre(
    TypeGenreRessource AGenreVoulu, bool AAvecComposantes, TypeEnsemblesParGenre& AEnsembles, bool AGarderPrecedents,
    const TypeDomaine& ADomaine, bool AGroupeDeSallesEntier, bool AAvecGroupesContenant, bool AAvecParents,
    bool AAvecSousRessources, Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) const {
  using Requetes_CoursDeRessource::Inter;
  using Requetes_CoursDeRessource::SeRencontrent;
  if (!AGarderPrecedents)
    for (TypeEnsembleCardinal& e : AEnsembles) e = TypeEnsembleCardinal();
  if (ARessource == 0) return;
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, AGroupeDeSallesEntier, AAvecGroupesContenant,
                                         AAvecParents, AAvecSousRessources);
  const std::vector<Cardinal> voulues = FRelationsCoursRessource->ListeParCoursGenreRessource(ACours, AGenreVoulu);
  const bool developper = AAvecComposantes && (AGenreVoulu == TypeGenreRessource::Groupe ||
                                               AGenreVoulu == TypeGenreRessource::Classe);
  for (const TypeGenreRessourceEtNumero& l : liees)
    for (Cardinal n : FRelationsCoursRessource->ListeParCoursGenreRessourceRessource(ACours, l.Genre, l.Numero)) {
      const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
      if (!r) continue;
      const TypeDomaine semaines = Inter(r->DomaineRelation, ADomaine);
      if (semaines.EstVide()) continue;
      for (Cardinal m : voulues) {
        const TypeRelationCoursRessource* v = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, m);
        if (!v || !SeRencontrent(v->DomaineRelation, semaines)) continue;
        AEnsembles[std::size_t(AGenreVoulu)].Ajouter(v->NumeroRessource);
      }
      if (!developper) continue;
      for (Cardinal g : FRelationsCoursRessource->ListeParCoursGenreRessource(ACours, TypeGenreRessource::Groupe)) {
        const TypeRelationCoursRessource* v = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, g);
        if (!v || !SeRencontrent(v->DomaineRelation, semaines)) continue;
        TypeListeGenreRessourceEtNumero composantes;
        FRequetesRessource->GetRessourcesLiees(TypeGenreRessource::Groupe, v->NumeroRessource, composantes, false,
                                               false, false, true);
        for (const TypeGenreRessourceEtNumero& c : composantes)
          if (c.Genre != TypeGenreRessource::Groupe) AEnsembles[std::size_t(c.Genre)].Ajouter(c.Numero);
      }
    }
}

}  // namespace ql
