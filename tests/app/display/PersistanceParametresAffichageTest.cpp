// The display engine's settings kept in the user's preferences: written from a small tree, read
// back into it, with the real skin's colour sets.
#include <gtest/gtest.h>

#include <memory>

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/ImplMoteurAffichage.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/OvGroupeDeTravail.h"
#include "app/display/OvGroupesDeTravail.h"
#include "app/display/OvOnglet.h"
#include "app/display/PersistanceParametresAffichage.h"
#include "app/display/SauvegardeurTLV.h"
#include "app/display/SelectionAffichage.h"
#include "app/display/UtilitaireParamCouleurXml.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Streams.h"
#include "ui/graphics/I_GestionSkin.h"

namespace ql {
namespace PersistanceParametresAffichageTests {

class TRacinePersistance : public TOvGroupesDeTravail {
 public:
  using TOvGroupesDeTravail::TOvGroupesDeTravail;
  void Init() override {
    for (const Char* id : {u"NOTES", u"DONNEES"}) {
      auto* groupe = Construire<TOvGroupeDeTravail>(this, id);
      auto* onglet = Construire<TOvOnglet>(groupe->Enfants(), u"SAISIE");
      Construire<TOvAffichage>(onglet->Enfants(), u"SEUL");
      Construire<TOvAffichage>(onglet->Enfants(), u"CLASSE");
    }
  }
};

struct TCompositionPersistance : TOvCompositionAffichage {
  void ChangerAffichage(TOvAffichage*, TControle*) override {}
  TOvAffichage* AffichageCourant() const override { return nullptr; }
  Word ClasseTaille(Integer, Integer) override { return 0; }
};

class TSelectionGardeeA : public TSelectionAffichagePersistant {
  QL_CLASS(TSelectionGardeeA, TSelectionAffichagePersistant)
};
class TSelectionGardeeB : public TSelectionAffichagePersistant {
  QL_CLASS(TSelectionGardeeB, TSelectionAffichagePersistant)
};
class TSelectionPassagere : public TSelectionAffichage {
  QL_CLASS(TSelectionPassagere, TSelectionAffichage)
};

class PersistanceParametresAffichage : public ::testing::Test {
 protected:
  void SetUp() override {
    Skin = IPtr<IGestionSkin>(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Skin.get());
    ASSERT_TRUE(Skin->ChercherJeuCouleurs(u"olive", Olive));
    // Another set the skin knows.
    for (Integer i = 0; Autre == TJeuxCouleurs{} || Autre == Olive; ++i) {
      ASSERT_LT(i, 40);
      Skin->JeuCouleursParIndex(i, Autre);
    }
    TSingletonMetaInfo::GetMetaInfoClasse(TSelectionGardeeA::ClassInfo());
    TSingletonMetaInfo::GetMetaInfoClasse(TSelectionGardeeB::ClassInfo());
    Nouveau();
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  }
  // A fresh engine, as at the next start of the program.
  void Nouveau() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
    Moteur = IPtr<IMoteurAffichage>(Construire<TMoteurAffichage>(Construire<TRacinePersistance>(nullptr), String(),
                                                                 nullptr, std::make_unique<TCompositionPersistance>()));
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, Moteur.get());
  }
  TOvGroupesDeTravail* Racine() { return Moteur->GetGroupesDeTravail(); }
  TOvGroupeDeTravail* Groupe(const Char* id) {
    return static_cast<TOvGroupeDeTravail*>(Racine()->GroupeDeTravail(StringView(id)));
  }
  TOvAffichage* Affichage(const Char* groupe, const Char* id) {
    return static_cast<TOvAffichage*>(Racine()->Affichage(groupe, u"SAISIE", id));
  }
  static void Memoriser(IMoteurAffichage* m, TSelectionAffichage* s, const Char* valeur) {
    if (auto* p = dynamic_cast<TSelectionAffichagePersistant*>(s)) {
      TProprietes arbre;
      arbre.Ajouter(u"CHOIX", TProprietes::TypeValeurProp::DepuisChaine(valeur));
      p->SetPropriete(&arbre);
    }
    m->MemoriserSelection(s);
  }

