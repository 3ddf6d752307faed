// The composition's layout arithmetic and the splitters' coordinates, without a window.
#include <gtest/gtest.h>

#include <functional>

#include "app/display/CompositionAffichageParametre.h"
#include "app/display/OvAffichage.h"
#include "app/display/OvCompositionAffichage.h"
#include "foundation/core/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/ControlesPeints.h"

namespace ql {
namespace CompositionAffichageTests {

using namespace OvCompositionAffichage;

// A list that uses the width it is given, or a fixed one, and may ask for a lower top.
class TListeEssai : public TObjetInterfacable, public virtual IAffichageListe {
  QL_CLASS(TListeEssai, TObjetInterfacable)
 public:
  TListeEssai() : TObjetInterfacable(false) {}
  TControle* Controle() override { return nullptr; }
  Byte GetGenreListe() override { return 0; }
  void Inserer(TControle*) override {}
  void Retirer() override {}
  void Placer(Word, TRect& R) override {
    Recus.push_back(R);
    if (Regle) Regle(R);
  }
  void Actualiser() override {}
  std::function<void(TRect&)> Regle;
  std::vector<TRect> Recus;
};

class TFicheEssai : public TObjetInterfacable, public virtual IAffichage {
  QL_CLASS(TFicheEssai, TObjetInterfacable)
 public:
  TFicheEssai() : TObjetInterfacable(false) {}
  TControle* Controle() override { return nullptr; }
  void Inserer(TControle*) override {}
  void Retirer() override {}
  void Dimensionner(Word, TSize& T) override {
    if (Largeur) T.cx = Largeur;
  }
  void Placer(Word, TSize& T, TPoint& O) override {
    Taille = T;
    Origine = O;
  }
  void Actualiser() override {}
  Integer Largeur = 0;
  TSize Taille;
  TPoint Origine;
};

TEST(CompositionSeparateurs, CoordonneesBornees) {
  EXPECT_EQ(CoordonneeLue(0, 300), 0);
  EXPECT_EQ(CoordonneeEcrite(10, 300), 20);
  EXPECT_EQ(CoordonneeEcrite(290, 300), 280);
  EXPECT_EQ(CoordonneeEcrite(150, 300), 150);
  EXPECT_EQ(CoordonneeLue(10, 300), 20);
  EXPECT_EQ(CoordonneeLue(400, 300), 280);
  EXPECT_EQ(ClasseTailleParametre, 0x0505);
}

TEST(CompositionDisposition, SansFichePrincipaleRienNEstPlace) {
  TListeEssai liste;
  const TResultatDisposition r = Disposer({800, 600}, &liste, nullptr, nullptr);
  EXPECT_TRUE(liste.Recus.empty());
  EXPECT_EQ(r.Passes, 0);
}

// A splitter never set: the lists take what the main form leaves (W - SW - 15).
TEST(CompositionDisposition, ListeEtFicheSansSeparateurPositionne) {
  TListeEssai liste;
  TFicheEssai fiche;
  fiche.Largeur = 500;
  TParametresDisposition p{800, 600, 0x0203, true, 0};
  const TResultatDisposition r = Disposer(p, &liste, nullptr, &fiche);
  ASSERT_EQ(liste.Recus.size(), 1u);
  EXPECT_EQ(liste.Recus[0], Rect(5, 5, 800 - 500 - 15, 595));
  EXPECT_EQ(r.PositionSeparateurAffichage, 285);
  EXPECT_EQ(r.LongueurSeparateurAffichage, 590);
  EXPECT_EQ(fiche.Origine, (TPoint{290, 5}));
  EXPECT_EQ(fiche.Taille, (TSize{505, 590}));
  EXPECT_FALSE(r.SeparateurListesPlace);

  // With the splitter set, the lists end at its coordinate; a limited form keeps its width.
  p.CoordonneeAffichage = 200;
  p.LargeurFicheLimitee = true;
  Disposer(p, &liste, nullptr, &fiche);
  EXPECT_EQ(liste.Recus.back().Right, 200);
  EXPECT_EQ(fiche.Origine, (TPoint{205, 5}));
  EXPECT_EQ(fiche.Taille.cx, 500);
  // Without a primary list the form starts at the lists' left.
  Disposer(p, nullptr, nullptr, &fiche);
  EXPECT_EQ(fiche.Origine, (TPoint{5, 5}));
}

TEST(CompositionDisposition, DeuxListesSansSeparateurDansLaMemeColonne) {
  TListeEssai principale;
  TListeEssai secondaire;
  TFicheEssai fiche;
  fiche.Largeur = 500;
  principale.Regle = [](TRect& R) { R.Right = 150; };
  TParametresDisposition p{800, 600, 0, false, 0, false, 0, true};
  const TResultatDisposition r = Disposer(p, &principale, &secondaire, &fiche);
  ASSERT_EQ(secondaire.Recus.size(), 1u);
  EXPECT_EQ(principale.Recus[0], Rect(5, 5, 285, 595));
  // Offered the primary's width, in the same column rectangle.
  EXPECT_EQ(secondaire.Recus[0], Rect(5, 5, 150, 595));
  EXPECT_EQ(r.ZoneListes.Right, 150);
  EXPECT_EQ(r.Passes, 1);
}

TEST(CompositionDisposition, SeparateurDesListesEtRetourDeLaSecondaire) {
  TListeEssai principale;
  TListeEssai secondaire;
  TFicheEssai fiche;
  fiche.Largeur = 500;
  // The secondary list needs 300 pixels from its top: it moves its top up once.
  secondaire.Regle = [](TRect& R) {
    if (R.Bottom - R.Top < 300) R.Top = R.Bottom - 300;
  };
  TParametresDisposition p{800, 600, 0, true, 0, true, 400};
  const TResultatDisposition r = Disposer(p, &principale, &secondaire, &fiche);
  ASSERT_EQ(principale.Recus.size(), 2u);
  EXPECT_EQ(principale.Recus[0].Bottom, 400);
  EXPECT_EQ(secondaire.Recus[0].Top, 405);
  // Second pass: the split moves to 5 pixels above the top the secondary list took.
  EXPECT_EQ(principale.Recus[1].Bottom, 290);
  EXPECT_EQ(secondaire.Recus[1], Rect(5, 295, 285, 595));
  EXPECT_TRUE(r.SeparateurListesPlace);
  EXPECT_EQ(r.PositionSeparateurListes, 290);
  EXPECT_EQ(r.LongueurSeparateurListes, 280);

  // A splitter never set starts the split at the area's bottom.
  p.CoordonneeListes = 0;
  secondaire.Regle = nullptr;
  principale.Recus.clear();
  Disposer(p, &principale, &secondaire, &fiche);
  EXPECT_EQ(principale.Recus[0].Bottom, 595);
}

// Lists whose widths never settle stop after a bounded number of passes.
TEST(CompositionDisposition, LargeursQuiNeSeStabilisentJamais) {
  TListeEssai principale;
  TListeEssai secondaire;
  TFicheEssai fiche;
  principale.Regle = [n = 0](TRect& R) mutable { R.Right = 200 + (n++ % 2) * 50; };
  secondaire.Regle = [](TRect& R) { R.Right = 100; };
  const TResultatDisposition r = Disposer({800, 600}, &principale, &secondaire, &fiche);
  EXPECT_EQ(r.Passes, PassesMaxDisposition);
}

TEST(CompositionDisposition, AjustementDeLaZoneDesListes) {
  TListeEssai liste;
  TFicheEssai fiche;
  Disposer({800, 600, 0x0101}, &liste, nullptr, &fiche, [](Word F, TRect& A) {
    EXPECT_EQ(F, 0x0101);
    A.Top = 30;
  });
  EXPECT_EQ(liste.Recus[0].Top, 30);
}

}  // namespace CompositionAffichageTests
}  // namespace ql

