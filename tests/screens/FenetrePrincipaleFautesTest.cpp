// Faults found in the main window and the menus form: each test failed before its fix.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/InstanciateurBase.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/NetBase.h"
#include "engine/journal/Interlocuteur.h"
#include "platform/rtl/Exception.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/main/EcnMenus.h"
#include "tests/engine/BaseXiVide.h"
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

// A fresh base object in each slot.
class TInstanciateurFautes : public TCustomInstanciateurBase {
  QL_CLASS(TInstanciateurFautes, TCustomInstanciateurBase)

 public:
  TInstanciateurFautes() : TCustomInstanciateurBase(false) {}
  void Instancier(Integer numero, TBaseXi*& tables, TNetBase*& base) override {
    tables = Construire<TBaseXiVide>(numero);
    base = Construire<TNetBase>(numero, nullptr, nullptr, nullptr, static_cast<IPersonnalisationNetBase*>(this));
  }
  IPtr<IInterlocuteur> GetRegistre() override { return nullptr; }
};

// Closing from the teacher's side fails: the base is still open, and so its menu stays on show
// (nothing else would bring it back while the base stays loaded).
TEST(FenetrePrincipaleFautes, FermetureQuiEchoueGardeLeMenuDeLaBase) {
  const TEtatScripte etatScripte;
  EcnMenus::TEtatMenus etat;
  etat.BaseChargee = etat.UnProfesseurEstConnecte = etat.UnAutreProfesseurEstConnecte = true;
  EcnMenus::DefinirLecteurEtat([etat] { return etat; });
  const IPtr<TInstanciateurFautes> instanciateur(Construire<TInstanciateurFautes>());
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(instanciateur.get());
  ListeNetBases::ObtenirNetBase(0)->AjouterEtat(15);
  ASSERT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  auto& seam = VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction;
  const auto avant = seam;
  seam = [] { throw Exception(u"fermeture impossible"); };
  Possede<TFicheMenus> fiche(Construire<TFicheMenus>(nullptr));
  fiche->PoserMenu(fiche->MenuCharge);
  EXPECT_THROW(fiche->Item(u"CmdFermerBase")->Click(), Exception);
  seam = avant;
  EXPECT_TRUE(ListeNetBases::EstNetBaseChargee(0));
  EXPECT_EQ(fiche->MenuCourant(), fiche->MenuCharge);
  fiche.reset();
  ListeNetBases::ObtenirListeNetBases().Vider();
  ListeNetBases::ObtenirListeNetBases().SetInstanciateurBase(nullptr);
}

}  // namespace FenetrePrincipaleFautesTests
}  // namespace ql
