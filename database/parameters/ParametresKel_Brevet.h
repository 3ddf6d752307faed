// National diploma settings ("BRE").
#pragma once

#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"
#include "tables/types/Type_Arrondi.h"

namespace ql {

enum class TypeGenreAffectationAuto : Byte { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
QL_ENUM(TypeGenreAffectationAuto, Aff_Auto_MaitriseA2, Aff_Auto_Avis)

class TParametresBrevet : public TParametresBase {
  QL_CLASS(TParametresBrevet, TParametresBase)

 public:
  void InitialiserParDefaut() override;
  // 0: the unnamed cardinal; 1: "GSAM" kind and "SAM" threshold; 2: the unnamed Boolean. A kind
  // or rounding mode out of range is refused (ERangeError "Valeur hors limites").
  void AppliquerParametre(Integer identifiant, const TDictionnaireParametres& parametres) override;

  TypeArrondi GetArrondiGeneral() const { return FArrondiGeneral; }
  // A grade-format value: whole part in bits 8 to 14, hundredths in bits 0 to 7.
  Cardinal GetSeuilAffectationMaitrise(TypeGenreAffectationAuto genre) const {
    return FSeuils[genre];
  }
  bool GetMasquerMatiereHistoireDesArts() const { return FMasquerHistoireDesArts; }

  void SetArrondiGeneral(TypeArrondi valeur);
  void SetSeuilAffectationMaitrise(TypeGenreAffectationAuto genre, Cardinal seuil);
  void SetMasquerMatiereHistoireDesArts(bool valeur);
  // Both thresholds back to 10.00 and 110.00, without order.
  void InitialiserSeuilsAffectation();

 private:
  TypeArrondi FArrondiGeneral = TypeArrondi::PasDArrondi;
  TableauEnum<TypeGenreAffectationAuto, Cardinal> FSeuils{};
  bool FMasquerHistoireDesArts = false;
};

}  // namespace ql
