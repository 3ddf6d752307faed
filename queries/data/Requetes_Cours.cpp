#include "queries/data/Requetes_Cours.h"

#include "foundation/core/EnsembleCardinal.h"
#include "queries/data/Requetes_Domaines.h"
#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_Cours.h"
#include "tables/tables/TableKel_RelationCoursRessource.h"

namespace ql {

TRequetesCours::TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                               TXiPartieDeClasse* APartiesDeClasse, TXiSalle* ASalles,
                               TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance,
                               TXiCalendrier* ACalendriers, TXiRelationCoursRessource* ARelationsCoursRessource,
                               TXiCours* ACours, TXiMatiere* AMatieres, TParametresGrille* AParametresGrille,
                               TParametresAnnee* AParametresAnnee, TRequetesAlternance* ARequetesAlternance,
                               TRequetesDomaines* ARequetesDomaines, TRequetesPlaces* ARequetesPlaces)
    : FAlternances(AAlternances),
      FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FPartiesDeClasse(APartiesDeClasse),
      FSalles(ASalles),
      FRelationsAlternance(ARelationsAlternance),
      FCalendriers(ACalendriers),
      FRelationsCoursRessource(ARelationsCoursRessource),
      FCours(ACours),
      FMatieres(AMatieres),
      FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FRequetesAlternance(ARequetesAlternance),
      FRequetesDomaines(ARequetesDomaines),
      FRequetesPlaces(ARequetesPlaces) {}

TypeDuree TRequetesCours::GetDureeDuCours(const TypeCours& ACours) const {
  return FParametresGrille->DureeDePlaces(Double(ACours.Duree));
}

TypeDuree TRequetesCours::GetDureeDuCoursParNumero(Cardinal ACours) const {
  TypeCours cours;
  if (ACours == 0 || !FCours->Lire(ACours, cours)) return TypeDuree();
  return GetDureeDuCours(cours);
}

Integer TRequetesCours::NombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  const TypeDomaine semaines = ACours.DomainePotentiel - (ACours.DomainePotentiel - ADomaine);
  const Integer n = FRequetesDomaines->NombreSemainesOuvertes(semaines);
  return ACours.Periode == TypeGenrePeriode::SemaineAB ? n : (n + 1) / 2;
}

Integer TRequetesCours::NombreSemainesEffectivesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  if (ACours.Etat != TypeEtatCours::Impose && ACours.Etat != TypeEtatCours::Pose)
    return NombreSemainesDuCours(ACours, ADomaine);
  return FRequetesDomaines->NombreSemainesOuvertes(ACours.DomaineCours - (ACours.DomaineCours - ADomaine));
}

bool TRequetesCours::CoursDebordeDuDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine) const {
  if (ACours.StatutCours != TypeStatutCours::EnseignementNormal) return false;
  const TypeDomaine dehors = ACours.DomainePotentiel - ADomaine;
  if ((ACours.DomainePotentiel - dehors).EstVide()) return false;
  return FRequetesDomaines->NombreSemainesOuvertes(dehors) > 0;
}

bool TRequetesCours::EstCoursDeClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AGroupe) const {
  return FRelationsCoursRessource->PremiereClasseDuCours(ACours) == AClasse &&
         FRelationsCoursRessource->PremierGroupeDuCours(ACours) == AGroupe;
}

bool TRequetesCours::EstCoursDeMatiereClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AMatiere,
                                                     Cardinal AGroupe) const {
  TypeCours cours;
  return ACours != 0 && FCours->Lire(ACours, cours) && cours.NumeroMatiere == AMatiere &&
         EstCoursDeClasseEtGroupe(ACours, AClasse, AGroupe);
}

bool TRequetesCours::CoursPereAvecRessourcesPropres(Cardinal ACours) const {
  TypeCours cours;
  if (ACours == 0 || !FCours->Lire(ACours, cours) || cours.Parente != TypeParenteCours::CoursPere) return false;
  const std::vector<Cardinal> fils = FCours->ListeParStatutCoursParenteCoursPere(ACours);
  for (TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                   TypeGenreRessource::PartieDivision, TypeGenreRessource::Salle}) {
    TypeEnsembleCardinal propres = FRelationsCoursRessource->RessourcesDuCours(ACours, genre);
    for (Cardinal f : fils)
      if (f != ACours) propres.Soustraire(FRelationsCoursRessource->RessourcesDuCours(f, genre));
    if (propres.Count() > 0) return true;
  }
  return false;
}

}  // namespace ql
