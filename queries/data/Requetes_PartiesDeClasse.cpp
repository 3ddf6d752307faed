#include "queries/data/Requetes_PartiesDeClasse.h"

#include <algorithm>

#include "queries/data/Requetes_CoursDeRessource.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_PartieDeClasse.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/tables/TableKel_RelationGroupeComposante.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_PartiesDeClasse {
TypeEnsembleStatutsCours TousLesStatuts() {
  TypeEnsembleStatutsCours statuts;
  for (Integer s = 0; s <= 7; ++s) statuts.Include(TypeStatutCours(s));
  return statuts;
}
bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}
// Whether two placed courses share a place of the week.
bool PlacesCommunes(const TypeCours& A, const TypeCours& B) {
  const Int64 finA = Int64(A.Place) + std::max<Int64>(A.Duree, 1), finB = Int64(B.Place) + std::max<Int64>(B.Duree, 1);
  return Int64(A.Place) < finB && Int64(B.Place) < finA;
}
}  // namespace Requetes_PartiesDeClasse

bool TRequetesPartiesDeClasse::RelationEnConflit(const TypeRelationCoursRessource& ARelation, Cardinal APartie1) {
  using namespace Requetes_PartiesDeClasse;
  const TypeCours* cours = OutilsTables::ContenuSiExiste(*FCours, ARelation.NumeroCours);
  if (!cours || !FPartiesDeClasse->ArticleExiste(APartie1)) return false;
  const TypeDomaine& semaines = ARelation.DomaineRelation;
  const TypeGenreRessource partie = TypeGenreRessource::PartieDivision;
  if (cours->Parente != TypeParenteCours::CoursPere &&
      FRequetesCoursDeRessource->CoursContientRessource(partie, false, semaines, ARelation.NumeroCours, APartie1))
    return true;
  if (cours->Parente == TypeParenteCours::CoursFils)
    for (Cardinal soeur : FCours->ListeParStatutCoursParenteCoursPere(cours->NumeroCoursPere))
      if (soeur != ARelation.NumeroCours &&
          FRequetesCoursDeRessource->CoursContientRessource(partie, false, semaines, soeur, APartie1))
        return true;
  if (!EstPlace(*cours)) return false;
  const TypeCours place = *cours;
  // Part 1, or its class, has a placed course at one of those places in one of those weeks.
  const std::pair<TypeGenreRessource, Cardinal> ressources[] = {
      {partie, APartie1}, {TypeGenreRessource::Classe, FPartiesDeClasse->NumeroClasse(APartie1)}};
  for (const auto& [genre, numero] : ressources) {
    if (numero == 0) continue;
    for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(genre, numero, TousLesStatuts(),
                                                                                    semaines, false)) {
      const TypeRelationCoursRessource* autre = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
      if (!autre || autre->NumeroCours == ARelation.NumeroCours) continue;
      const TypeCours* autreCours = OutilsTables::ContenuSiExiste(*FCours, autre->NumeroCours);
      if (autreCours && EstPlace(*autreCours) && PlacesCommunes(place, *autreCours)) return true;
    }
  }
  return false;
}

bool TRequetesPartiesDeClasse::PartiesEnConflit(Cardinal APartie1, Cardinal APartie2, std::vector<Cardinal>& ACours,
                                                std::vector<Cardinal>& AGroupesCommuns, bool& AMemePartition,
                                                bool ATous) {
  ACours.clear();
  AGroupesCommuns.clear();
  AMemePartition = false;
  if (APartie1 == APartie2 || APartie1 == 0 || APartie2 == 0) return false;
  const Cardinal partition = FPartiesDeClasse->NumeroPartition(APartie1);
  AMemePartition = partition != 0 && FPartiesDeClasse->SontSoeurs(APartie1, APartie2);
  std::vector<Cardinal> groupes1 =
      FRelationsGroupeComposante->ListeGroupesDeComposante(TypeGenreRessource::PartieDivision, APartie1);
  std::vector<Cardinal> groupes2 =
      FRelationsGroupeComposante->ListeGroupesDeComposante(TypeGenreRessource::PartieDivision, APartie2);
  std::sort(groupes1.begin(), groupes1.end());
  std::sort(groupes2.begin(), groupes2.end());
  std::set_intersection(groupes1.begin(), groupes1.end(), groupes2.begin(), groupes2.end(),
                        std::back_inserter(AGroupesCommuns));
  AGroupesCommuns.erase(std::unique(AGroupesCommuns.begin(), AGroupesCommuns.end()), AGroupesCommuns.end());
  bool conflit = AMemePartition || !AGroupesCommuns.empty();
  if (conflit && !ATous) return true;
  for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(
           TypeGenreRessource::PartieDivision, APartie2, Requetes_PartiesDeClasse::TousLesStatuts(),
           TypeDomaine::Plein(), true)) {
    const TypeRelationCoursRessource* relation = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!relation || !RelationEnConflit(*relation, APartie1)) continue;
    if (std::find(ACours.begin(), ACours.end(), relation->NumeroCours) == ACours.end())
      ACours.push_back(relation->NumeroCours);
    conflit = true;
    if (!ATous) break;
  }
  return conflit;
}

bool TRequetesPartiesDeClasse::PartiesEnConflitCours(Cardinal APartie1, Cardinal APartie2, bool& AAvecCours,
                                                     bool& AMemePartition) {
  std::vector<Cardinal> cours, groupes;
  const bool conflit = PartiesEnConflit(APartie1, APartie2, cours, groupes, AMemePartition, false);
  AAvecCours = !cours.empty();
  return conflit;
}

}  // namespace ql
