// A pupil's options: the subjects chosen, each at a numbered position (1 to 12), for the current
// or the previous year.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include <vector>

#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "tables/tables/TableKel_RelationMatiereEleve.h"

namespace ql {

class TListeProxiesServicesInvocables;

// No operation opens a transaction of its own but the shifting insertion.
struct IServiceRelationMatiereEleve : virtual IInterface {
  QL_INTERFACE(IServiceRelationMatiereEleve, "{2BA2D272-BBFD-4F38-BFCC-BC847DAD0476}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  virtual void CreerSurModele(const TypeRelationMatiereEleve& ARelationMatiereEleve, Cardinal& ANumeroCree) = 0;
  virtual void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
                     TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) = 0;
  virtual void ModifierMatiere(Cardinal ANumeroRelationMatiereEleve, Cardinal ANumeroMatiere,
                               TypeModaliteDElection AModaliteDElection) = 0;
  // The four array forms count no success.
  virtual IPtr<IResultat> ModifierMatiereTableau(TTableau ATableauRelationsMatiereEleve, Cardinal ANumeroMatiere,
                                                 TypeModaliteDElection AModaliteDElection, TOption AOption) = 0;
  virtual void ModifierOrdre(Cardinal ANumeroRelationMatiereEleve, Cardinal AOrdre) = 0;
  virtual IPtr<IResultat> ModifierOrdreTableau(TTableau ATableauRelationsMatiereEleve, Cardinal AOrdre,
                                               TOption AOption) = 0;
  virtual void ModifierGenreAnnee(Cardinal ANumeroRelationMatiereEleve, TypeGenreAnnee AGenreAnnee) = 0;
  virtual IPtr<IResultat> ModifierGenreAnneeTableau(TTableau ATableauRelationsMatiereEleve, TypeGenreAnnee AGenreAnnee,
                                                    TOption AOption) = 0;
  // ARelationsCrees receives the relations made, whatever happens.
  virtual IPtr<IResultat> CreerDepuisTableauEleves(Cardinal ANumeroMatiere, TTableau ATableauEleves, Cardinal AOrdre,
                                                   TypeGenreAnnee AGenreAnnee,
                                                   TypeModaliteDElection AModaliteDElection,
                                                   std::vector<Cardinal>& ARelationsCrees, TOption AOption) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationMatiereEleve) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TTableau ATableauRelationsMatiereEleve, TOption AOption) = 0;
  virtual void AjouterMatiereALEleveVD(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                       TypeGenreAnnee AGenreAnnee, bool AReInitOptions,
                                       TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) = 0;
  virtual void AjouterMatiereALEleveTYM(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                        TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                        Cardinal& ANumeroCree) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationMatiereEleve)

IPtr<IServiceRelationMatiereEleve> GetServiceRelationMatiereEleve(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
