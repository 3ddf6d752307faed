#include "queries/data/Requetes_CoursDeRessource.h"

#include <algorithm>
#include <array>

#include "foundation/core/EnsembleCardinal.h"
#include "queries/data/Requetes_Ressource.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

namespace Requetes_CoursDeRessource {
namespace {
bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B) { return !(A - (A - B)).EstVide(); }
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

}  // namespace ql
