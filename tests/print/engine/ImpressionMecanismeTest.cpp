#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "print/ImprimanteEnregistreuse.h"
#include "foundation/core/I_Progression.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/MessageBox.h"
#include "print/engine/ImpressionBloc.h"
#include "print/engine/ImpressionCible.h"
#include "print/engine/ImpressionDocuments.h"
#include "print/engine/ImpressionUtil.h"
#include "print/lists/ImprimableListe.h"
#include "ui/vcl/Canvas.h"

namespace ImpressionMecanismeTests {
using namespace ql;
using namespace ql::essais_impression;

// A list of numbered rows "<prefix> i", one per line.
class TImprimableLignes : public TImprimableListe {
 public:
  TImprimableLignes(TRapport* r, Integer n, String prefixe) : TImprimableListe(r), FN(n), FPrefixe(std::move(prefixe)) {}
  void DebuterParcours() override {
    if (SourceImprimable() && SourceImprimable() == SourceAbandonnee) throw EAbortImpressionSource(u"");
    SourcesListes().Vider();
    SourcesListes().AjouterListe(Construire<TListeSimple>(FN), false);
    TImprimableListe::DebuterParcours();
  }
  bool ImprimerLignes(TBlocImpression& b, bool) override {
    TListe* l = GetListeCourante();
    while (!l->EstEpuise() && !EstBlocPlein(b)) {
      EcrireTexteAvecMarges(*b.Canvas(), b.GetLignes(b.FNumLigneRef, 1),
                            FPrefixe + u" " + IntToStr(l->FIndiceParcoursVertical), TAlignment::taLeftJustify,
                            TAlignment::taCenter, true, u".");
      b.AvancerLigneRef(1);
      l->Avancer();
    }
    return true;
  }
  TSourceImprimable* SourceAbandonnee = nullptr;

 private:
  Integer FN;
  String FPrefixe;
};

class TProgressionEssai : public TObjetInterfacable, public IProgression {
 public:
  TProgressionEssai() : TObjetInterfacable(true) {}
  bool Interrompu() override { return ++Appels > InterrompreApres; }
  void SetTexte(StringView) override {}
  void SetTexteInfoProgression(StringView) override {}
  void SetValeur(Cardinal) override {}
  void SetValeurMin(Cardinal) override {}
  void SetValeurMax(Cardinal) override {}
  void Avancer(Cardinal) override {}
  void SetOptions(TOvPatienceOptions) override {}
  TOvPatienceOptions GetOptions() override { return {}; }
  void Afficher() override {}
  void Masquer() override {}
  int Appels = 0;
  int InterrompreApres = 1000000;
};

struct Rapport : ::testing::Test {
  TImpressionEnregistree impression;
  Possede<TRapport> rapport{Construire<TRapport>()};
  Possede<TCibleRapportImprimante> cible;
  void SetUp() override {
    cible.reset(Construire<TCibleRapportImprimante>(rapport.get()));
    rapport->SetCibleRapport(cible.get(), TypeCibleRapport::impCibleImprimante);
    rapport->Options().FAvecDate = false;
  }
  TImprimableLignes* Ajouter(Integer n, String prefixe) {
    auto* i = Construire<TImprimableLignes>(rapport.get(), n, std::move(prefixe));
    i->OptionsListe().FAvecTitre = false;
    return i;
  }
  std::vector<TPageEnregistree>& Pages() { return impression.Imprimante->Documents.at(0).Pages; }
};

TEST_F(Rapport, LesLignesSeSuiventDePageEnPageAvecEnTete) {
  Ajouter(150, u"Ligne");
  rapport->Options().FNomDuJob = u"Essai";
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(impression.Imprimante->Documents.size(), 1u);
  EXPECT_EQ(impression.Imprimante->Documents[0].Titre, u"Essai");
  ASSERT_GE(Pages().size(), 2u);
  int total = 0;
  for (std::size_t p = 0; p < Pages().size(); ++p) {
    EXPECT_EQ(Pages()[p].Compter(u"Page " + IntToStr(Int64(p + 1))), 1) << p;
    for (const auto& t : Pages()[p].Textes) total += t.Texte.rfind(u"Ligne ", 0) == 0;
  }
  EXPECT_EQ(total, 150);
  // Every text lies on the printable area, the rows from the left margin (1 cm less the
  // non-printable margin, plus the text margin).
  for (const auto& page : Pages())
    for (const auto& t : page.Textes) {
      EXPECT_TRUE(t.Position.x() >= 0 && t.Position.x() < 2380 && t.Position.y() >= 0 && t.Position.y() < 3408)
          << StringToUtf8(t.Texte);
    }
  EXPECT_NEAR(Pages()[0].Trouver(u"Ligne 0")->Position.x(), 67 + 6, 2);
  // Rows go down the page in order, inside the printable area, under the header band.
  const auto* l0 = Pages()[0].Trouver(u"Ligne 0");
  const auto* l1 = Pages()[0].Trouver(u"Ligne 1");
  ASSERT_TRUE(l0 && l1);
  EXPECT_LT(l0->Position.y(), l1->Position.y());
  EXPECT_GT(l0->Position.y(), Pages()[0].Trouver(u"Page 1")->Position.y());
  // The recorded page plays back at the size measured for the device: 10 points at 300 pixels
  // per inch.
  EXPECT_EQ(l0->TaillePixels, 42);
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);  // pages freed after printing
}