  IPtr<IGestionSkin> Skin;
  IPtr<IMoteurAffichage> Moteur;
  TJeuxCouleurs Olive, Autre;
};

TEST_F(PersistanceParametresAffichage, EcritPuisRelu) {
  Racine()->SetJeuCouleursFenetre(Olive);
  Groupe(u"NOTES")->SetJeuCouleurs(Olive);
  Groupe(u"DONNEES")->SetJeuCouleurs(Autre);
  Affichage(u"NOTES", u"SEUL")->PositionSeparateurAffichage = 250;
  Moteur->SetAdresse(u"NOTES.SAISIE.CLASSE");
  Memoriser(Moteur.get(), Construire<TSelectionGardeeA>(), u"a");
  Memoriser(Moteur.get(), Construire<TSelectionGardeeB>(), u"b");
  Memoriser(Moteur.get(), Construire<TSelectionPassagere>(), nullptr);
  TMemoryStream flux;
  TPersistanceParametresAffichage::Ecrire(flux);

  // The tree as stored: a display's entry lies inside its workspace's sub-tree; a display
  // without separator has none.
  flux.SetPosition(0);
  TProprietes arbre;
  TSauvegardeurTLV::LireTLV(arbre, flux);
  EXPECT_FALSE(arbre.Get(u"AFFICHAGEENGRIS", true));
  EXPECT_EQ(arbre.Get(u"AFFICHAGECOURANT", u""), u"NOTES.SAISIE.CLASSE");
  EXPECT_TRUE(arbre.ProprieteExiste(u"JEUCOULEURSFENETRE.JEUCOULEURS"));
  EXPECT_TRUE(arbre.ProprieteExiste(u"NOTES.JEUCOULEURS"));
  EXPECT_TRUE(arbre.ProprieteExiste(u"DONNEES.JEUCOULEURS"));
  EXPECT_EQ(arbre.Get(u"NOTES.SAISIE.SEUL", Integer(0)), 250);
  EXPECT_FALSE(arbre.ProprieteExiste(u"NOTES.SAISIE.CLASSE"));
  EXPECT_EQ(arbre.Get(u"SelectionAffichagePersistant.TSelectionGardeeA.CHOIX", u""), u"a");
  EXPECT_EQ(arbre.Get(u"SelectionAffichagePersistant.TSelectionGardeeB.CHOIX", u""), u"b");
  EXPECT_FALSE(arbre.ProprieteExiste(u"SelectionAffichagePersistant.TSelectionPassagere"));

  // The next run: every value comes back; a display without entry keeps its own.
  Nouveau();
  Affichage(u"NOTES", u"CLASSE")->PositionSeparateurAffichage = 77;
  flux.SetPosition(0);
  TPersistanceParametresAffichage::Lire(flux);
  EXPECT_EQ(Racine()->JeuCouleursFenetre(), Olive);
  EXPECT_EQ(Groupe(u"NOTES")->GetJeuCouleursBrut(), Olive);
  EXPECT_EQ(Groupe(u"DONNEES")->GetJeuCouleursBrut().CouleurFoncee, Autre.CouleurFoncee);
  EXPECT_EQ(Affichage(u"NOTES", u"SEUL")->PositionSeparateurAffichage, 250);
  EXPECT_EQ(Affichage(u"NOTES", u"CLASSE")->PositionSeparateurAffichage, 77);
  EXPECT_EQ(Moteur->GetAdresse(), u"NOTES.SAISIE.CLASSE");
  for (const auto& [classe, valeur] : {std::pair{TSelectionGardeeA::ClassInfo(), u"a"},
                                       std::pair{TSelectionGardeeB::ClassInfo(), u"b"}}) {
    const auto it = Moteur->GetSelections().find(classe);
    ASSERT_NE(it, Moteur->GetSelections().end());
    auto* s = dynamic_cast<TSelectionAffichagePersistant*>(it->second);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetPropriete()->Get(u"CHOIX", u""), valeur);
  }
  EXPECT_EQ(Moteur->GetSelections().count(TSelectionPassagere::ClassInfo()), 0u);
}

