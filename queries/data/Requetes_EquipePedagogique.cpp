#include "queries/data/Requetes_EquipePedagogique.h"

#include <algorithm>

#include "foundation/containers/Type_MatiereDuree.h"
#include "queries/data/Requetes_Cours.h"
#include "queries/data/Requetes_CoursDeRessource.h"
#include "queries/data/Requetes_Eleve.h"
#include "queries/data/Requetes_Ressource.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(Cardinal ACours, Cardinal AProfesseur,
                                                               const TypeDomaine& ADomaine) {
  std::unique_ptr<TDicProfDomaine>& profs = FListeCours[ACours];
  if (!profs) profs = std::make_unique<TDicProfDomaine>();
  (*profs)[AProfesseur] += ADomaine;
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(Cardinal ACours, Cardinal AProfesseur) const {
  const auto cours = FListeCours.find(ACours);
  if (cours == FListeCours.end() || !cours->second) return TypeDomaine();
  const auto prof = cours->second->find(AProfesseur);
  return prof == cours->second->end() ? TypeDomaine() : prof->second;
}

void TListeCoursProfDomaine::Vider() { FListeCours.clear(); }

}  // namespace ql

// ---- The teaching team ----

namespace ql {

void TRequetesEquipePedagogique::Equipe(TypeGenreRessource AGenre, Cardinal ARessource,
                                        std::vector<Cardinal>& AProfesseurs, TListeMatiereDureeParRessource* AHeures,
                                        TListeCoursProfDomaine& ADejaComptes, bool AAvecPartiesDeClasse,
                                        bool AAvecParent, bool AAvecProfesseursPrincipaux, const TypeDomaine& ADomaine) {
  using G = TypeGenreRessource;
  const auto ajouter = [&](Cardinal AProfesseur) {
    if (AProfesseur != 0 && FProfesseurs->ArticleExiste(AProfesseur)) AProfesseurs.push_back(AProfesseur);
  };
  if (AAvecProfesseursPrincipaux && (AGenre == G::Classe || AGenre == G::PartieDivision)) {
    const Cardinal classe = AGenre == G::Classe ? ARessource : FPartiesDeClasse->NumeroClasse(ARessource);
    ajouter(FClasses->NumeroProfPrincipal(classe));
    ajouter(FClasses->NumeroProfPrincipal2(classe));
  }
  // The courses of the resource and of those tied to it.
  TypeListeGenreRessourceEtNumero liees;
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, false, false,
                                         AAvecParent && AGenre == G::PartieDivision,
                                         AAvecPartiesDeClasse && AGenre == G::Classe);
  const TypeEnsembleStatutsCours normal{TypeStatutCours::EnseignementNormal};
  for (const TypeGenreRessourceEtNumero& liee : liees) {
    for (Cardinal n :
         FRelationsCoursRessource->SelectionParGenreRessourceRessource(liee.Genre, liee.Numero, normal, ADomaine, false)) {
      const TypeRelationCoursRessource* relation = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
      if (!relation) continue;
      const Cardinal cours = relation->NumeroCours;
      const TypeDomaine semainesRelation = relation->DomaineRelation;
      if (OutilsTables::Champ(*FRelationsCoursRessource->FCours, cours, &TypeCours::Parente) ==
          TypeParenteCours::CoursPere)
        continue;
      TypeEnsemblesParGenre ensembles;
      FRequetesCoursDeRessource->GetRessourcesDuCoursParGenre(G::Professeur, false, ensembles, false, ADomaine, false,
                                                              false, false, false, cours, liee.Genre, liee.Numero);
      for (Cardinal professeur : ensembles[std::size_t(G::Professeur)]) {
        if (!FProfesseurs->ArticleExiste(professeur)) continue;
        AProfesseurs.push_back(professeur);
        if (!AHeures) continue;
        TypeDomaine semaines = (semainesRelation - (semainesRelation - ADomaine)) -
                               ADejaComptes.DomainePourLeProfesseurEtLeCours(cours, professeur);
        if (semaines.EstVide()) continue;
        ADejaComptes.AjouterUnDomaineAuProfPourLeCours(cours, professeur, semaines);
        TypeDuree duree;
        FRequetesCoursDeRessource->GetVolumeHoraire(cours, G::Professeur, duree, -1, semaines, ADomaine,
                                                    FRequetesCours->GetDureeDuCoursParNumero(cours), professeur);
        AHeures->AjouterUneMatiereAUneRessource(
            professeur, FRequetesCoursDeRessource->GetMatiereDuCoursPourRessource(cours, G::Professeur, semaines, professeur),
            duree);
      }
    }
  }
  // The teaching services of its groups and of its class.
  liees = TypeListeGenreRessourceEtNumero();
  FRequetesRessource->GetRessourcesLiees(AGenre, ARessource, liees, false, true, AGenre == G::PartieDivision, false);
  for (const TypeGenreRessourceEtNumero& liee : liees) {
    std::vector<Cardinal> services;
    if (liee.Genre == G::Groupe)
      services = FServices->SelectionParGroupe(liee.Numero, true);
    else if (liee.Genre == G::Classe)
      services = FServices->ListeServicesDeClasse(liee.Numero, true);
    for (Cardinal s : services)
      for (Cardinal professeur : FServices->EnsembleProfesseursDuService(s)) ajouter(professeur);
  }
}