TEST_F(Rapport, RienAImprimerLeveAucuneDonneeEtRendLOrientation) {
  Ajouter(0, u"Ligne");
  rapport->Options().FOrientation = TPrinterOrientation::poLandscape;
  try {
    rapport->Lancer();
    FAIL();
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    EXPECT_EQ(e.Message(), u"Aucune donnée à imprimer !");
  }
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);
  EXPECT_EQ(rapport->Options().FOrientation, TPrinterOrientation::poLandscape);
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
}

// Rows printed on landscape pages.
class TImprimablePaysage : public TImprimableLignes {
 public:
  using TImprimableLignes::TImprimableLignes;
  TPrinterOrientation GetOrientationCourante() override { return TPrinterOrientation::poLandscape; }
};

TEST_F(Rapport, LesPagesDeLAutreOrientationSontTourneesSurLaFeuille) {
  Ajouter(3, u"A");
  Construire<TImprimablePaysage>(rapport.get(), 3, String(u"B"))->OptionsListe().FAvecTitre = false;
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 2u);
  // The printer is in landscape when the pages go out: the portrait page is turned a quarter,
  // its top-left corner going to the bottom-left of the sheet.
  const auto* a = Pages()[0].Trouver(u"A 0");
  const auto* b = Pages()[1].Trouver(u"B 0");
  ASSERT_TRUE(a && b);
  EXPECT_LT(b->Position.y(), 500);
  EXPECT_GT(a->Position.y(), 2000);
  EXPECT_LT(a->Position.x(), 500);
  // Afterwards the printer and the report have their orientation back.
  EXPECT_EQ(impression.Imprimante->FMode.Orientation, TPrinterOrientation::poPortrait);
  EXPECT_EQ(rapport->Options().FOrientation, TPrinterOrientation::poPortrait);
}

TEST_F(Rapport, QuatreCopiesParFeuilleChacuneAvecSonEnTete) {
  Ajouter(3, u"Ligne");
  rapport->Options().FNbRepetitionsPourMassicotage = 4;
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 1u);
  std::vector<QPointF> copies, entetes;
  for (const auto& t : Pages()[0].Textes) {
    if (t.Texte == u"Ligne 0") copies.push_back(t.Position);
    if (t.Texte == u"Page 1") entetes.push_back(t.Position);
  }
  ASSERT_EQ(copies.size(), 4u);
  ASSERT_EQ(entetes.size(), 4u);
  // Two columns and two rows of copies, a half page apart.
  EXPECT_NEAR(copies[1].x() - copies[0].x(), 2380 / 2, 1);
  EXPECT_NEAR(copies[2].y() - copies[0].y(), 3408 / 2, 1);
  EXPECT_NEAR(copies[3].x() - copies[2].x(), 2380 / 2, 1);
  for (const auto& p : copies) EXPECT_TRUE(p.x() < 2380 && p.y() < 3408);
}

