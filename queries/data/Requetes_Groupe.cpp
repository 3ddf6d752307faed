#include "queries/data/Requetes_Groupe.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_RelationPersonnelRessource.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

TRequetesGroupe::TRequetesGroupe(TParametresAnnee* AParametresAnnee, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                 TXiNiveau* ANiveaux, TXiPartieDeClasse* APartiesDeClasse,
                                 TXiRelationGroupeComposante* ARelationsGroupeComposante,
                                 TXiRelationPersonnelRessource* ARelationsPersonnelRessource,
                                 TRequetesEleve* ARequetesEleve)
    : FParametresAnnee(AParametresAnnee),
      FClasses(AClasses),
      FGroupes(AGroupes),
      FNiveaux(ANiveaux),
      FPartiesDeClasse(APartiesDeClasse),
      FRelationsGroupeComposante(ARelationsGroupeComposante),
      FRelationsPersonnelRessource(ARelationsPersonnelRessource),
      FRequetesEleve(ARequetesEleve) {}

TDateTime TRequetesGroupe::PremierJourAnnee() const { return FParametresAnnee->PremiereDate(); }
TDateTime TRequetesGroupe::DernierJourAnnee() const { return FParametresAnnee->DerniereDate(); }

void TRequetesGroupe::GetClassesDuGroupeSurLAnnee(Cardinal AGroupe, std::vector<Cardinal>& AClasses) {
  GetClassesDuGroupe(AGroupe, AClasses, PremierJourAnnee(), DernierJourAnnee());
}

void TRequetesGroupe::GetGroupesDeLaClasseSurLAnnee(Cardinal AClasse, std::vector<Cardinal>& AGroupes) {
  GetGroupesDeLaClasse(AClasse, AGroupes, PremierJourAnnee(), DernierJourAnnee());
}

bool TRequetesGroupe::GroupeEstDeLaClasse(Cardinal AGroupe, Cardinal AClasse) {
  if (AGroupe == 0 || AClasse == 0) return false;
  std::vector<Cardinal> groupes;
  GetGroupesDeLaClasseSurLAnnee(AClasse, groupes);
  return std::binary_search(groupes.begin(), groupes.end(), AGroupe);
}

void TRequetesGroupe::GetNiveauxDuGroupe(Cardinal AGroupe, std::vector<Cardinal>& ANiveaux, TDateTime ADebut,
                                         TDateTime AFin) {
  std::vector<Cardinal> classes;
  GetClassesDuGroupe(AGroupe, classes, ADebut, AFin);
  TypeEnsembleCardinal niveaux;
  for (Cardinal classe : classes)
    if (FClasses->ArticleExiste(classe)) niveaux.Ajouter(FClasses->NumeroNiveau(classe));
  ANiveaux = OutilsTables::NumerosDeEnsemble(niveaux);
}

void TRequetesGroupe::GetNiveauxDuGroupeSurLAnnee(Cardinal AGroupe, std::vector<Cardinal>& ANiveaux) {
  GetNiveauxDuGroupe(AGroupe, ANiveaux, PremierJourAnnee(), DernierJourAnnee());
}

Cardinal TRequetesGroupe::GetNiveauDuGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> niveaux;
  GetNiveauxDuGroupe(AGroupe, niveaux, ADebut, AFin);
  return niveaux.size() == 1 ? niveaux[0] : 0;
}

Cardinal TRequetesGroupe::GetNiveauDuGroupeSurLAnnee(Cardinal AGroupe) {
  return GetNiveauDuGroupe(AGroupe, PremierJourAnnee(), DernierJourAnnee());
}

TypeGenreNotation TRequetesGroupe::GetGenreNotationDuGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
  std::vector<Cardinal> classes;
  GetClassesDuGroupe(AGroupe, classes, ADebut, AFin);
  bool aucun = true;
  TypeGenreNotation genre = TypeGenreNotation::Aucun;
  for (Cardinal classe : classes) {
    if (!FClasses->ArticleExiste(classe)) continue;
    const TypeGenreNotation g = FClasses->GenreNotation(classe);
    if (g == TypeGenreNotation::Multiple || (!aucun && g != genre)) return TypeGenreNotation::Multiple;
    genre = g;
    aucun = false;
  }
  return genre;
}

TypeGenreNotation TRequetesGroupe::GetGenreNotationDuGroupeSurLAnnee(Cardinal AGroupe) {
  return GetGenreNotationDuGroupe(AGroupe, PremierJourAnnee(), DernierJourAnnee());
}

bool TRequetesGroupe::PersonnelEstLieAuGroupe(Cardinal APersonnel, Cardinal AGroupe) {
  if (APersonnel == 0 || AGroupe == 0) return false;
  std::vector<Cardinal> classes;
  GetClassesDuGroupeSurLAnnee(AGroupe, classes);
  for (Cardinal classe : classes)
    if (FRelationsPersonnelRessource->ChercherParPersonnelGenreRessourceRessource(APersonnel, TypeGenreRessource::Classe,
                                                                                 classe) != 0)
      return true;
  return false;
}

}  // namespace ql
