// The write service of the class-period relations (the service itself comes with its own
// subsystem). Every array operation ends with its option.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"
#include "tables/types/Type_Arrondi.h"

namespace ql {

struct TypeRelationPeriodeNotationClasse;

struct IServiceRelationPeriodeNotationClasse : virtual IInterface {
  QL_INTERFACE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  virtual void CreerSurModele(const TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                              Cardinal& ANumeroCree) = 0;
  // The relation of the period and the class.
  virtual void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) = 0;
  virtual void ModifierCoefficient(Cardinal ANumeroRelation, Word ACoefficient) = 0;
  virtual void ModifierArrondi(Cardinal ANumeroRelation, TypeArrondi AArrondi) = 0;
  virtual void ModifierNoteCloture(Cardinal ANumeroRelation, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierNoteClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  virtual void ModifierApprCloture(Cardinal ANumeroRelation, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierApprClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  virtual void ModifierB2ICloture(Cardinal ANumeroRelation, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierB2IClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  // Leaves a relation whose marks or appreciations are closed unchanged.
  virtual void ModifierBulletin(Cardinal ANumeroRelation, Cardinal ANumeroBulletin) = 0;
  virtual IPtr<IResultat> ModifierBulletinDuTableau(TTableau ATableauRelations, Cardinal ANumeroBulletin,
                                                    TOption AOption) = 0;
  virtual void ModifierDateClotureVS(Cardinal ANumeroRelation, TDateTime ADateClotureVS) = 0;
  virtual IPtr<IResultat> ModifierDateClotureVSDuTableau(TTableau ATableauRelations, TDateTime ADateClotureVS,
                                                         TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(TTableau ATableauRelations,
                                                                         TOption AOption) = 0;
  virtual void ModifierDateBulletin(Cardinal ANumeroRelation, TDateTime ADatePublicationBulletin) = 0;
  virtual void ModifierTableauDatePublicationBulletin(TTableau ATableauRelations, TDateTime ADatePublicationBulletin,
                                                      TOption AOption) = 0;
  virtual void ModifierPublierBulletin(Cardinal ANumeroRelation, bool ABulletinPublie) = 0;
  virtual void ModifierTableauPublierBulletin(TTableau ATableauRelations, bool ABulletinPublie, TOption AOption) = 0;
  virtual void ModifierDateReleve(Cardinal ANumeroRelation, TDateTime ADatePublicationReleve) = 0;
  virtual void ModifierTableauDatePublicationReleve(TTableau ATableauRelations, TDateTime ADatePublicationReleve,
                                                    TOption AOption) = 0;
  virtual void ModifierPublierReleve(Cardinal ANumeroRelation, bool ARelevePublie) = 0;
  virtual void ModifierTableauPublierReleve(TTableau ATableauRelations, bool ARelevePublie, TOption AOption) = 0;
  virtual void ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil, Cardinal ANumeroPeriodeNotation,
                                         bool ADateClotureVS) = 0;
  virtual void Supprimer(Cardinal ANumeroRelation) = 0;
};

}  // namespace ql
