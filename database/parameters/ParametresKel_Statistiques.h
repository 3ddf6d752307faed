// Two counting options of the timetable statistics ("STAT").
#pragma once

#include "foundation/values/ParametresBase.h"

namespace ql {

class TParametresStatistiques : public TParametresBase {
  QL_CLASS(TParametresStatistiques, TParametresBase)

 public:
  // The distribution country's defaults.
  void InitialiserParDefaut() override;
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  bool GetCompterTrousAutourDPProf() const { return FProf; }
  bool GetCompterTrousAutourDPClasse() const { return FClasse; }
  void SetCompterTrousAutourDPProf(bool valeur);    // 0
  void SetCompterTrousAutourDPClasse(bool valeur);  // 1

 private:
  bool FProf = false;
  bool FClasse = false;
};

}  // namespace ql