TEST_F(Rapport, SansSourceChaqueImprimableCommenceUnePage) {
  Ajouter(3, u"A");
  Ajouter(2, u"B");
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_TRUE(Pages()[0].Trouver(u"A 2"));
  EXPECT_FALSE(Pages()[0].Trouver(u"B 0"));
  EXPECT_TRUE(Pages()[1].Trouver(u"B 1"));
}

TEST_F(Rapport, UneSourceAbandonneeEstSauteeEtUnImprimableVideNeLaissePasDePage) {
  TImprimableLignes* i = Ajouter(2, u"L");
  auto* s1 = Construire<TSourceImprimable>();
  auto* s2 = Construire<TSourceImprimable>();
  auto* s3 = Construire<TSourceImprimable>();
  rapport->AjouterSourceImprimable(s1);
  rapport->AjouterSourceImprimable(s2);
  rapport->AjouterSourceImprimable(s3);
  i->SourceAbandonnee = s2;
  Ajouter(0, u"Vide");
  ASSERT_TRUE(rapport->Lancer());
  EXPECT_EQ(Pages().size(), 2u);  // one page per printed source; none for the aborted one
  i->SourceAbandonnee = nullptr;
}

TEST_F(Rapport, ToutesLesSourcesAbandonneesNeDonnentRien) {
  TImprimableLignes* i = Ajouter(2, u"L");
  auto* s = Construire<TSourceImprimable>();
  rapport->AjouterSourceImprimable(s);
  i->SourceAbandonnee = s;
  EXPECT_THROW(rapport->Lancer(), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);
  i->SourceAbandonnee = nullptr;
}

TEST_F(Rapport, LInterruptionLibereLesPagesEtNImprimeRien) {
  Ajouter(150, u"Ligne");
  IPtr<TProgressionEssai> progression(Construire<TProgressionEssai>());
  progression->InterrompreApres = 1;
  rapport->SetProgression(progression.get());
  rapport->Options().FOrientation = TPrinterOrientation::poLandscape;
  EXPECT_THROW(rapport->Lancer(), EExceptionImpressionInterruption);
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);
  EXPECT_EQ(rapport->Options().FOrientation, TPrinterOrientation::poLandscape);
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
  EXPECT_EQ(DessinImp::ConvertisseurUnitesCourant(), nullptr);
}

TEST_F(Rapport, UneGrandeImpressionRefuseeNImprimeRien) {
  Ajouter(150, u"Ligne");
  cible->Options().FDeclencherAlerteCible = true;
  cible->Options().FLimiteAlerteCible = 1;
  impression.Reponses.push_back(IDNO);
  EXPECT_THROW(rapport->Lancer(), EExceptionImpressionInterruption);
  ASSERT_EQ(impression.Boites.size(), 1u);
  EXPECT_EQ(impression.Boites[0].first, u"Attention !");
  EXPECT_NE(impression.Boites[0].second.find(u"Vous avez lancé une impression de "), String::npos);
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
  // At the threshold exactly nothing is asked.
  cible->Options().FLimiteAlerteCible = 100;
  impression.Boites.clear();
  EXPECT_TRUE(rapport->Lancer());
  EXPECT_TRUE(impression.Boites.empty());
}

TEST_F(Rapport, LaConfigurationDeLImprimanteEstRendue) {
  Ajouter(3, u"Ligne");
  impression.Imprimante->FMode.NbCopies = 1;
  cible->OptionsImprimante().FNbCopies = 3;
  rapport->Options().FOrientation = TPrinterOrientation::poLandscape;
  ASSERT_TRUE(rapport->Lancer());
  EXPECT_EQ(impression.Imprimante->FMode.NbCopies, 1);
  EXPECT_EQ(impression.Imprimante->FMode.Orientation, TPrinterOrientation::poPortrait);
}