// ---- The composition with its panel, under the offscreen platform

namespace ql {
namespace CompositionAffichageTests {

std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}
bool PanneInsertion = false;
// Runs inside the primary list's refresh.
std::function<void()> PendantActualisationListe;

class TListeComposant : public TCadre, public virtual IAffichageListe {
 public:
  explicit TListeComposant(TComposant* o) : TCadre(o) {}
  TControle* Controle() override { return this; }
  Byte GetGenreListe() override { return 7; }
  void Inserer(TControle* p) override {
    if (PanneInsertion) throw Exception(u"panne d'insertion");
    SetParent(p);
    Journal().push_back("liste inserer " + StringToUtf8(p->Name()));
  }
  void Retirer() override { Journal().push_back("liste retirer"); }
  void Placer(Word, TRect& R) override {
    R.Right = std::min<Integer>(R.Right, 200);
    SetBounds(R.Left, R.Top, R.Width(), R.Height());
  }
  void Actualiser() override {
    Journal().push_back("liste actualiser");
    if (PendantActualisationListe) PendantActualisationListe();
  }
};

class TFicheComposant : public TCadre, public virtual IAffichage {
 public:
  explicit TFicheComposant(TComposant* o) : TCadre(o) {}
  TControle* Controle() override { return this; }
  void Inserer(TControle* p) override { SetParent(p); }
  void Retirer() override { Journal().push_back("fiche retirer"); }
  void Dimensionner(Word, TSize& T) override { T.cx = 400; }
  void Placer(Word F, TSize& T, TPoint& O) override {
    Journal().push_back("fiche placer " + std::to_string(F));
    SetBounds(O.X, O.Y, T.cx, T.cy);
  }
  void Actualiser() override { Journal().push_back("fiche actualiser"); }
};

class CompositionAvecPanneau : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    PanneInsertion = false;
    parent = Construire<TCadre>(nullptr);
    parent->SetBounds(0, 0, 800, 600);
    affichage = Construire<TOvAffichage>(nullptr, u"AFFICHAGE");
    affichage->ClasseListePrincipale = &CreerComposant<TListeComposant>;
    affichage->ClasseFichePrincipale = &CreerComposant<TFicheComposant>;
    affichage->ModeSeparateurAffichage = 1;
  }
  void TearDown() override {
    composition.ChangerAffichage(nullptr, nullptr);
    TObject::Free(affichage);
    TObject::Free(parent);
    ProcAfficherBoiteMessage = nullptr;
    PendantActualisationListe = nullptr;
  }
  TControle* Panneau() const {
    for (TControle* c : parent->Controls())
      if (c->Name() == u"FPanelZoneClientDyn") return c;
    return nullptr;
  }
  TCadre* parent;
  TOvAffichage* affichage;
  TCompositionAffichageParametre composition;
};

