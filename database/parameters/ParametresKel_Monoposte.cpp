#include "database/parameters/ParametresKel_Monoposte.h"

#include <algorithm>

#include "database/parameters/OutilsParametres.h"

namespace ql {

void TParametresMonoposte::InitialiserParDefaut() {
  FDrapeau = 0;
  FMotsDePasse[0] = FMotsDePasse[1] = TypeMotDePasseCrypte{};
  // Feature flags 8 and 9 and absence flags 2 and 3 keep their values.
  for (Integer mode = 0; mode < 2; ++mode) {
    TypeDroitsModeConsultation& d = FDroits[mode];
    for (Integer i = 0; i < 7; ++i) d.Fonctions[i] = mode == 0;
    d.SemainesAvant = 0;
    d.SemainesApres = 1;
    d.Absences[0] = mode == 0;
  }
  FDroitsEtendus[0] = TypeDroitsEtendusModeConsultation{};
  std::fill(std::begin(FDroitsEtendus[0].Fonctions), std::end(FDroitsEtendus[0].Fonctions), true);
  FDroitsEtendus[0].Valeur2 = 1;
  for (Integer i : {0, 1, 2, 4}) FDroitsEtendus[0].Drapeaux[i] = true;
  FDroitsEtendus[1] = TypeDroitsEtendusModeConsultation{};
  FDroitsEtendus[1].Valeur2 = 1;
  std::fill(std::begin(FSupplementaires.Drapeaux), std::end(FSupplementaires.Drapeaux), true);
  FSupplementaires.Valeur1 = FSupplementaires.Valeur2 = 0;
  FSupplementaires.Valeur3 = 1;
  std::fill(std::begin(FSupplementaires.Drapeaux2), std::end(FSupplementaires.Drapeaux2), true);
  FNombreEnregistrements = 0;
}

const TypeMotDePasseCrypte& TParametresMonoposte::GetMotDePasseMode(Integer mode) const {
  return FMotsDePasse[OutilsParametres::IndiceVerifie(Cardinal(mode), 1, 2) - 1];
}

void TParametresMonoposte::SetMotDePasseMode(Integer mode, const TypeMotDePasseCrypte& motDePasse) {
  if (mode != 1 && mode != 2) return;
  TypeMotDePasseCrypte& champ = FMotsDePasse[mode - 1];
  if (champ.FValeurCryptee == motDePasse.FValeurCryptee) return;
  DebuterModification();
  champ = motDePasse;
  if (!EnregistrementInutile())
    EnregistrerModification(mode - 1, {CreerParametreString(MotDePasseCrypteEnHexa(champ), u"")});
}

const TypeDroitsModeConsultation& TParametresMonoposte::GetDroitsModeConsultation(
    Integer mode) const {
  return FDroits[OutilsParametres::IndiceVerifie(Cardinal(mode), 0, 1)];
}

void TParametresMonoposte::SetDroitsModeConsultation(Integer mode,
                                                     const TypeDroitsModeConsultation& droits) {
  if (mode != 0 && mode != 1) return;
  if (FDroits[mode] == droits) return;
  DebuterModification();
  FDroits[mode] = droits;
  // No order; asking marks the work session of a base that follows sessions.
  EnregistrementInutile();
}

const TypeDroitsEtendusModeConsultation& TParametresMonoposte::GetDroitsEtendusModeConsultation(
    Integer mode) const {
  return FDroitsEtendus[OutilsParametres::IndiceVerifie(Cardinal(mode), 0, 1)];
}

void TParametresMonoposte::SetDroitsEtendusModeConsultation(
    Integer mode, const TypeDroitsEtendusModeConsultation& droits) {
  if (mode != 0 && mode != 1) return;
  if (FDroitsEtendus[mode] == droits) return;
  DebuterModification();
  FDroitsEtendus[mode] = droits;
  EnregistrementInutile();
}

}  // namespace ql