TEST_F(Rapport, UnDeuxiemeBlocAvantLeRenduEstRefuse) {
  Ajouter(3, u"Ligne");
  rapport->NouvellePage(true);
  rapport->SetTaillePage({1000, 1000});
  rapport->CalculerGeometriePage();
  TBlocImpression* b = rapport->GetBloc(TGouttieres(), {100, 100}, false);
  ASSERT_NE(b, nullptr);
  try {
    rapport->GetBloc(TGouttieres(), {100, 100}, false);
    FAIL();
  } catch (const EExceptionImpression& e) {
    EXPECT_EQ(e.Message(), u"Bloc verrouillé demandé pour impression");
    EXPECT_FALSE(TExceptionImpression::Traiter(e));
  }
  // A block given back blank leaves the next one exactly where it was.
  const TRect avant = b->Rect();
  rapport->ReleaseBloc(b, true);
  b = rapport->GetBloc(TGouttieres(), {100, 100}, false);
  EXPECT_EQ(b->Rect(), avant);
  rapport->ReleaseBloc(b, false);
  b = rapport->GetBloc(TGouttieres(), {100, 100}, false);
  EXPECT_EQ(b->Rect().Left, avant.Right);
  rapport->ReleaseBloc(b, false);
  rapport->LibererPages();
}

TEST_F(Rapport, LesGouttieresSeulementEntreLesBlocs) {
  rapport->NouvellePage(true);
  rapport->CalculerGeometriePage();
  const TPoint origine = rapport->OriginePage();
  const TGouttieres gouttieres(10, 20, TypeUniteImp::impPixel);
  TBlocImpression* b = rapport->GetBloc(gouttieres, {1000, 100}, false);
  EXPECT_EQ(b->Rect(), Rect(origine.X, origine.Y, origine.X + 1000, origine.Y + 100));
  rapport->ReleaseBloc(b, false);
  b = rapport->GetBloc(gouttieres, {1000, 50}, false);
  EXPECT_EQ(b->Rect(), Rect(origine.X + 1010, origine.Y, origine.X + 2010, origine.Y + 50));
  rapport->ReleaseBloc(b, false);
  // No room on the line: a new line under the lowest block, at the left edge, after the gutter.
  b = rapport->GetBloc(gouttieres, {1000, 100}, false);
  EXPECT_EQ(b->Rect(), Rect(origine.X, origine.Y + 120, origine.X + 1000, origine.Y + 220));
  rapport->ReleaseBloc(b, false);
  // Larger than what is left of the page: nothing.
  EXPECT_EQ(rapport->GetBloc(gouttieres, {100, rapport->TaillePage().cy}, false), nullptr);
  rapport->LibererPages();
}

// Asks for blocks larger than the page.
class TImprimableGrandsBlocs : public TImprimableLignes {
 public:
  using TImprimableLignes::TImprimableLignes;
  void CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions, TSize& ATaille) override {
    TImprimableLignes::CalculerTailleBloc(APageVierge, ARenvois, AOptions, ATaille);
    if (!AOptions.Contains(TypeActionBloc::impIgnorerBloc)) ATaille = {100000, 100000};
  }
};

TEST_F(Rapport, UnBlocPlusGrandQueLaPageEstRameneALaPage) {
  Construire<TImprimableGrandsBlocs>(rapport.get(), 3, String(u"G"))->OptionsListe().FAvecTitre = false;
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_TRUE(Pages()[0].Trouver(u"G 2"));
  ASSERT_FALSE(Pages()[0].Rectangles.empty());
  EXPECT_LE(Pages()[0].Rectangles.front().right(), 2380 + 10);
}

