// The assignment service: assignments, their bindings to services and periods (through the
// binding service), their statistics and their share of the teacher - meta-subject - level totals.
#pragma once

#include "database/services/ServiceKel_Devoir.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TServiceDevoir : public TServiceKelvra, public IServiceDevoir {
  QL_CLASS(TServiceDevoir, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void CreerSurModele(TypeDevoir& ADevoir, Cardinal& ANumeroCree) override;
  void CreerSimple(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                   bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20,
                   TDateTime ADatePublication, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroService, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille, bool AFacultatif,
             bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20, TDateTime ADatePublication,
             Cardinal ANombreServices, TOpenArray<Cardinal> ATableauServices,
             TOpenArray<Cardinal> ATableauPeriodesNotation1, TOpenArray<Cardinal> ATableauPeriodesNotation2,
             Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroDevoir, TypeDevoir& ADevoir) override;
  void ModifierService(Cardinal ANumeroDevoir, Cardinal ANumeroService) override;
  void ModifierDate(Cardinal ANumeroDevoir, TDateTime ADate) override;
  void ModifierDatePublication(Cardinal ANumeroDevoir, TDateTime ADatePublication) override;
  void ModifierCoefficient(Cardinal ANumeroDevoir, Word ACoefficient) override;
  void ModifierCommentaire(Cardinal ANumeroDevoir, const String& ACommentaire) override;
  void ModifierBareme(Cardinal ANumeroDevoir, Word ABareme) override;
  void ModifierRamenerSur20(Cardinal ANumeroDevoir, bool ARamenerSur20) override;
  void ModifierModificationClient(Cardinal ANumeroDevoir, bool AModificationClient) override;
  void ModifierFaculatif(Cardinal ANumeroDevoir, bool AFacultatif, bool AEstBonus) override;
  IPtr<IResultat> ModifierFacultatifTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AFacultatif, bool AEstBonus,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierVerrouillage(Cardinal ANumeroDevoir, bool AVerrouiller) override;
  IPtr<IResultat> ModifierVerrouillageTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AVerrouiller,
                                              TypeOptionOperationTableau AOption) override;
  void ModifierPeriode(Cardinal ANumeroDevoir, bool AEstPeriodeNotationPrincipale,
                       Cardinal ANumeroPeriodeNotation) override;
  IPtr<IResultat> ModifierPeriodeTableau(TOpenArray<Cardinal> ATableauDevoirs, bool AEstPeriodeNotationPrincipale,
                                         Cardinal ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) override;
  void ModifierParametrage(Cardinal ANumeroDevoir, TDateTime ADateDevoir, Word ACoefficient, bool AVerrouille,
                           bool AFacultatif, bool ABonus, const String& ACommentaire, Word ABareme, bool ARamenerSur20,
                           TDateTime ADatePublication, TOpenArray<Cardinal> ATableauServices,
                           TOpenArray<Cardinal> ATableauPeriodesNotation1,
                           TOpenArray<Cardinal> ATableauPeriodesNotation2) override;
  void CalculerMoyenneEtEcartType(Cardinal ANumeroDevoir) override;
  void Supprimer(Cardinal ANumeroDevoir) override;
  IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauDevoirs, TypeOptionOperationTableau AOption) override;

 protected:
  void EnregistrerProxies() override;

 private:
  TXiDevoir* Devoirs() const;
  // The assignment's teacher - meta-subject - level relation, created when it is missing and
  // the assignment's first service exists; 0 when there is none after that.
  Cardinal TrouverOuCreerRelation(Cardinal ANumeroDevoir);
  // The assignment may be changed: not locked, and no period of its bindings closed for grading.
  bool EstModifiable(Cardinal ANumeroDevoir);
};

}  // namespace ql
