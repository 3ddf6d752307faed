// The list-window bases in the table of current lists: a window of no kind never touches it, a
// second window of a kind replaces the first, undocking the earlier one clears the entry, a form
// without content docks nothing and runs no hook; the frames do the same on show and hide.
#include <gtest/gtest.h>

#include <vector>

#include "screens/lists/ImplFormAffichageListe.h"
#include "screens/lists/ImplFrameAffichageListe.h"
#include "ui/vcl/Controles.h"

namespace ql {
namespace ImplFormAffichageListeTests {

class TFormeEssai : public TImplFormAffichageListe {
 public:
  TFormeEssai(TypeGenreListe AGenre, bool AAvecContenu) : TImplFormAffichageListe(nullptr), FGenre(AGenre) {
    if (AAvecContenu) {
      contenu = Construire<TCadre>(this);
      contenu->SetParent(this);
    }
  }
  TypeGenreListe GenreListe() override { return FGenre; }
  TCadre* contenu = nullptr;
  int Hooks = 0;

 protected:
  void ContenuInsere() override {
    ++Hooks;
    EXPECT_TRUE(InsertionEnCours());
    TImplFormAffichageListe::ContenuInsere();
  }

 private:
  TypeGenreListe FGenre;
};

class TCadreEssai : public TImplFrameAffichageListe {
 public:
  explicit TCadreEssai(TypeGenreListe AGenre) : TImplFrameAffichageListe(nullptr), FGenre(AGenre) {}
  TypeGenreListe GenreListe() override { return FGenre; }

 private:
  TypeGenreListe FGenre;
};

TEST(BasesListes, DeclarationDansLaTableDesListesCourantes) {
  TypeInfoListe& groupes = EcnAffichage::InfoListe(TypeGenreListe::GL_Groupe);
  TypeInfoListe& aucune = EcnAffichage::InfoListe(TypeGenreListe::GL_Aucune);
  Possede<TCadre> hote(Construire<TCadre>(nullptr));
  Possede<TFormeEssai> sansGenre(Construire<TFormeEssai>(TypeGenreListe::GL_Aucune, true));
  sansGenre->InsererContenuDans(hote.get());
  EXPECT_EQ(sansGenre->contenu->Parent(), hote.get());
  EXPECT_EQ(aucune.FAffichageListeCourante, nullptr);
  sansGenre->RecupererContenu();
  EXPECT_EQ(sansGenre->contenu->Parent(), sansGenre.get());

  Possede<TFormeEssai> premiere(Construire<TFormeEssai>(TypeGenreListe::GL_Groupe, true));
  Possede<TFormeEssai> seconde(Construire<TFormeEssai>(TypeGenreListe::GL_Groupe, true));
  premiere->InsererContenuDans(hote.get());
  EXPECT_EQ(groupes.FAffichageListeCourante.get(), static_cast<IAffichageListe*>(premiere.get()));
  seconde->InsererContenuDans(hote.get());
  EXPECT_EQ(groupes.FAffichageListeCourante.get(), static_cast<IAffichageListe*>(seconde.get()));
  // The earlier one taken back: the entry is cleared although the later one is docked.
  premiere->RecupererContenu();
  EXPECT_EQ(groupes.FAffichageListeCourante, nullptr);
  EXPECT_FALSE(premiere->InsertionEnCours());

  // No content: nothing docked, no hook.
  Possede<TFormeEssai> vide(Construire<TFormeEssai>(TypeGenreListe::GL_Groupe, false));
  vide->InsererContenuDans(hote.get());
  EXPECT_EQ(vide->Hooks, 0);
  EXPECT_EQ(groupes.FAffichageListeCourante, nullptr);

  // A frame: declared while shown, withdrawn when hidden.
  Possede<TCadreEssai> cadre(Construire<TCadreEssai>(TypeGenreListe::GL_Groupe));
  cadre->Inserer(hote.get());
  EXPECT_EQ(cadre->Parent(), hote.get());
  EXPECT_EQ(groupes.FAffichageListeCourante.get(), static_cast<IAffichageListe*>(cadre.get()));
  cadre->Retirer();
  EXPECT_EQ(cadre->Parent(), nullptr);
  EXPECT_EQ(groupes.FAffichageListeCourante, nullptr);
}

struct TFormeUnique : public TFormeEssai {
  TFormeUnique() : TFormeEssai(TypeGenreListe::GL_Aucune, false) {}
};

TEST(BasesListes, UneSeuleInstanceParEcran) {
  TFormeUnique* instance = nullptr;
  auto* a = Construire<TFormeUnique>();
  a->EnregistrerInstanceUnique(instance);
  EXPECT_EQ(instance, a);
  auto* b = Construire<TFormeUnique>();
  b->EnregistrerInstanceUnique(instance);  // frees a
  EXPECT_EQ(instance, b);
  TObject::Free(b);
}

}  // namespace ImplFormAffichageListeTests
}  // namespace ql