// Two lists one after the other in adaptive blocks, each followed by half a page of notes; the
// page loop's turns are counted so that a loop that never ends fails instead.
class TImprimableDeuxListes : public TImprimableListe {
 public:
  using TImprimableListe::TImprimableListe;
  void DebuterParcours() override {
    SourcesListes().Vider();
    for (const Integer n : {30, 5}) {
      auto* l = Construire<TListeSimple>(n);
      l->FPositionnementBloc = TypePositionnementBloc();
      SourcesListes().AjouterListe(l, false);
    }
    TImprimableListe::DebuterParcours();
  }
  Integer HauteurApresLignes(TBlocImpression&, bool) override {
    if (++Tours > 500) throw std::runtime_error("the page loop does not end");
    return Rapport()->TaillePage().cy / 2;
  }
  bool ImprimerLignes(TBlocImpression& b, bool) override {
    TListe* l = GetListeCourante();
    const String prefixe = SourcesListes().Items(0) == l ? u"A" : u"B";
    while (!l->EstEpuise() && !EstBlocPlein(b)) {
      EcrireTexteAvecMarges(*b.Canvas(), b.GetLignes(b.FNumLigneRef, 1), prefixe + u" " + IntToStr(l->FIndiceParcoursVertical),
                            TAlignment::taLeftJustify, TAlignment::taCenter, true, u".");
      b.AvancerLigneRef(1);
      l->Avancer();
    }
    return true;
  }
  int Tours = 0;
};

TEST_F(Rapport, UneListeQuiNeTientPasDansLeResteDeLaPageVaALaSuivante) {
  Construire<TImprimableDeuxListes>(rapport.get())->OptionsListe().FAvecTitre = false;
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_TRUE(Pages()[0].Trouver(u"A 29"));
  EXPECT_FALSE(Pages()[0].Trouver(u"B 0"));
  EXPECT_TRUE(Pages()[1].Trouver(u"B 0"));
  EXPECT_TRUE(Pages()[1].Trouver(u"B 4"));
}

TEST_F(Rapport, UneCibleConfigureeAvantLeLancementRendLaConfigurationDOrigine) {
  Ajouter(3, u"Ligne");
  impression.Imprimante->FMode.NbCopies = 1;
  cible->OptionsImprimante().FNbCopies = 3;
  rapport->ConfigurerCible();
  ASSERT_TRUE(rapport->Lancer());
  EXPECT_EQ(impression.Imprimante->FMode.NbCopies, 1);
}

TEST_F(Rapport, UnApercuRefaitRemplaceSesPages) {
  Ajouter(150, u"Ligne");
  rapport->LancerApercu();
  const Integer pages = rapport->NumeroDernierePage();
  ASSERT_GE(pages, 2);
  rapport->LancerApercu();
  EXPECT_EQ(rapport->NumeroDernierePage(), pages);
  EXPECT_EQ(cible->ListeDocuments().NombrePagesTotal(), pages);
  rapport->LibererApercu();
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);
}

// Rows in adaptive blocks: the next printable of the same source goes on under them.
class TImprimableLignesAdaptatives : public TImprimableLignes {
 public:
  using TImprimableLignes::TImprimableLignes;
  void DebuterParcours() override {
    TImprimableLignes::DebuterParcours();
    SourcesListes().Items(0)->FPositionnementBloc = TypePositionnementBloc();
  }
};

TEST_F(Rapport, DeuxImprimablesSurUneFeuilleDeCopiesSontDansChaqueCopie) {
  for (const Integer copies : {1, 4}) {
    SCOPED_TRACE(copies);
    impression.Imprimante->Documents.clear();
    rapport->Options().FNbRepetitionsPourMassicotage = copies;
    rapport->ViderSourcesImprimable();
    rapport->AjouterSourceImprimable(Construire<TSourceImprimable>());
    if (rapport->NombreImprimables() == 0)
      for (const char16_t* prefixe : {u"A", u"B"})
        Construire<TImprimableLignesAdaptatives>(rapport.get(), 3, String(prefixe))->OptionsListe().FAvecTitre = false;
    ASSERT_TRUE(rapport->Lancer());
    ASSERT_EQ(Pages().size(), 1u);
    EXPECT_EQ(Pages()[0].Compter(u"A 2"), copies);
    EXPECT_EQ(Pages()[0].Compter(u"B 2"), copies);
    // Each copy holds B under A.
    std::vector<QPointF> a, b;
    for (const auto& t : Pages()[0].Textes) {
      if (t.Texte == u"A 2") a.push_back(t.Position);
      if (t.Texte == u"B 0") b.push_back(t.Position);
    }
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(b[i].x(), a[i].x(), 1);
      EXPECT_GT(b[i].y(), a[i].y());
    }
  }
}

