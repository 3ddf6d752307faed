#include "queries/data/Requetes_Niveau.h"

#include <algorithm>

#include "queries/data/Requetes_Groupe.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_Niveau {
void EnEnsemble(std::vector<Cardinal>& AValeurs) {
  std::sort(AValeurs.begin(), AValeurs.end());
  AValeurs.erase(std::unique(AValeurs.begin(), AValeurs.end()), AValeurs.end());
}
}  // namespace Requetes_Niveau

void TRequetesNiveau::ListeNiveauxDuCours(Cardinal ACours, std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  if (ACours == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal n : FRelationsCoursRessource->ListeParCours(ACours)) {
    const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, n);
    if (!r) continue;
    if (r->GenreRessource == TypeGenreRessource::Classe) {
      const Cardinal niveau = OutilsTables::Champ(*FClasses, r->NumeroRessource, &TypeClasse::NumeroNiveau);
      if (niveau != 0) ANiveaux.push_back(niveau);
    } else if (r->GenreRessource == TypeGenreRessource::Groupe) {
      FRequetesGroupe->GetNiveauxDuGroupeSurLAnnee(r->NumeroRessource, niveaux);
      for (Cardinal niveau : niveaux)
        if (niveau != 0) ANiveaux.push_back(niveau);
    }
  }
  Requetes_Niveau::EnEnsemble(ANiveaux);
}

Cardinal TRequetesNiveau::MatiereDeLaRelation(Cardinal ARelation) {
  const TypeRelationCoursRessource* r = OutilsTables::ContenuSiExiste(*FRelationsCoursRessource, ARelation);
  if (!r) return 0;
  // A subject of 0 is no subject of the relation's own either.
  if (r->NumeroMatiere != 0) return FRelationsCoursRessource->MatiereDeLaRelation(ARelation);
  return OutilsTables::Champ(*FRelationsCoursRessource->FCours, r->NumeroCours, &TypeCours::NumeroMatiere);
}

void TRequetesNiveau::ListeNiveauxDesCoursDuProfesseurEnMatiere(Cardinal AProfesseur, Cardinal AMatiere,
                                                                std::vector<Cardinal>& ANiveaux,
                                                                const TypeDomaine& ADomaine,
                                                                TypeEnsembleStatutsCours AStatuts,
                                                                bool AToutesSemaines) {
  ANiveaux.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(
           TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine, AToutesSemaines)) {
    if (MatiereDeLaRelation(n) != AMatiere) continue;
    ListeNiveauxDuCours(OutilsTables::Champ(*FRelationsCoursRessource, n, &TypeRelationCoursRessource::NumeroCours),
                        niveaux);
    ANiveaux.insert(ANiveaux.end(), niveaux.begin(), niveaux.end());
  }
  Requetes_Niveau::EnEnsemble(ANiveaux);
}

void TRequetesNiveau::ListeNiveauxDesCoursDuProfesseur(Cardinal AProfesseur, TypeEnsembleStatutsCours AStatuts,
                                                       std::vector<Cardinal>& ANiveaux, const TypeDomaine& ADomaine,
                                                       bool AToutesSemaines) {
  ANiveaux.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(
           TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine, AToutesSemaines)) {
    ListeNiveauxDuCours(OutilsTables::Champ(*FRelationsCoursRessource, n, &TypeRelationCoursRessource::NumeroCours),
                        niveaux);
    ANiveaux.insert(ANiveaux.end(), niveaux.begin(), niveaux.end());
  }
  Requetes_Niveau::EnEnsemble(ANiveaux);
}

void TRequetesNiveau::ListeMatieresDesCoursDuProfesseurAuNiveau(Cardinal AProfesseur, Cardinal ANiveau,
                                                                std::vector<Cardinal>& AMatieres,
                                                                const TypeDomaine& ADomaine,
                                                                TypeEnsembleStatutsCours AStatuts,
                                                                bool AToutesSemaines) {
  AMatieres.clear();
  if (AProfesseur == 0) return;
  std::vector<Cardinal> niveaux;
  for (Cardinal n : FRelationsCoursRessource->SelectionParGenreRessourceRessource(
           TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine, AToutesSemaines)) {
    ListeNiveauxDuCours(OutilsTables::Champ(*FRelationsCoursRessource, n, &TypeRelationCoursRessource::NumeroCours),
                        niveaux);
    if (std::binary_search(niveaux.begin(), niveaux.end(), ANiveau)) AMatieres.push_back(MatiereDeLaRelation(n));
  }
  Requetes_Niveau::EnEnsemble(AMatieres);
}

void TRequetesNiveau::ListeNiveauxAvecClasses(std::vector<Cardinal>& ANiveaux) {
  ANiveaux.clear();
  for (Cardinal niveau : FNiveaux->ListeOrdonnee())
    if (!FClasses->ListeClassesDeNiveau(niveau).empty()) ANiveaux.push_back(niveau);
}

}  // namespace ql
