#include "app/display/CompositionAffichageClientGraphique.h"

#include <algorithm>

#include "app/display/I_MoteurAffichage.h"

namespace ql {

namespace CompositionAffichageClientGraphique {

// In 64 bits: the offset of the smallest sizes would wrap round to the largest level.
Byte NiveauLargeur(Integer ALargeur) {
  return static_cast<Byte>(std::clamp<Int64>(1 + (Int64{ALargeur} - 640) / 128, 1, 10));
}

Byte NiveauHauteur(Integer AHauteur) {
  return static_cast<Byte>(std::clamp<Int64>(1 + (Int64{AHauteur} - 480) / 96, 1, 10));
}

Word ClasseTaille(Integer ALargeur, Integer AHauteur) {
  return static_cast<Word>(NiveauLargeur(ALargeur) | (NiveauHauteur(AHauteur) << 8));
}

OvCompositionAffichage::TNiveauxTaille NiveauxDe(Word AClasseTaille) {
  OvCompositionAffichage::TNiveauxTaille n;
  n.NiveauLargeur = static_cast<Byte>(std::clamp<Integer>(AClasseTaille & 0xFF, 1, 10));
  n.NiveauHauteur = static_cast<Byte>(std::clamp<Integer>(AClasseTaille >> 8, 1, 10));
  n.IndiceLargeur = n.NiveauLargeur - 1;
  n.MargeFiche = 2 * (n.NiveauLargeur - 1);
  return n;
}

}  // namespace CompositionAffichageClientGraphique

Word TCompositionAffichageClientGraphique::ClasseTaille(Integer ALargeur, Integer AHauteur) {
  const Word classe = CompositionAffichageClientGraphique::ClasseTaille(ALargeur, AHauteur);
  OvCompositionAffichage::NiveauxTaille() = CompositionAffichageClientGraphique::NiveauxDe(classe);
  return classe;
}

TCompositionAffichageClientGraphique* GetCompositionAffichageClientGraphique() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  return moteur ? dynamic_cast<TCompositionAffichageClientGraphique*>(moteur->GetComposition()) : nullptr;
}

}  // namespace ql
