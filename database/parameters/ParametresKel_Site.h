// Rules of changes between the establishment's sites ("SIT"): pauses and maximum numbers of
// changes.
#pragma once

#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreActivation : Byte { Aucune, ToutMoment, SurPauses };
QL_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)

class TParametresSite : public TParametresBase {
  QL_CLASS(TParametresSite, TParametresBase)

 public:
  void InitialiserParDefaut() override { Initialiser(0); }
  // For a day of `placesParJour` places: pauses at 1, N div 2 and N - 1 (all at 1 below two
  // places), at most N - 1 changes up to four places, else 3. No order.
  void Initialiser(Cardinal placesParJour);
  // 0: unnamed cardinal; 1 and 2 on "PAU" (1 to 3); 3 on "GRES" (0 teachers, 1 pupils); any
  // other pause or resource is refused (ERangeError "Valeur hors limites").
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  TypeGenreActivation GetGenreActivation() const { return FGenreActivation; }
  // Pauses numbered 1 to 3.
  bool GetActivationPause(Integer pause) const { return FActivation[Indice(pause)]; }
  Cardinal GetPositionPause(Integer pause) const { return FPosition[Indice(pause)]; }
  Cardinal GetMaxChangementsProfs() const { return FMaxProfs; }
  Cardinal GetMaxChangementsEleves() const { return FMaxEleves; }

  void SetGenreActivation(TypeGenreActivation valeur);
  void SetActivationPause(Integer pause, bool valeur);
  void SetActivationPause1(bool v) { SetActivationPause(1, v); }
  void SetActivationPause2(bool v) { SetActivationPause(2, v); }
  void SetActivationPause3(bool v) { SetActivationPause(3, v); }
  void SetPositionPause(Integer pause, Cardinal valeur);
  void SetPositionPause1(Cardinal v) { SetPositionPause(1, v); }
  void SetPositionPause2(Cardinal v) { SetPositionPause(2, v); }
  void SetPositionPause3(Cardinal v) { SetPositionPause(3, v); }
  void SetMaxChangementsProfs(Cardinal valeur);
  void SetMaxChangementsEleves(Cardinal valeur);

 private:
  // Pause 1 to 3 to 0 to 2; anything else raises ERangeError.
  static std::size_t Indice(Integer pause);

  TypeGenreActivation FGenreActivation = TypeGenreActivation::Aucune;
  bool FActivation[3] = {};
  Cardinal FPosition[3] = {};
  Cardinal FMaxProfs = 0;
  Cardinal FMaxEleves = 0;
};

}  // namespace ql