TEST_F(Rapport, UnePageRetireeNeLaissePasSesCopiesSurLaPrecedente) {
  rapport->Options().FNbRepetitionsPourMassicotage = 4;
  Ajouter(3, u"A");
  TImprimableLignes* vide = Ajouter(0, u"Vide");
  vide->OptionsListe().FAvecTitre = true;
  vide->OptionsListe().FTitre = u"Vide";
  Ajouter(3, u"C");
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(Pages()[0].Compter(u"A 2"), 4);
  EXPECT_EQ(Pages()[0].Compter(u"Vide"), 0);
  EXPECT_EQ(Pages()[1].Compter(u"C 2"), 4);
}

TEST_F(Rapport, UneCibleLibereeSansFermerLApercuRendLaConfiguration) {
  Ajouter(3, u"Ligne");
  impression.Imprimante->FMode.NbCopies = 1;
  cible->OptionsImprimante().FNbCopies = 3;
  rapport->LancerApercu();
  ASSERT_EQ(impression.Imprimante->FMode.NbCopies, 3);
  rapport->SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune);
  cible.reset();
  EXPECT_EQ(impression.Imprimante->FMode.NbCopies, 1);
}

// Three whole-page blocks that leave footnotes pending; the page loop's turns are counted.
class TImprimableAvecRenvois : public TImprimable {
 public:
  using TImprimable::TImprimable;
  void DebuterParcours() override {
    TImprimable::DebuterParcours();
    FIndice = 0;
    FRenvois = true;
  }
  void CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions, TSize& ATaille) override {
    if (++Tours > 500) throw std::runtime_error("the page loop does not end");
    TImprimable::CalculerTailleBloc(APageVierge, ARenvois, AOptions, ATaille);
  }
  bool ImprimerBloc(TBlocImpression& b, bool) override {
    EcrireTexteAvecMarges(*b.Canvas(), b.Rect(), u"Bloc " + IntToStr(FIndice), TAlignment::taLeftJustify,
                          TAlignment::taLeftJustify, true, u".");
    return true;
  }
  void AvancerBloc() override { FIndice = std::min(FIndice + 1, 3); }
  bool EstEpuise() override { return FIndice >= 3; }
  bool ADesRenvois() override { return FRenvois; }
  void ImprimerRenvois(TBlocImpression&, bool) override {
    FRenvois = false;
    ++Renvois;
  }
  int Tours = 0;
  int Renvois = 0;

 private:
  int FIndice = 0;
  bool FRenvois = false;
};

TEST_F(Rapport, DesRenvoisQuiNeSImprimentPasNeRetiennentPasLaBoucle) {
  struct TCas {
    TypeGestionRenvoisImp Gestion;
    int Renvois;
    std::size_t Pages;
  };
  for (const TCas& cas : {TCas{TypeGestionRenvoisImp::impRenvoisAucun, 0, 3},
                          TCas{TypeGestionRenvoisImp::impRenvoisCumulesALaFin, 1, 4}}) {
    SCOPED_TRACE(static_cast<int>(cas.Gestion));
    impression.Imprimante->Documents.clear();
    while (rapport->NombreImprimables() > 0) TObject::Free(rapport->GetImprimable(0));
    auto* imprimable = Construire<TImprimableAvecRenvois>(rapport.get());
    imprimable->Options().FGestionRenvois = cas.Gestion;
    ASSERT_TRUE(rapport->Lancer());
    EXPECT_EQ(imprimable->Renvois, cas.Renvois);
    ASSERT_EQ(Pages().size(), cas.Pages);
    EXPECT_TRUE(Pages()[2].Trouver(u"Bloc 2"));
  }
}

