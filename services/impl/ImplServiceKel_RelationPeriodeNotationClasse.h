// The period - class relations.
#pragma once

#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceRelationPeriodeNotationClasse : public TServiceKelvra, public IServiceRelationPeriodeNotationClasse {
  QL_CLASS(TServiceRelationPeriodeNotationClasse, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) override;
  void ModifierCoefficient(Cardinal ANumero, Word ACoefficient) override;
  void ModifierArrondi(Cardinal ANumero, TypeArrondi AArrondi) override;
  void ModifierNoteCloture(Cardinal ANumero, bool ACloturer) override;
  IPtr<IResultat> ModifierNoteClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) override;
  void ModifierApprCloture(Cardinal ANumero, bool ACloturer) override;
  IPtr<IResultat> ModifierApprClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) override;
  void ModifierB2ICloture(Cardinal ANumero, bool ACloturer) override;
  IPtr<IResultat> ModifierB2IClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) override;
  void ModifierBulletin(Cardinal ANumero, Cardinal ANumeroBulletin) override;
  IPtr<IResultat> ModifierBulletinDuTableau(TTableau ATableauRelations, Cardinal ANumeroBulletin,
                                            TOption AOption) override;
  void ModifierDateClotureVS(Cardinal ANumero, TDateTime ADateClotureVS) override;
  IPtr<IResultat> ModifierDateClotureVSDuTableau(TTableau ATableauRelations, TDateTime ADateClotureVS,
                                                 TOption AOption) override;
  IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(TTableau ATableauRelations, TOption AOption) override;
  void ModifierDateBulletin(Cardinal ANumero, TDateTime ADatePublicationBulletin) override;
  void ModifierTableauDatePublicationBulletin(TTableau ATableauRelations, TDateTime ADatePublicationBulletin,
                                              TOption AOption) override;
  void ModifierPublierBulletin(Cardinal ANumero, bool ABulletinPublie) override;
  void ModifierTableauPublierBulletin(TTableau ATableauRelations, bool ABulletinPublie, TOption AOption) override;
  void ModifierDateReleve(Cardinal ANumero, TDateTime ADatePublicationReleve) override;
  void ModifierTableauDatePublicationReleve(TTableau ATableauRelations, TDateTime ADatePublicationReleve,
                                            TOption AOption) override;
  void ModifierPublierReleve(Cardinal ANumero, bool ARelevePublie) override;
  void ModifierTableauPublierReleve(TTableau ATableauRelations, bool ARelevePublie, TOption AOption) override;
  void ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil, Cardinal ANumeroPeriodeNotation,
                                 bool ADateClotureVS) override;
  void Supprimer(Cardinal ANumero) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiRelationPeriodeNotationClasse* Relations() const;
  template <typename F>
  IPtr<IResultat> Tableau(TTableau ATableauRelations, TOption AOption, F&& AOperation);
};

}  // namespace ql