TEST_F(CompositionAvecPanneau, ConstruitDockeEtDispose) {
  composition.ChangerAffichage(affichage, parent);
  EXPECT_EQ(composition.AffichageCourant(), affichage);
  TControle* panneau = Panneau();
  ASSERT_NE(panneau, nullptr);
  EXPECT_TRUE(panneau->Visible());
  EXPECT_EQ(panneau->BoundsRect(), Rect(0, 0, 800, 600));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"liste inserer FPanelZoneClientDyn", "liste actualiser",
                                                 "fiche placer 1285"}));
  // The list kept 200 pixels: the form starts 5 pixels after it and takes the rest.
  EXPECT_EQ(composition.LargeurZone(), 800);
  EXPECT_EQ(composition.GenreListeCourante(), 7);
  EXPECT_EQ(composition.ControleSelecteurPeriode(3)->BoundsRect(), Rect(205, 5, 795, 595));
  EXPECT_EQ(composition.ControleSelecteurPeriode(2), nullptr);

  Journal().clear();
  composition.RafraichirAffichage(true, true);
  composition.RafraichirAffichage(false, true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"liste actualiser", "fiche actualiser"}));

  Journal().clear();
  composition.ChangerAffichage(nullptr, nullptr);
  EXPECT_EQ(composition.AffichageCourant(), nullptr);
  EXPECT_EQ(Panneau(), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"liste retirer", "fiche retirer"}));
}

