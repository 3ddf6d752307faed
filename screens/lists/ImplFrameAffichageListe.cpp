#include "screens/lists/ImplFrameAffichageListe.h"

namespace ql {

void TImplFrameAffichageListe::Activer() {
  if (GenreListe() != TypeGenreListe::GL_Aucune)
    EcnAffichage::InfoListe(GenreListe()).FAffichageListeCourante = IPtr<IAffichageListe>(this);
}

void TImplFrameAffichageListe::Desactiver() {
  if (GenreListe() != TypeGenreListe::GL_Aucune) EcnAffichage::InfoListe(GenreListe()).FAffichageListeCourante = nullptr;
}

}  // namespace ql
