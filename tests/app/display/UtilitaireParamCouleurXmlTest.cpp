// Colour sets in a property tree and in XML, named again from the program's skin.
#include <gtest/gtest.h>

#include "app/display/ImplGestionSkinClientGraphique.h"
#include "app/display/UtilitaireParamCouleurXml.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/stores/SauvegardeurProprietes.h"
#include "foundation/values/Resultat.h"
#include "platform/xml/DocumentXml.h"
#include "ui/graphics/I_GestionSkin.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {
namespace UtilitaireParamCouleurXmlTests {

class CouleursXml : public ::testing::Test {
 protected:
  void SetUp() override {
    Skin = IPtr<IGestionSkin>(Construire<TGestionSkinClientGraphique>(String(u"VerdaneSkin2011.skn"), nullptr));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, Skin.get());
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID); }
  IPtr<IGestionSkin> Skin;
};

TEST_F(CouleursXml, ArbreAllerRetour) {
  TJeuxCouleurs olive;
  ASSERT_TRUE(Skin->ChercherJeuCouleurs(u"olive", olive));
  TProprietes p;
  TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(p, olive);
  EXPECT_EQ(p.Get(u"JEUCOULEURS.SOMBRE", 0), olive.CouleurSombre);
  EXPECT_EQ(p.Get(u"JEUCOULEURS.LIGHT", 0), olive.CouleurLight);
  TJeuxCouleurs lu;
  TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(p, lu);
  EXPECT_EQ(lu, olive);

  // Changed by hand: written, but not read back.
  TJeuxCouleurs autre = olive;
  autre.CouleurClaire ^= 1;
  TProprietes q;
  TUtilitaireParamCouleurXml::EcrireJeuCouleursDansProprietes(q, autre);
  try {
    TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(q, lu);
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Jeux de couleurs non reconnu");
  }
  q.Supprimer(u"JEUCOULEURS.MOYEN1", false);
  EXPECT_THROW(TUtilitaireParamCouleurXml::LireJeuCouleursDansProprietes(q, lu), EExceptionProprieteInexistante);
}

TEST_F(CouleursXml, XmlAllerRetourDansLeDesordreEtCasse) {
  TJeuxCouleurs olive;
  ASSERT_TRUE(Skin->ChercherJeuCouleurs(u"olive", olive));
  TDocumentXml doc;
  TElementXml racine = doc.CreerRacine(u"RACINE");
  EXPECT_FALSE(TUtilitaireParamCouleurXml::EcrireJeuCouleurs(racine, u"JEU", olive));
  TElementXml jeu = racine.Element(u"JEU");
  ASSERT_TRUE(jeu);
  const auto couleurs = jeu.Elements();
  ASSERT_EQ(couleurs.size(), 7u);
  EXPECT_EQ(couleurs[0].Attribut(u"NOM"), u"SOMBRE");
  EXPECT_EQ(couleurs[6].Attribut(u"NOM"), u"LIGHT");
  // Read in reverse order, with one more element whose name is in lower case.
  TDocumentXml doc2;
  TElementXml r2 = doc2.CreerRacine(u"JEU");
  for (auto it = couleurs.rbegin(); it != couleurs.rend(); ++it) {
    TElementXml c = r2.AjouterElement(u"COULEUR");
    c.DefinirAttribut(u"NOM", it->Attribut(u"NOM"));
    c.DefinirAttribut(u"TCOLOR", it->Attribut(u"TCOLOR"));
  }
  TElementXml faux = r2.AjouterElement(u"COULEUR");
  faux.DefinirAttribut(u"NOM", u"sombre");
  faux.DefinirAttribut(u"TCOLOR", u"0");
  TJeuxCouleurs lu;
  EXPECT_FALSE(TUtilitaireParamCouleurXml::LireJeuCouleurs(r2, u"", lu));
  EXPECT_EQ(lu, olive);
}

TEST_F(CouleursXml, CouleurEnHexadecimalSansZeros) {
  TJeuxCouleurs j;
  j.CouleurSombre = 255;
  TDocumentXml doc;
  TElementXml racine = doc.CreerRacine(u"R");
  TUtilitaireParamCouleurXml::EcrireJeuCouleurs(racine, u"J", j);
  EXPECT_EQ(racine.Element(u"J").PremierElement().Attribut(u"TCOLOR"), u"FF");
  TJeuxCouleurs lu;
  const IPtr<IErreur> e = TUtilitaireParamCouleurXml::LireJeuCouleurs(racine.Element(u"J"), u"", lu);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Jeux de couleurs non reconnu");
  EXPECT_EQ(lu.CouleurSombre, 255);
}

}  // namespace UtilitaireParamCouleurXmlTests
}  // namespace ql
