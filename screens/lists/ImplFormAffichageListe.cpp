#include "screens/lists/ImplFormAffichageListe.h"

namespace ql {

void TImplFormAffichageListe::Placer(Word ACodeTaille, TRect& ARect) {
  if (TControle* contenu = GetContenu()) contenu->SetBounds(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
}

void TImplFormAffichageListe::DeclarerListeCourante() {
  const TypeGenreListe genre = GenreListe();
  if (genre == TypeGenreListe::GL_Aucune) return;
  EcnAffichage::InfoListe(genre).FAffichageListeCourante = IPtr<IAffichageListe>(this);
}

void TImplFormAffichageListe::RetirerListeCourante() {
  const TypeGenreListe genre = GenreListe();
  if (genre == TypeGenreListe::GL_Aucune) return;
  EcnAffichage::InfoListe(genre).FAffichageListeCourante = nullptr;
}

}  // namespace ql
