// The period - class relations: per class and grading period, the report-card template, the
// period's weight and rounding, the closings, the publication dates and flags and the council
// date as entered.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRelationPeriodeNotationClasse : virtual IInterface {
  QL_INTERFACE(IServiceRelationPeriodeNotationClasse, "{3AED1794-3E69-45DF-ACF8-5A4BFCA2D2FC}")
  using TTableau = TOpenArray<Cardinal>;
  using TOption = TypeOptionOperationTableau;

  virtual void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                              Cardinal& ANumeroCree) = 0;
  // The relation of the period (0 allowed) and the class, its dates taken from the period.
  virtual void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse, Cardinal& ANumeroCree) = 0;
  virtual void ModifierCoefficient(Cardinal ANumeroRelationPeriodeNotationClasse, Word ACoefficient) = 0;
  virtual void ModifierArrondi(Cardinal ANumeroRelationPeriodeNotationClasse, TypeArrondi AArrondi) = 0;
  virtual void ModifierNoteCloture(Cardinal ANumeroRelationPeriodeNotationClasse, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierNoteClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  virtual void ModifierApprCloture(Cardinal ANumeroRelationPeriodeNotationClasse, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierApprClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  virtual void ModifierB2ICloture(Cardinal ANumeroRelationPeriodeNotationClasse, bool ACloturer) = 0;
  virtual IPtr<IResultat> ModifierB2IClotureDuTableau(TTableau ATableauRelations, bool ACloturer, TOption AOption) = 0;
  // Nothing changes (and nothing is raised) while grades or appreciations are closed.
  virtual void ModifierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, Cardinal ANumeroBulletin) = 0;
  virtual IPtr<IResultat> ModifierBulletinDuTableau(TTableau ATableauRelations, Cardinal ANumeroBulletin,
                                                    TOption AOption) = 0;
  virtual void ModifierDateClotureVS(Cardinal ANumeroRelationPeriodeNotationClasse, TDateTime ADateClotureVS) = 0;
  virtual IPtr<IResultat> ModifierDateClotureVSDuTableau(TTableau ATableauRelations, TDateTime ADateClotureVS,
                                                         TOption AOption) = 0;
  virtual IPtr<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(TTableau ATableauRelations,
                                                                         TOption AOption) = 0;
  virtual void ModifierDateBulletin(Cardinal ANumeroRelationPeriodeNotationClasse,
                                    TDateTime ADatePublicationBulletin) = 0;
  // The four plain loops stop at the first error and ignore the option.
  virtual void ModifierTableauDatePublicationBulletin(TTableau ATableauRelations, TDateTime ADatePublicationBulletin,
                                                      TOption AOption) = 0;
  virtual void ModifierPublierBulletin(Cardinal ANumeroRelationPeriodeNotationClasse, bool ABulletinPublie) = 0;
  virtual void ModifierTableauPublierBulletin(TTableau ATableauRelations, bool ABulletinPublie, TOption AOption) = 0;
  virtual void ModifierDateReleve(Cardinal ANumeroRelationPeriodeNotationClasse, TDateTime ADatePublicationReleve) = 0;
  virtual void ModifierTableauDatePublicationReleve(TTableau ATableauRelations, TDateTime ADatePublicationReleve,
                                                    TOption AOption) = 0;
  virtual void ModifierPublierReleve(Cardinal ANumeroRelationPeriodeNotationClasse, bool ARelevePublie) = 0;
  virtual void ModifierTableauPublierReleve(TTableau ATableauRelations, bool ARelevePublie, TOption AOption) = 0;
  // Transactional.
  virtual void ModifierDateConseilClasse(Cardinal ANumeroClasse, TDateTime ADateConseil,
                                         Cardinal ANumeroPeriodeNotation, bool ADateClotureVS) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationPeriodeNotationClasse) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationClasse)

IPtr<IServiceRelationPeriodeNotationClasse> GetServiceRelationPeriodeNotationClasse(
    const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
