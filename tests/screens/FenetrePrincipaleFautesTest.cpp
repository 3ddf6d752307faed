// Faults found in the main window and the menus form: each test failed before its fix.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/ListeNetBases.h"
#include "screens/EcnMenus.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Menus.h"

namespace ql {
namespace FenetrePrincipaleFautesTests {

// The refresh reads a neutral scripted state (no base, interface free).
struct TEtatScripte {
  TEtatScripte() : Ancien(EcnMenus::DefinirLecteurEtat([] { return EcnMenus::TEtatMenus{}; })) {}
  ~TEtatScripte() {
    EcnMenus::DefinirLecteurEtat(std::move(Ancien));
    EcnMenus::EffacerCommandeDifferee();
  }
  EcnMenus::TLecteurEtat Ancien;
};

// A command queued with one of the form's items as sender is not run by the next form's refresh
// once its form (and the item) went.
TEST(FenetrePrincipaleFautes, CommandeDiffereeOublieeAvecSaFiche) {
  const TEtatScripte etat;
  std::vector<TObject*> emetteurs;
  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  EcnMenus::DiffererCommande([&emetteurs](TObject* s) { emetteurs.push_back(s); }, fiche->Item(u"CmdNouvelleBase"));
  fiche.reset();
  EXPECT_EQ(EcnMenus::FicheMenus(), nullptr);
  EXPECT_FALSE(EcnMenus::CommandeDiffereeEnAttente());
  Possede<TFicheMenus> suivante(Construire<TFicheMenus>(nullptr));
  suivante->ActualiserMenuGeneral();
  EXPECT_TRUE(emetteurs.empty());
}

// A command whose update hides it keeps its key but does not run: the key reaches only what
// the menu would show.
TEST(FenetrePrincipaleFautes, RaccourciDUneCommandeQueSaMiseAJourCache) {
  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  TAction* quitter = fiche->Action(u"Quitter1");
  int executions = 0;
  quitter->OnExecute = [&executions](TObject*) { ++executions; };
  quitter->OnUpdate = [quitter](TObject*) { quitter->SetVisible(false); };
  EXPECT_TRUE(fiche->IsShortCut(ShortCut(u'Q', TShiftState{TShiftStateItem::ssCtrl})));
  EXPECT_EQ(executions, 0);
  EXPECT_FALSE(fiche->Item(u"Quitter1")->Visible);
}

}  // namespace FenetrePrincipaleFautesTests
}  // namespace ql
