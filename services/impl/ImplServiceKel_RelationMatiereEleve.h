// Pupils' options.
#pragma once

#include "database/services/ResultatsServices.h"
#include "database/services/ServiceKel_RelationMatiereEleve.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

// The result of giving a subject to a list of pupils: its elements name pupils.
class TResultatBaseCreationTableauPartielleAPartirEleve : public TResultatOperationTableau {
  QL_OBJET_SERIALISABLE(TResultatBaseCreationTableauPartielleAPartirEleve, TResultatOperationTableau)

 public:
  using TResultatOperationTableau::TResultatOperationTableau;
  String GetMessage() override;
};

class TServiceRelationMatiereEleve : public TServiceKelvra, public IServiceRelationMatiereEleve {
  QL_CLASS(TServiceRelationMatiereEleve, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(const TypeRelationMatiereEleve& ARelationMatiereEleve, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre, TypeGenreAnnee AGenreAnnee,
             TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) override;
  void ModifierMatiere(Cardinal ANumero, Cardinal ANumeroMatiere, TypeModaliteDElection AModaliteDElection) override;
  IPtr<IResultat> ModifierMatiereTableau(TTableau ATableau, Cardinal ANumeroMatiere,
                                         TypeModaliteDElection AModaliteDElection, TOption AOption) override;
  void ModifierOrdre(Cardinal ANumero, Cardinal AOrdre) override;
  IPtr<IResultat> ModifierOrdreTableau(TTableau ATableau, Cardinal AOrdre, TOption AOption) override;
  void ModifierGenreAnnee(Cardinal ANumero, TypeGenreAnnee AGenreAnnee) override;
  IPtr<IResultat> ModifierGenreAnneeTableau(TTableau ATableau, TypeGenreAnnee AGenreAnnee, TOption AOption) override;
  IPtr<IResultat> CreerDepuisTableauEleves(Cardinal ANumeroMatiere, TTableau ATableauEleves, Cardinal AOrdre,
                                           TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                           std::vector<Cardinal>& ARelationsCrees, TOption AOption) override;
  void Supprimer(Cardinal ANumero) override;
  IPtr<IResultat> SupprimerTableau(TTableau ATableau, TOption AOption) override;
  void AjouterMatiereALEleveVD(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                               TypeGenreAnnee AGenreAnnee, bool AReInitOptions,
                               TypeModaliteDElection AModaliteDElection, Cardinal& ANumeroCree) override;
  void AjouterMatiereALEleveTYM(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                Cardinal& ANumeroCree) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationMatiereEleve* Relations() const;
};

namespace ImplServiceKel_RelationMatiereEleve {
inline constexpr StringView RS_ErreurCreationPartielleAPartirEleve = u"Erreur à l'affectation des options des élèves";
// The highest option position.
inline constexpr Cardinal OrdreMaximum = 12;
// Start-up: the pupils' result can be rebuilt from its serialised form.
void Initialiser();
void Finaliser();
}  // namespace ImplServiceKel_RelationMatiereEleve

}  // namespace ql