TEST_F(CompositionAvecPanneau, ErreurAuChangementMontreeAvecSonTitre) {
  std::vector<std::pair<String, String>> boites;
  ProcAfficherBoiteMessage = [&](bool, StringView texte, StringView titre, GenreBoiteMessage, BoutonsMessage,
                                 TControle*, bool) {
    boites.emplace_back(String(texte), String(titre));
    return 1;
  };
  PanneInsertion = true;
  composition.ChangerAffichage(affichage, parent);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].first, u"panne d'insertion");
  EXPECT_EQ(boites[0].second, u"Exception lors du changement de l'affichage");
  // Nothing half built stays: no display is taken for shown, no hidden panel is left behind,
  // and a layout asked for later has nothing to place.
  EXPECT_EQ(composition.AffichageCourant(), nullptr);
  EXPECT_EQ(Panneau(), nullptr);
  EXPECT_EQ(composition.LargeurZone(), 0);
  Journal().clear();
  composition.Disposer();
  EXPECT_TRUE(Journal().empty());
  // The busy flag is cleared: the next change runs.
  PanneInsertion = false;
  composition.ChangerAffichage(affichage, parent);
  EXPECT_NE(Panneau(), nullptr);
}

TEST_F(CompositionAvecPanneau, UnRafraichissementImbriqueGardeLaProtection) {
  composition.ChangerAffichage(affichage, parent);
  // The list's refresh asks for the main form's, then for another display: the change waits for
  // no refresh to run, also after the nested refresh ended (the list would go during its own
  // refresh).
  PendantActualisationListe = [this] {
    PendantActualisationListe = nullptr;
    composition.RafraichirAffichage(false, true);
    composition.ChangerAffichage(nullptr, nullptr);
  };
  Journal().clear();
  composition.RafraichirAffichage(true, false);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"liste actualiser", "fiche actualiser"}));
  EXPECT_EQ(composition.AffichageCourant(), affichage);
  // Once the refresh is over, changes run again.
  composition.ChangerAffichage(nullptr, nullptr);
  EXPECT_EQ(composition.AffichageCourant(), nullptr);
}

class TUtilisateurSeparateur : public virtual IUserSeparateur {
 public:
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }
  void SeparateurDeplace() override { ++Deplacements; }
  Integer Deplacements = 0;
};

TEST_F(CompositionAvecPanneau, GlissementDuSeparateurBorne) {
  TCadre* hote = Construire<TCadre>(nullptr);
  hote->SetBounds(0, 0, 300, 200);
  TUtilisateurSeparateur utilisateur;
  TGestionSeparateurAffichage* s = Construire<TGestionSeparateurAffichage>(&utilisateur, hote, affichage, nullptr);
  EXPECT_EQ(s->GetCoordonneeSeparatrice(), 0);
  s->Deplacer(TPoint{100, 0});
  EXPECT_EQ(utilisateur.Deplacements, 0);  // not dragging
  s->Enfoncer();
  s->Deplacer(TPoint{10, 50});
  EXPECT_EQ(affichage->PositionSeparateurAffichage, 20);
  s->Deplacer(TPoint{290, 50});
  EXPECT_EQ(affichage->PositionSeparateurAffichage, 280);
  EXPECT_EQ(s->Barre()->BoundsRect().Left, 290);
  s->SetPositionMaxi(250);
  s->Deplacer(TPoint{260, 50});
  EXPECT_EQ(affichage->PositionSeparateurAffichage, 280);
  s->Relacher();
  EXPECT_FALSE(s->Glissement());
  EXPECT_EQ(utilisateur.Deplacements, 3);
  TObject::Free(s);
  TObject::Free(hote);
}

}  // namespace CompositionAffichageTests
}  // namespace ql
