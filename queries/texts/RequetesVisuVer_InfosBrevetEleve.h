// The national-diploma texts of a pupil: the head teacher's opinion and the regional-language
// evaluation recorded for the third competence stage.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiInfosBrevetEleve;
class TXiAvisChefDEtablissement;
class TRequetesVisuServiceNotation;

namespace RequetesVisuVer_InfosBrevetEleve {
inline constexpr StringView RS_Valide = u"Validé";
inline constexpr StringView RS_NonValide = u"Non validé";
inline constexpr StringView RS_Absent = u"Absent";
inline constexpr StringView RS_NonRempli = u"Non rempli";
}  // namespace RequetesVisuVer_InfosBrevetEleve

class TRequetesVisuInfosBrevetEleve : public TRequetesVisu {
  QL_CLASS(TRequetesVisuInfosBrevetEleve, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuInfosBrevetEleve(TXiInfosBrevetEleve* AInfosBrevet, TXiAvisChefDEtablissement* AAvis,
                                TRequetesVisuServiceNotation* AVisuServiceNotation)
      : FInfosBrevet(AInfosBrevet), FAvis(AAvis), FVisuServiceNotation(AVisuServiceNotation) {}

  // Without an opinion: "Avis non rempli" when asked, else empty.
  void StrAvisChefDEtablissement(Cardinal AEleve, bool AAvecNonRempli, String& ATexte) const;
  void StrEvaluationLangueRegionale(Cardinal AEleve, bool AAvecNonRempli, String& ATexte) const;
  // 1 "Validé", 2 "Non validé", 3 "Absent"; any other value "Non rempli" when asked, else empty.
  static void StrEtatValidation(Cardinal AEtat, bool AAvecNonRempli, String& ATexte);

 private:
  TXiInfosBrevetEleve* FInfosBrevet;
  TXiAvisChefDEtablissement* FAvis;
  TRequetesVisuServiceNotation* FVisuServiceNotation;
};

}  // namespace ql
