// Rules of pupils' absences and lateness ("ABS").
#pragma once

#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresAbsenceEleve : public TParametresBase {
  QL_CLASS(TParametresAbsenceEleve, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  bool GetDemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  bool GetReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  Cardinal GetLettreTypeAbsenceDeMotifInconnu() const { return FLettreTypeAbsence; }
  Cardinal GetLettreTypeRetardDeMotifInconnu() const { return FLettreTypeRetard; }
  Cardinal GetSMSTypeAbsenceDeMotifInconnu() const { return FSMSTypeAbsence; }
  Cardinal GetSMSTypeRetardDeMotifInconnu() const { return FSMSTypeRetard; }
  bool GetPriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  bool GetSaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  Cardinal GetDureeRetardDefaut() const { return FDureeRetardDefaut; }
  bool GetAutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimer; }
  bool GetSaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStage; }
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const { return FPriseEnCompteStage; }
  // True unless the developer option that removes pupils in internship from the count is on;
  // then the stored value. The absence computations read this, not the stored value.
  bool PriseEnCompteAbsSaisieDElevesEnStageEffective() const;

  void SetDemiJourneeBruteBulletin(bool valeur);                    // 0
  void SetReglementAbsenceAuto(bool valeur);                        // 1
  // 2: "LTA", "LTR", "STA", "STR", each only when it changes.
  void SetModeleMotifInconnu(Cardinal lettreAbsence, Cardinal lettreRetard, Cardinal smsAbsence,
                             Cardinal smsRetard);
  void SetPriseEnCompteCoursCalculDansDJ(bool valeur);              // 3
  void SetSaisieAbsOuverteAutorisee(bool valeur);                   // 4
  void SetDureeRetardDefaut(Cardinal valeur);                       // 5
  void SetAutorisationProfASupprimerAbsenceVS(bool valeur);         // 6
  void SetSaisieAbsDElevesEnStageAutorise(bool valeur);             // 7
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool valeur);  // 8

 private:
  bool FDemiJourneeBruteBulletin = false;
  bool FReglementAbsenceAuto = false;
  Cardinal FLettreTypeAbsence = 0;
  Cardinal FLettreTypeRetard = 0;
  Cardinal FSMSTypeAbsence = 0;
  Cardinal FSMSTypeRetard = 0;
  bool FPriseEnCompteCoursCalculDansDJ = false;
  bool FSaisieAbsOuverteAutorisee = false;
  Cardinal FDureeRetardDefaut = 0;
  bool FAutorisationProfASupprimer = false;
  bool FSaisieAbsDElevesEnStage = false;
  bool FPriseEnCompteStage = false;
};

}  // namespace ql
