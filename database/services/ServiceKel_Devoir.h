// The assignment service: the only writer of assignments. It keeps each assignment's average and
// deviations, and their share of the teacher - meta-subject - level totals, in step with its
// grades.
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_Devoir.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceDevoir : virtual IInterface {
  QL_INTERFACE(IServiceDevoir, "{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}")
  virtual void CreerSurModele(TypeDevoir& ADevoir, Cardinal& ANumeroCree) = 0;
  virtual void CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme,
                           bool ARamenerSur20, TDateTime ADatePublication, Cardinal& ANumeroCree) = 0;
  // Transactional; ANombreServices may not exceed any of the three arrays (ERangeError).
  virtual void Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                     bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20,
                     TDateTime ADatePublication, Cardinal ANombreServices, TOpenArray<Cardinal> ATableauServices,
                     TOpenArray<Cardinal> ATableauPeriodesNotation1, TOpenArray<Cardinal> ATableauPeriodesNotation2,
                     Cardinal& ANumeroCree) = 0;
  virtual void Modifier(Cardinal ANumeroDevoir, TypeDevoir& ADevoir) = 0;
  virtual void ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) = 0;
  virtual void ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) = 0;
  virtual void ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) = 0;
  virtual void ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) = 0;
  virtual void ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) = 0;
  virtual void ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) = 0;
  virtual void ModifierRamenerSur20(Cardinal ANumeroDevoir, bool ARamenerSur20) = 0;
  virtual void ModifierModificationClient(Cardinal ANumeroDevoir, bool AModificationClient) = 0;
  virtual void ModifierFaculatif(Cardinal ANumeroDevoir, bool AFacultatif, bool AEstBonus) = 0;
  virtual IPtr<IResultat> ModifierFacultatifTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AFacultatif,
                                                    bool AEstBonus, TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierVerrouillage(Cardinal ANumeroDevoir, bool AVerrouiller) = 0;
  virtual IPtr<IResultat> ModifierVerrouillageTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AVerrouiller,
                                                      TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierPeriode(Cardinal ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                               Cardinal ANumeroPeriodeNotation) = 0;
  virtual IPtr<IResultat> ModifierPeriodeTableau(TOpenArray<Cardinal> ATableauDevoirs,
                                                 bool AEstPeriodeNotationPrincipale, Cardinal ANumeroPeriodeNotation,
                                                 TypeOptionOperationTableau AOption) = 0;
  virtual void ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                                   bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme,
                                   bool ARamenerSur20, TDateTime ADatePublication,
                                   TOpenArray<Cardinal> ATableauServices,
                                   TOpenArray<Cardinal> ATableauPeriodesNotation1,
                                   TOpenArray<Cardinal> ATableauPeriodesNotation2) = 0;
  // Transactional: the average, the deviations and the totals of the assignment's relation.
  virtual void CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) = 0;
  virtual void Supprimer(Cardinal ANumeroDevoir) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauDevoirs,
                                           TypeOptionOperationTableau AOption) = 0;
};
QL_DECLARER_INTERFACE_INVOCABLE(IServiceDevoir)

IPtr<IServiceDevoir> GetServiceDevoir(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
