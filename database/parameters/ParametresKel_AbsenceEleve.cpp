#include "database/parameters/ParametresKel_AbsenceEleve.h"

#include "database/parameters/OptionsKelvra.h"
#include "database/parameters/OutilsParametres.h"
#include "foundation/values/DictionnaireParametres.h"

namespace ql {

using OutilsParametres::ModifierUn;

void TParametresAbsenceEleve::InitialiserParDefaut() {
  FDemiJourneeBruteBulletin = OptionsKelvra::DefautsInstallation().GestionFilieresEtDemiJourneeBrute;
  FReglementAbsenceAuto = false;
  FLettreTypeAbsence = FLettreTypeRetard = FSMSTypeAbsence = FSMSTypeRetard = 0;
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimer = false;
  FSaisieAbsDElevesEnStage = false;
  FPriseEnCompteStage = false;
}

bool TParametresAbsenceEleve::PriseEnCompteAbsSaisieDElevesEnStageEffective() const {
  if (!OptionsKelvra::Options().EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences) return true;
  return FPriseEnCompteStage;
}

void TParametresAbsenceEleve::SetDemiJourneeBruteBulletin(bool v) {
  ModifierUn(*this, FDemiJourneeBruteBulletin, v, 0);
}
void TParametresAbsenceEleve::SetReglementAbsenceAuto(bool v) {
  ModifierUn(*this, FReglementAbsenceAuto, v, 1);
}
void TParametresAbsenceEleve::SetModeleMotifInconnu(Cardinal lettreAbsence, Cardinal lettreRetard,
                                                   Cardinal smsAbsence, Cardinal smsRetard) {
  OutilsParametres::TValeursOrdre valeurs;
  valeurs.SiDifferent(FLettreTypeAbsence, lettreAbsence, u"LTA");
  valeurs.SiDifferent(FLettreTypeRetard, lettreRetard, u"LTR");
  valeurs.SiDifferent(FSMSTypeAbsence, smsAbsence, u"STA");
  valeurs.SiDifferent(FSMSTypeRetard, smsRetard, u"STR");
  OutilsParametres::Modifier(*this, 2, valeurs, [&] {
    FLettreTypeAbsence = lettreAbsence;
    FLettreTypeRetard = lettreRetard;
    FSMSTypeAbsence = smsAbsence;
    FSMSTypeRetard = smsRetard;
  });
}
void TParametresAbsenceEleve::SetPriseEnCompteCoursCalculDansDJ(bool v) {
  ModifierUn(*this, FPriseEnCompteCoursCalculDansDJ, v, 3);
}
void TParametresAbsenceEleve::SetSaisieAbsOuverteAutorisee(bool v) {
  ModifierUn(*this, FSaisieAbsOuverteAutorisee, v, 4);
}
void TParametresAbsenceEleve::SetDureeRetardDefaut(Cardinal v) {
  ModifierUn(*this, FDureeRetardDefaut, v, 5);
}
void TParametresAbsenceEleve::SetAutorisationProfASupprimerAbsenceVS(bool v) {
  ModifierUn(*this, FAutorisationProfASupprimer, v, 6);
}
void TParametresAbsenceEleve::SetSaisieAbsDElevesEnStageAutorise(bool v) {
  ModifierUn(*this, FSaisieAbsDElevesEnStage, v, 7);
}
void TParametresAbsenceEleve::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool v) {
  ModifierUn(*this, FPriseEnCompteStage, v, 8);
}

void TParametresAbsenceEleve::AppliquerParametre(Integer identifiant,
                                                 const TDictionnaireParametres& p) {
  switch (identifiant) {
    case 0: SetDemiJourneeBruteBulletin(p.GetBoolean(u"")); break;
    case 1: SetReglementAbsenceAuto(p.GetBoolean(u"")); break;
    case 2: {
      Cardinal la = FLettreTypeAbsence, lr = FLettreTypeRetard, sa = FSMSTypeAbsence,
               sr = FSMSTypeRetard;
      p.TryGetCardinal(u"LTA", la);
      p.TryGetCardinal(u"LTR", lr);
      p.TryGetCardinal(u"STA", sa);
      p.TryGetCardinal(u"STR", sr);
      SetModeleMotifInconnu(la, lr, sa, sr);
      break;
    }
    case 3: SetPriseEnCompteCoursCalculDansDJ(p.GetBoolean(u"")); break;
    case 4: SetSaisieAbsOuverteAutorisee(p.GetBoolean(u"")); break;
    case 5: SetDureeRetardDefaut(p.GetCardinal(u"")); break;
    case 6: SetAutorisationProfASupprimerAbsenceVS(p.GetBoolean(u"")); break;
    case 7: SetSaisieAbsDElevesEnStageAutorise(p.GetBoolean(u"")); break;
    case 8: SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(p.GetBoolean(u"")); break;
    default: break;
  }
}

}  // namespace ql