TEST_F(PersistanceParametresAffichage, EntreesAbsentesOuInconnues) {
  // Grey display shown: the workspaces keep the colours they had; a selection of a class no
  // longer known is skipped; an address that no longer exists is handed over as it is.
  TProprietes arbre;
  arbre.Ajouter(u"AFFICHAGEENGRIS", TProprietes::TypeValeurProp::DepuisBoolean(true));
  arbre.Ajouter(u"AFFICHAGECOURANT", TProprietes::TypeValeurProp::DepuisChaine(u"DISPARU.X.Y"));
  arbre.Ajouter(u"SelectionAffichagePersistant.TClasseDisparue.CHOIX", TProprietes::TypeValeurProp::DepuisChaine(u"x"));
  TMemoryStream flux;
  TSauvegardeurTLV::EcrireTLV(&arbre, flux);
  const TJeuxCouleurs fenetre = Racine()->JeuCouleursFenetre();
  const TJeuxCouleurs notes = Groupe(u"NOTES")->GetJeuCouleursBrut();
  flux.SetPosition(0);
  TPersistanceParametresAffichage::Lire(flux);
  EXPECT_TRUE(Racine()->AffichageEnGris);
  EXPECT_EQ(Racine()->JeuCouleursFenetre(), fenetre);
  EXPECT_EQ(Groupe(u"NOTES")->GetJeuCouleursBrut(), notes);
  EXPECT_EQ(Moteur->GetAdresse(), u"DISPARU.X.Y");
  EXPECT_TRUE(Moteur->GetSelections().empty());
  TPersistanceParametresAffichage::Initialiser();
  EXPECT_EQ(Moteur->GetAdresse(), u"");
}

TEST_F(PersistanceParametresAffichage, BlocIllisibleNAppliqueRien) {
  TMemoryStream flux;
  flux.WriteBuffer("TLVxxx\x01\0\0\0", 10);
  Affichage(u"NOTES", u"SEUL")->PositionSeparateurAffichage = 40;
  flux.SetPosition(0);
  EXPECT_THROW(TPersistanceParametresAffichage::Lire(flux), EExceptionSauvegardeurTLV);
  EXPECT_EQ(Affichage(u"NOTES", u"SEUL")->PositionSeparateurAffichage, 40);
  // A colour set the skin does not know stops the reading there.
  TProprietes arbre;
  TJeuxCouleurs inconnu = Olive;
  inconnu.CouleurFoncee ^= 0x010101;
  Possede<TProprietes> jeu(Construire<TProprietes>());
  TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(*jeu, inconnu);
  arbre.Ajouter(u"JEUCOULEURSFENETRE", TProprietes::TypeValeurProp::DepuisProprietes(std::move(jeu)));
  TMemoryStream autre;
  TSauvegardeurTLV::EcrireTLV(&arbre, autre);
  autre.SetPosition(0);
  EXPECT_THROW(TPersistanceParametresAffichage::Lire(autre), EResultat);
}

TEST_F(PersistanceParametresAffichage, SansMoteurRienNEstParcouru) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
  TMemoryStream flux;
  TPersistanceParametresAffichage::Ecrire(flux);
  flux.SetPosition(0);
  TProprietes arbre;
  TSauvegardeurTLV::LireTLV(arbre, flux);
  EXPECT_EQ(arbre.NbProprietes(), 0);
  flux.SetPosition(0);
  TPersistanceParametresAffichage::Lire(flux);
  TPersistanceParametresAffichage::Initialiser();
}

}  // namespace PersistanceParametresAffichageTests
}  // namespace ql
