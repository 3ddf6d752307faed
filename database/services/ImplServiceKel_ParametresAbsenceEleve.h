// The pupils' absence parameter service.
#pragma once

#include "database/services/ServiceKel_ParametresAbsence.h"
#include "database/services/ServiceKelvra.h"

namespace ql {

class TXiClientServeur_;

class TServiceParametresAbsenceEleve : public TServiceKelvra, public IServiceParametresAbsence {
  QL_CLASS(TServiceParametresAbsenceEleve, TServiceKelvra)

 public:
  using TServiceKelvra::TServiceKelvra;

  void ModifierDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) override;
  void ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
  void ModifierLettreTypeAbsenceDeMotifInconnu(Cardinal ANumeroLettreType) override;
  void ModifierLettreTypeRetardDeMotifInconnu(Cardinal ANumeroLettreType) override;
  void ModifierSMSTypeAbsenceDeMotifInconnu(Cardinal ANumeroSMSType) override;
  void ModifierSMSTypeRetardDeMotifInconnu(Cardinal ANumeroSMSType) override;
  void ModifierPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) override;
  void ModifierSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
  void ModifierDureeRetardDefaut(Cardinal ADureeRetardDefaut) override;
  void ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) override;
  void ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) override;
  void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool AValeur) override;

 protected:
  // One automatic proxy, mask 10.
  void EnregistrerProxies() override;

 private:
  // The tables of form letters and SMS models (nil when the base has none).
  TXiClientServeur_* TableLettresTypes() const;
  TXiClientServeur_* TableSMSTypes() const;
  // The identifier of an existing record; 0 for 0; EExceptionArticleInexistant otherwise.
  static Cardinal IdentDe(TXiClientServeur_* ATable, Cardinal ANumero);
};

}  // namespace ql
