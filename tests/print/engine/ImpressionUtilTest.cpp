#include <gtest/gtest.h>

#include <stdexcept>

#include "print/ImprimanteEnregistreuse.h"
#include "print/engine/ImpressionBloc.h"
#include "print/engine/ImpressionDocuments.h"
#include "print/engine/ImpressionUtil.h"

namespace ImpressionUtilTests {
using namespace ql;
using namespace ql::essais_impression;

TEST(TExceptionImpression, TraiterMontreCeQueLUtilisateurDoitVoir) {
  struct TCas {
    std::function<void()> Lever;
    bool Traitee;
    String Titre, Texte;  // empty text: no box
  };
  const TCas cas[] = {
      {[] { throw EExceptionImpressionInterruption(u"Interruption impression utilisateur"); }, true, u"", u""},
      {[] { throw EExceptionImpressionAucuneDonnee(); }, true, u"", u"Aucune donnée à imprimer !"},
      {[] { throw EExceptionImpressionImpossibleEspace(u""); }, true, u"Impression impossible !",
       u"Espace trop restreint sur la page."},
      {[] { throw EExceptionImpressionImpossibleEspace(u"Reduisez la police ou les marges"); }, true,
       u"Impression impossible !", u"Espace trop restreint sur la page.\r\nReduisez la police ou les marges"},
      {[] { throw EExceptionImpressionErreur(u"erreur du document"); }, true, u"", u""},
      {[] { throw EExceptionImpressionMessage(u"Un message"); }, true, u"", u"Un message"},
      {[] { throw EExceptionImpressionAnnoncee(u"Annonce"); }, true, u"", u"Annonce"},
      {[] { throw EExceptionImpression(u"Bloc verrouillé demandé pour impression"); }, false, u"", u""},
      {[] { throw EAbortImpression(u""); }, false, u"", u""},
      {[] { throw std::runtime_error("autre"); }, false, u"", u""},
  };
  for (const TCas& c : cas) {
    TImpressionEnregistree impression;
    try {
      c.Lever();
    } catch (const std::exception& e) {
      EXPECT_EQ(TExceptionImpression::Traiter(e), c.Traitee) << StringToUtf8(c.Texte);
    }
    if (c.Texte.empty()) {
      EXPECT_TRUE(impression.Boites.empty());
    } else {
      ASSERT_EQ(impression.Boites.size(), 1u);
      EXPECT_EQ(impression.Boites[0].first, c.Titre);
      EXPECT_EQ(impression.Boites[0].second, c.Texte);
    }
  }
}

TEST(TBlocImpression, LignesEtCellulesDepuisLaLigneDeReference) {
  TBlocImpression bloc;
  bloc.Reset(nullptr, Rect(100, 50, 500, 250));
  EXPECT_EQ(bloc.HauteurCellule(), 200);
  bloc.SetHauteurCellule(20);
  EXPECT_EQ(bloc.GetLignes(0, 1), Rect(100, 50, 500, 70));
  bloc.AvancerLigneRef(3);
  bloc.FReserve = 40;
  bloc.SetHauteurCellule(-1);
  EXPECT_EQ(bloc.HauteurCellule(), 100);
  bloc.SetHauteurCellule(20);
  // A line above the reference line lies above it.
  EXPECT_EQ(bloc.GetLignes(2, 1), Rect(100, 90, 500, 110));
  EXPECT_EQ(bloc.PremierPixelYLibre(), 110);
  EXPECT_THROW(bloc.GetCellule(3, 1), EExceptionImpression);
}

TEST(TRepartiteurBloc, CopiesParFeuille) {
  const TRepartiteurBloc r;
  EXPECT_EQ(r.RepartirBlocs(7, TPrinterOrientation::poPortrait), (TSize{2, 4}));
  EXPECT_EQ(r.RepartirBlocs(7, TPrinterOrientation::poLandscape), (TSize{4, 2}));
  EXPECT_EQ(r.RepartirBlocs(65, TPrinterOrientation::poPortrait), (TSize{1, 1}));
  EXPECT_EQ(r.RepartirBlocs(30, TPrinterOrientation::poPortrait), (TSize{6, 6}));
}

TEST(TListeDocuments, PagesRangeesParDocument) {
  TListeDocuments liste;
  using O = TPrinterOrientation;
  EXPECT_TRUE(liste.AjouterPage(u"A", 1, O::poPortrait));
  EXPECT_TRUE(liste.AjouterPage(u"A", 2, O::poPortrait));
  EXPECT_TRUE(liste.AjouterPage(u"B", 3, O::poLandscape));
  EXPECT_TRUE(liste.AjouterPage(u"A", 4, O::poPortrait));
  EXPECT_FALSE(liste.AjouterPage(u"B", 2, O::poPortrait));
  EXPECT_TRUE(liste.AjouterPage(u"   ", 5, O::poPortrait));
  ASSERT_EQ(liste.Count(), 3);
  EXPECT_EQ(liste.Items(0)->FPages.Count(), 3);
  EXPECT_EQ(liste.Items(0)->FPages.Page(-1).FNumeroPage, 4);
  EXPECT_EQ(liste.Items(1)->FPages.Page(0).FOrientation, O::poLandscape);
  EXPECT_EQ(liste.Items(2)->FNom, u"DocumentSansNom");
  EXPECT_EQ(liste.DocumentUnique().FPages.Count(), 5);
  liste.SetDernierePage(99);
  EXPECT_EQ(liste.NumeroDernierePage(), 5);
  liste.SetPremierePage(0);
  EXPECT_EQ(liste.NumeroPremierePage(), 1);
  liste.SetPremierePage(4);
  liste.SetDernierePage(3);
  EXPECT_EQ(liste.NumeroPremierePage(), 3);
  EXPECT_EQ(liste.NumeroDernierePage(), 3);
  TDocument d;
  d.FNom = u"Classe 3/B";
  EXPECT_EQ(d.NomEnAscii(), u"Classe_3B");
}

}  // namespace ImpressionUtilTests