// Blocks of a quarter page in adaptive placement, each used to its bottom.
class TImprimableAvecRenvoisAdaptatif : public TImprimableAvecRenvois {
 public:
  using TImprimableAvecRenvois::TImprimableAvecRenvois;
  void CalculerTailleBloc(bool APageVierge, bool ARenvois, TypePositionnementBloc& AOptions, TSize& ATaille) override {
    TImprimableAvecRenvois::CalculerTailleBloc(APageVierge, ARenvois, AOptions, ATaille);
    AOptions = TypePositionnementBloc();
    ATaille.cy /= 4;
  }
  bool ImprimerBloc(TBlocImpression& b, bool p) override {
    TImprimableAvecRenvois::ImprimerBloc(b, p);
    b.FPosLigneRef = b.Rect().Height();
    return true;
  }
};

TEST_F(Rapport, LesRenvoisRestantsVontSurUnePageNeuveMemeSIlResteDeLaPlace) {
  auto* imprimable = Construire<TImprimableAvecRenvoisAdaptatif>(rapport.get());
  imprimable->Options().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
  ASSERT_TRUE(rapport->Lancer());
  EXPECT_EQ(imprimable->Renvois, 1);
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_TRUE(Pages()[0].Trouver(u"Bloc 0"));
  EXPECT_TRUE(Pages()[0].Trouver(u"Bloc 2"));
  EXPECT_EQ(Pages()[1].Compter(u"Page 2"), 1);
}

// Rows taller than any page: a row is drawn only when it fits in the block.
class TImprimableLignesGeantes : public TImprimableLignes {
 public:
  using TImprimableLignes::TImprimableLignes;
  bool ImprimerLignes(TBlocImpression& b, bool) override {
    if (++Tours > 500) throw std::runtime_error("the page loop does not end");
    TListe* l = GetListeCourante();
    while (!l->EstEpuise() && LigneTientDansBloc(b, 100000)) {
      b.AvancerLigneRef(1);
      l->Avancer();
    }
    return true;
  }
  int Tours = 0;
};

TEST_F(Rapport, UneLigneQuiNeTientSurAucunePageEstSignalee) {
  Construire<TImprimableLignesGeantes>(rapport.get(), 2, String(u"G"))->OptionsListe().FAvecTitre = false;
  try {
    rapport->Lancer();
    FAIL();
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    EXPECT_EQ(e.Message(), u"Reduisez la police ou les marges");
  }
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
  EXPECT_EQ(rapport->NumeroDernierePage(), 0);
}

TEST_F(Rapport, UnImprimableQuiSuitUnePageRetireeNEcritPasSurLaPagePrecedente) {
  rapport->AjouterSourceImprimable(Construire<TSourceImprimable>());
  Ajouter(3, u"A");
  Construire<TImprimablePaysage>(rapport.get(), 0, String(u"Vide"))->OptionsListe().FAvecTitre = false;
  Construire<TImprimablePaysage>(rapport.get(), 3, String(u"C"))->OptionsListe().FAvecTitre = false;
  ASSERT_TRUE(rapport->Lancer());
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_TRUE(Pages()[0].Trouver(u"A 2"));
  EXPECT_FALSE(Pages()[0].Trouver(u"C 0"));
  EXPECT_TRUE(Pages()[1].Trouver(u"C 2"));
  EXPECT_EQ(Pages()[1].Compter(u"Page 2"), 1);
}

TEST_F(Rapport, DesMargesPlusLargesQueLaFeuilleSontSignalees) {
  Ajouter(3, u"Ligne");
  rapport->Options().FMargesPage = TMarges(12, 1, 12, 1);
  try {
    rapport->Lancer();
    FAIL();
  } catch (const EExceptionImpressionImpossibleEspace& e) {
    EXPECT_EQ(e.Message(), u"Reduisez la police ou les marges");
  }
  EXPECT_TRUE(impression.Imprimante->Documents.empty());
}

}  // namespace ImpressionMecanismeTests
