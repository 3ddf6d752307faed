#include "app/display/CompositionAffichageClientGraphique.h"

#include "app/display/I_MoteurAffichage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

namespace CompositionAffichageClientGraphique {

Byte ClasseSelonSeuils(Integer AMesure, const Integer (&ASeuils)[10]) {
  Byte classe = 1;
  Integer dernier = 0;
  for (Byte i = 0; i < 10; ++i) {
    if (ASeuils[i] <= AMesure && ASeuils[i] >= dernier) {
      dernier = ASeuils[i];
      classe = static_cast<Byte>(i + 1);
    }
  }
  return classe;
}

Byte NiveauLargeur(Integer ALargeur) { return ClasseSelonSeuils(ALargeur, SeuilsLargeur); }

Byte NiveauHauteur(Integer AHauteur) { return ClasseSelonSeuils(AHauteur, SeuilsHauteur); }

Word GetCodeTaille(Integer ALargeur, Integer AHauteur) {
  return static_cast<Word>(NiveauLargeur(ALargeur) | (NiveauHauteur(AHauteur) << 8));
}

OvCompositionAffichage::TNiveauxTaille NiveauxApres(const OvCompositionAffichage::TNiveauxTaille& AAvant,
                                                    Integer ALargeur, Integer AHauteur) {
  OvCompositionAffichage::TNiveauxTaille n = AAvant;
  bool change = false;
  if (ALargeur != n.Largeur) {
    n.NiveauLargeur = NiveauLargeur(ALargeur);
    n.IndiceLargeur = n.NiveauLargeur - 1;
    n.MargeFiche = 2 * n.IndiceLargeur;
    n.Largeur = ALargeur;
    change = true;
  }
  if (AHauteur != n.Hauteur) {
    n.NiveauHauteur = NiveauHauteur(AHauteur);
    n.Hauteur = AHauteur;
    change = true;
  }
  if (change) n.HauteurUtile = AHauteur - 10;
  return n;
}

}  // namespace CompositionAffichageClientGraphique

Word TCompositionAffichageClientGraphique::ClasseTaille(Integer ALargeur, Integer AHauteur) {
  namespace CACG = CompositionAffichageClientGraphique;
  const Word code = CACG::GetCodeTaille(ALargeur, AHauteur);
  FClasseLargeurCourante = static_cast<Byte>((code & 0xFF) - 1);
  OvCompositionAffichage::NiveauxTaille() =
      CACG::NiveauxApres(OvCompositionAffichage::NiveauxTaille(), ALargeur, AHauteur);
  return code;
}

TCompositionAffichageClientGraphique* GetCompositionAffichageClientGraphique() {
  const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage();
  TOvCompositionAffichage* composition = moteur ? moteur->GetComposition() : nullptr;
  if (!composition) return nullptr;
  auto* r = dynamic_cast<TCompositionAffichageClientGraphique*>(composition);
  if (!r) throw EInvalidCast(STranstypageIncorrect);
  return r;
}

}  // namespace ql