void TRequetesEquipePedagogique::GetEquipePedagogique(TypeGenreRessource AGenre, Cardinal ARessource,
                                                      std::vector<Cardinal>& AProfesseurs,
                                                      TListeMatiereDureeParRessource* AHeures, bool AAvecHeures,
                                                      bool AAvecPartiesDeClasse, bool AAvecParent,
                                                      bool AAvecProfesseursPrincipaux, const TypeDomaine& ADomaine) {
  AProfesseurs.clear();
  if (ARessource == 0) return;
  TListeCoursProfDomaine dejaComptes;
  Equipe(AGenre, ARessource, AProfesseurs, AAvecHeures ? AHeures : nullptr, dejaComptes, AAvecPartiesDeClasse,
         AAvecParent, AAvecProfesseursPrincipaux, ADomaine);
  std::sort(AProfesseurs.begin(), AProfesseurs.end());
  AProfesseurs.erase(std::unique(AProfesseurs.begin(), AProfesseurs.end()), AProfesseurs.end());
}

void TRequetesEquipePedagogique::GetProfesseursDeLaClasse(Cardinal AClasse, std::vector<Cardinal>& AProfesseurs) {
  std::vector<Cardinal> equipe;
  GetEquipePedagogique(TypeGenreRessource::Classe, AClasse, equipe, nullptr, false, true, false, true,
                       FParametresAnnee->DomaineAnnee());
  AProfesseurs.insert(AProfesseurs.end(), equipe.begin(), equipe.end());
}

void TRequetesEquipePedagogique::GetProfesseursDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& AProfesseurs) {
  GetEquipePedagogique(TypeGenreRessource::Groupe, AGroupe, AProfesseurs, nullptr, false, false, false, false,
                       FParametresAnnee->DomaineAnnee());
}

void TRequetesEquipePedagogique::GetEquipePedagogiqueDeLEleve(Cardinal AEleve, const TypeDomaine& ADomaine,
                                                              std::vector<Cardinal>& AProfesseurs,
                                                              TListeMatiereDureeParRessource* AHeures, Integer AOption,
                                                              bool AAvecHeures, bool AAvecProfesseursPrincipaux) {
  using G = TypeGenreRessource;
  AProfesseurs.clear();
  if (AEleve == 0) return;
  TDateTime debut, fin;
  FParametresAnnee->DatesDuDomaine(ADomaine, debut, fin);
  TListeCoursProfDomaine dejaComptes;
  std::vector<Cardinal> ressources;
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision}) {
    FRequetesEleve->GetRessourcesDeLEleve(genre, AEleve, ressources, AOption, debut, fin);
    for (Cardinal ressource : ressources) {
      TypeDomaine semaines;
      FRequetesEleve->GetDomaineDAppartenance(AEleve, genre, semaines, true, debut, fin, ressource);
      semaines = semaines - (semaines - ADomaine);
      if (semaines.EstVide()) continue;
      Equipe(genre, ressource, AProfesseurs, AAvecHeures ? AHeures : nullptr, dejaComptes, false, false,
             AAvecProfesseursPrincipaux, semaines);
    }
  }
  std::sort(AProfesseurs.begin(), AProfesseurs.end());
  AProfesseurs.erase(std::unique(AProfesseurs.begin(), AProfesseurs.end()), AProfesseurs.end());
}

void TRequetesEquipePedagogique::GetProfesseursDeCoursEtServices(Cardinal AProfesseur,
                                                                 std::vector<Cardinal>& AMatieres) {
  AMatieres.clear();
  if (AProfesseur == 0) return;
  const TypeEnsembleStatutsCours statuts{TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
                                         TypeStatutCours::EnseignementAnnule, TypeStatutCours::EnseignementPermanence};
  for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(
           TypeGenreRessource::Professeur, AProfesseur, statuts, TypeDomaine::Plein(), true)) {
    const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!r) continue;
    const Cardinal matiere = r->NumeroMatiere != 0
                                 ? FRelationsCoursRessource->MatiereDeLaRelation(n)
                                 : OutilsTables::Champ(*FRelationsCoursRessource->FCours, r->NumeroCours,
                                                       &TypeCours::NumeroMatiere);
    if (matiere != 0) AMatieres.push_back(matiere);
  }
  for (Cardinal matiere : FServices->EnsembleMatieresDuProfesseur(AProfesseur)) AMatieres.push_back(matiere);
  std::sort(AMatieres.begin(), AMatieres.end());
  AMatieres.erase(std::unique(AMatieres.begin(), AMatieres.end()), AMatieres.end());
}

}  // namespace ql
