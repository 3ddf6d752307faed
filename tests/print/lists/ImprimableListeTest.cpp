#include <gtest/gtest.h>

#include "print/ImprimanteEnregistreuse.h"
#include "print/engine/ImpressionCible.h"
#include "print/engine/ImpressionUtil.h"
#include "print/lists/ImprimableListe.h"
#include "ui/vcl/Canvas.h"

namespace ImprimableListeTests {
using namespace ql;
using namespace ql::essais_impression;

TEST(TColonnesImprimableListe, LaLargeurVisibleBorneLesColonnes) {
  TColonnesImprimableListe colonnes;
  colonnes.SetLargeurVisible(1000);
  colonnes.AjouterColonne(1, 900);
  EXPECT_EQ(colonnes.AjouterColonne(2, 300)->FLargeurEnPixels, 100);
  colonnes.AjouterColonne(3, 100, TypeOptionsColonne{TypeOptionColonne::impHorsCadreAutorise});
  EXPECT_EQ(colonnes.AjouterColonne(4, 50)->FLargeurEnPixels, 0);
  EXPECT_EQ(colonnes.PositionColonne(2), 1000);
  EXPECT_EQ(colonnes.PositionColonne(9), 1100);
  EXPECT_EQ(colonnes.PositionColonne(-1), 0);
  EXPECT_EQ(colonnes.LargeurColonne(4), 0);
  EXPECT_EQ(colonnes.GetNumColonneParIdent(3), 2);
  EXPECT_EQ(colonnes.GetNumColonneParIdent(7), -1);
  EXPECT_EQ(colonnes.GetColonneParNum(7), nullptr);
  // Tenths of a millimetre through the current converter: 6 mm at 300 pixels per inch.
  TConvertisseurUnitesImp convertisseur({300, 300}, {96, 96});
  DessinImp::DefinirConvertisseurUnitesCourant(&convertisseur);
  EXPECT_EQ(colonnes.LargeurMMEnPixels(60), 71);
  DessinImp::DefinirConvertisseurUnitesCourant(nullptr);
}

TEST(TSourcesListes, LaFileDesListes) {
  TSourcesListes sources;
  EXPECT_TRUE(sources.EstEpuise());
  EXPECT_EQ(sources.AjouterListe(Construire<TListeSimple>(0), true), -1);
  EXPECT_EQ(sources.AjouterListe(Construire<TListeSimple>(2), true), 0);
  EXPECT_EQ(sources.AjouterListe(Construire<TListeSimple>(1), false), 1);
  sources.InitialiserParcours();
  TListe* l = sources.GetListeCourante();
  ASSERT_NE(l, nullptr);
  EXPECT_FALSE(l->ParcoursEnCours());
  l->Avancer();
  EXPECT_TRUE(l->ParcoursEnCours());
  sources.Avancer();  // not exhausted: stays
  EXPECT_EQ(sources.GetListeCourante(), l);
  l->Avancer();
  EXPECT_TRUE(l->EstEpuise());
  EXPECT_FALSE(l->ParcoursEnCours());
  sources.Avancer();
  EXPECT_NE(sources.GetListeCourante(), l);
  sources.GetListeCourante()->Avancer();
  sources.Avancer();
  EXPECT_TRUE(sources.EstEpuise());
}

// A list of rows of one named document.
class TListeNommee : public TListeSimple {
 public:
  TListeNommee(Integer n, String nom) : TListeSimple(n), FNom(std::move(nom)) {}
  String GetNomDocument() const override { return FNom; }
  bool ListeDeDocumentIdentique(const TListe& AListe) const override {
    const auto* l = dynamic_cast<const TListeNommee*>(&AListe);
    return l && l->FNom == FNom;
  }
  String FNom;
};

class TImprimableDocuments : public TImprimableListe {
 public:
  using TImprimableListe::TImprimableListe;
  void DebuterParcours() override {
    SourcesListes().Vider();
    SourcesListes().AjouterListe(Construire<TListeNommee>(100, String(u"Classe A")), false);
    SourcesListes().AjouterListe(Construire<TListeNommee>(10, String(u"Classe B")), false);
    TImprimableListe::DebuterParcours();
  }
  bool ImprimerLignes(TBlocImpression& b, bool) override {
    auto* l = static_cast<TListeNommee*>(GetListeCourante());
    while (!l->EstEpuise() && !EstBlocPlein(b)) {
      EcrireTexteAvecMarges(*b.Canvas(), b.GetLignes(b.FNumLigneRef, 1), l->FNom, TAlignment::taLeftJustify,
                            TAlignment::taCenter, true, u".");
      b.AvancerLigneRef(1);
      l->Avancer();
    }
    return true;
  }
};

// Reserves, on each page it starts, a box for the page number at the top of its block.
class TImprimableNumerote : public TImprimableDocuments {
 public:
  using TImprimableDocuments::TImprimableDocuments;
  Integer HauteurTitresColonnes(TBlocImpression& b, bool) override { return Options().HauteurLigneStd(); }
  bool ImprimerTitresColonnes(TBlocImpression& b, bool) override {
    TReservationRectsNumeroPage& boites = Rapport()->ReservationRectsNumeroPage();
    if (boites.AjouterPage(Rapport()->NumeroDernierePage())) {
      const TRect ligne = b.GetLignes(b.FNumLigneRef, 1);
      boites.SetDernierRect(Rect(ligne.Right - 400, ligne.Top, ligne.Right, ligne.Bottom));
    }
    b.AvancerLigneRef(1);
    return true;
  }
};

struct ImpressionListe : ::testing::Test {
  TImpressionEnregistree impression;
  Possede<TRapport> rapport{Construire<TRapport>()};
  Possede<TCibleRapportImprimante> cible;
  TImprimableListe* imprimable = nullptr;
  void SetUp() override {
    imprimable = Construire<TImprimableDocuments>(rapport.get());
    cible.reset(Construire<TCibleRapportImprimante>(rapport.get()));
    rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
    rapport->Options().FAvecDate = false;
  }
};

TEST_F(ImpressionListe, UnTravailParDocumentNumeroteDansLeDocument) {
  cible->Options().FUnDocumentParRessource = true;
  rapport->Options().FNomDuJob = u"Liste";
  imprimable->OptionsListe().FAvecTitre = false;
  ASSERT_TRUE(rapport->Lancer());
  const auto& docs = impression.Imprimante->Documents;
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_EQ(docs[0].Titre, u"Liste_Classe_A");
  EXPECT_EQ(docs[1].Titre, u"Liste_Classe_B");
  ASSERT_EQ(docs[0].Pages.size(), 2u);
  ASSERT_EQ(docs[1].Pages.size(), 1u);
  EXPECT_TRUE(docs[0].Pages[1].Trouver(u"Page 2"));
  EXPECT_TRUE(docs[1].Pages[0].Trouver(u"Page 1"));
  EXPECT_FALSE(docs[1].Pages[0].Trouver(u"Classe A"));
}

TEST_F(ImpressionListe, LeTitreDePageEnHautDeChaquePage) {
  imprimable->OptionsListe().FTitre = u"Les classes";
  ASSERT_TRUE(rapport->Lancer());
  const auto& pages = impression.Imprimante->Documents.at(0).Pages;
  ASSERT_EQ(pages.size(), 3u);
  for (const auto& page : pages) {
    const auto* titre = page.Trouver(u"Les classes");
    ASSERT_NE(titre, nullptr);
    EXPECT_TRUE(titre->Gras);
    const auto* premiere = page.Trouver(u"Classe A") ? page.Trouver(u"Classe A") : page.Trouver(u"Classe B");
    ASSERT_NE(premiere, nullptr);
    EXPECT_LT(titre->Position.y(), premiere->Position.y());
  }
}

TEST_F(ImpressionListe, UnePageTropPetitePourUneLigneEstSignalee) {
  imprimable->OptionsListe().FAvecTitre = false;
  imprimable->Options().FPolice.FTailleSouhaitee = 1000;
  try {
    rapport->Lancer();
    FAIL();
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    EXPECT_EQ(e.Message(), u"Reduisez la police ou les marges");
    EXPECT_TRUE(TExceptionImpression::Traiter(e));
  }
  ASSERT_EQ(impression.Boites.size(), 1u);
  EXPECT_EQ(impression.Boites[0].second, u"Espace trop restreint sur la page.\r\nReduisez la police ou les marges");
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
}

TEST(NumerosDePage, NumerotesDansChaqueDocument) {
  TImpressionEnregistree impression;
  const Possede<TRapport> rapport(Construire<TRapport>());
  Construire<TImprimableNumerote>(rapport.get())->OptionsListe().FAvecTitre = false;
  const Possede<TCibleRapportImprimante> cible(Construire<TCibleRapportImprimante>(rapport.get()));
  rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
  rapport->Options().FAvecDate = false;
  rapport->Options().FAvecPage = false;
  ASSERT_TRUE(rapport->Lancer());
  const auto& pages = impression.Imprimante->Documents.at(0).Pages;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_TRUE(pages[0].Trouver(u"Page 1/2"));
  EXPECT_TRUE(pages[1].Trouver(u"Page 2/2"));
  // A one-page document gets no number.
  for (const auto& t : pages[2].Textes) EXPECT_EQ(t.Texte.find(u"Page"), String::npos);
  EXPECT_EQ(rapport->ReservationRectsNumeroPage().Count(), 0);
}

}  // namespace ImprimableListeTests
