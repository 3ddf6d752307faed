// The assignments of the current base: texts, closed grading, extraction flags, walks over a
// teacher's or a group's services, counts, mark statistics and dates.
#include <gtest/gtest.h>

#include <vector>

#include "business/objects/VerDevoir.h"
#include "business/rules/VerUtilisateurConnecte.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationPeriodeNotationClasse.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/tables/TableKel_RelationProfMetaMatiere.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_SousMatiere.h"
#include "tests/business/BaseCouranteEssai.h"
#include "tests/business/DevoirsEssai.h"
#include "tests/business/InstantaneCurseurs.h"

namespace DevoirsTest {
using namespace ql;
using namespace ql::essai_metier;
namespace V = ql::VerDevoir;
using GS = TypeGenreService;

class Devoirs : public ::testing::Test {
 protected:
  void SetUp() override {
    Maths = BaseCouranteEssai::Creer<TypeMatiere>(B.Base->XiMatiere, [](TypeMatiere& m) { m.Code = u"MATHS"; });
    Algebre = BaseCouranteEssai::Creer<TypeSousMatiere>(B.Base->GetTable<TXiSousMatiere>(),
                                                        [&](TypeSousMatiere& m) { m.NumeroMatiereMere = Maths; });
    C1 = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
    C2 = BaseCouranteEssai::Creer<TypeClasse>(B.Base->XiClasse);
    Groupe = BaseCouranteEssai::Creer<TypeGroupe>(B.Base->XiGroupe);
    P1 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
    P2 = BaseCouranteEssai::Creer<TypeProfesseur>(B.Base->XiProfesseur);
    Periode = Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation, [](TypePeriodeNotation& p) { p.Libelle = u"P1"; });
    Close = Creer<TypePeriodeNotation>(B.Base->XiPeriodeNotation, [](TypePeriodeNotation& p) { p.Libelle = u"P2"; });
    // Maths of 4A with its algebra sub-service (another teacher); the group's maths and its 4B part.
    S = Service(GS::GS_Matiere, Maths, C1, 0, P1, 0);
    SousS = Service(GS::GS_SousMatiere, Algebre, C1, 0, P2, Ident(S));
    SGroupe = Service(GS::GS_Matiere, Maths, 0, Groupe, P1, 0);
    Partie = Service(GS::GS_Matiere, Maths, C2, Groupe, P1, Ident(SGroupe));
    // The second period is active for the maths of 4A, and its marks are closed for 4A.
    Creer<TypeRelationPeriodeNotationService>(B.Base->XiRelationPeriodeNotationService,
                                              [&](TypeRelationPeriodeNotationService& r) {
                                                r.NumeroService = S;
                                                r.NumeroPeriodeNotation = Close;
                                                r.PeriodeActive = true;
                                              });
    Creer<TypeRelationPeriodeNotationClasse>(B.Base->XiRelationPeriodeNotationClasse,
                                             [&](TypeRelationPeriodeNotationClasse& r) {
                                               r.NumeroClasse = C1;
                                               r.NumeroPeriodeNotation = Close;
                                               r.NoteCloturee = true;
                                             });
    D1 = Devoir(S, 10, Periode);
    D2 = Devoir(SousS, 20, Periode);
    D3 = Devoir(Partie, 30, Periode);
    D4 = Devoir(S, 40, Close);
  }
  template <typename T, typename X>
  static Cardinal Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
    return BaseCouranteEssai::Creer<T>(ATable, ARemplir);
  }
  Cardinal Ident(Cardinal AService) { return OutilsTables::Champ(*B.Base->XiService, AService, &TypeService::Ident); }
  Cardinal Service(GS AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf, Cardinal APere) {
    const Cardinal n = Creer<TypeService>(B.Base->XiService, [&](TypeService& s) {
      s.GenreService = AGenre;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
    });
    TypeService s;
    B.Base->XiService->Lire(n, s);
    s.IdentServicePere = APere != 0 ? APere : s.Ident;
    B.Base->XiService->Modifier(n, s);
    return n;
  }
  // An assignment of the service on day ADate, related to it in the period.
  Cardinal Devoir(Cardinal AService, Integer ADate, Cardinal APeriode) {
    const Cardinal d = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& r) {
      r.NumeroService = AService;
      r.DateDevoir = TDateTime(45000.0 + ADate);
      r.Bareme = ComposerNote(20, 0);
    });
    Lier(d, AService, APeriode);
    return d;
  }
  Cardinal Lier(Cardinal ADevoir, Cardinal AService, Cardinal APeriode) {
    return Creer<TypeRelationDevoirService>(B.Base->XiRelationDevoirService, [&](TypeRelationDevoirService& r) {
      r.NumeroDevoir = ADevoir;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = APeriode;
      r.NumeroPeriodeNotationSecondaire = 0;
    });
  }
  void Changer(Cardinal ADevoir, const std::function<void(TypeDevoir&)>& AChangement) {
    TypeDevoir d;
    B.Base->XiDevoir->Lire(ADevoir, d);
    AChangement(d);
    B.Base->XiDevoir->Modifier(ADevoir, d);
  }
  TypeDevoir Lire(Cardinal ADevoir) {
    TypeDevoir d;
    B.Base->XiDevoir->Lire(ADevoir, d);
    return d;
  }
  static bool Noter(void* AListe) {
    static_cast<std::vector<Cardinal>*>(AListe)->push_back(
        Parcours::NumeroCourant(GetBaseCourante()->XiDevoir));
    return false;
  }

  BaseCouranteEssai B;
  Cardinal Maths = 0, Algebre = 0, C1 = 0, C2 = 0, Groupe = 0, P1 = 0, P2 = 0, Periode = 0, Close = 0;
  Cardinal S = 0, SousS = 0, SGroupe = 0, Partie = 0, D1 = 0, D2 = 0, D3 = 0, D4 = 0;
};

TEST_F(Devoirs, TextesDuBaremeEtDeLaDateDeCreation) {
  Changer(D1, [](TypeDevoir& d) { d.DateCreation = EncodeDateTime(2024, 10, 3, 14, 5, 0, 0); });
  Changer(D2, [](TypeDevoir& d) {
    d.DateCreation = TDateTime(0.75);  // a time without a day: no creation date
    d.Bareme = ComposerNote(10, 25);   // written without decimals
  });
  EXPECT_EQ(TDevoir::StrBareme(D1), u"/20");
  EXPECT_EQ(TDevoir::StrBareme(D2), u"/10");
  EXPECT_EQ(TDevoir::StrBareme(999), u"");
  EXPECT_EQ(TDevoir::StrDateCreation(D1), u"03/10/24 à 14:05");
  EXPECT_EQ(TDevoir::StrDateCreation(D2), u"");
  EXPECT_EQ(TDevoir::StrDateCreation(0), u"");
  Parcours::Acceder(B.Base->XiDevoir, D1);
  EXPECT_EQ(V::StrBaremeDevoirCourant(), u"/20");
  EXPECT_EQ(V::StrDateCreationDevoirCourant(), u"03/10/24 à 14:05");
}

TEST_F(Devoirs, ModificationDansLeFichierEtIdentifiant) {
  Changer(D3, [](TypeDevoir& d) { d.ModificationClient = true; });
  EXPECT_TRUE(TDevoir::DevoirNumeroModifieDansQuillary(D3));
  EXPECT_FALSE(TDevoir::DevoirNumeroModifieDansQuillary(D1));
  EXPECT_FALSE(TDevoir::DevoirNumeroModifieDansQuillary(999));
  ASSERT_TRUE(V::ChercherDevoirParIdent(Lire(D3).Ident));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiDevoir), D3);
  EXPECT_TRUE(V::DevoirCourantModifieDansQuillary());
  EXPECT_FALSE(V::ChercherDevoirParIdent(987654));
  EXPECT_EQ(Parcours::NumeroCourant(B.Base->XiDevoir), D3);
}

TEST_F(Devoirs, NotationClotureeEtVerrouillage) {
  EXPECT_TRUE(TDevoir::NotationClotureePourLeDevoirNumero(D4));   // its period is closed for 4A
  EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(D1));
  EXPECT_FALSE(TDevoir::NotationClotureePourLeDevoirNumero(999));
  // Related to the maths of 4A in the closed period as its secondary one.
  const Cardinal r = Lier(D3, S, Periode);
  TypeRelationDevoirService relation;
  B.Base->XiRelationDevoirService->Lire(r, relation);
  relation.NumeroPeriodeNotationSecondaire = Close;
  B.Base->XiRelationDevoirService->Modifier(r, relation);
  EXPECT_TRUE(TDevoir::NotationClotureePourLeDevoirNumero(D3));
  Changer(D2, [](TypeDevoir& d) { d.Verrouille = true; });
  struct Cas { Cardinal Devoir; bool Attendu; } cas[] = {{D1, false}, {D2, true}, {D4, true}, {0, false}};
  for (const Cas& c : cas) {
    Parcours::Acceder(B.Base->XiDevoir, c.Devoir);
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_EQ(V::DevoirCourantVerrouilleOuClos(), c.Attendu) << c.Devoir;
    EXPECT_TRUE(avant.Inchanges());
  }
}

TEST_F(Devoirs, LienAUnServiceFils) {
  EXPECT_TRUE(TDevoir::LieAuUnServiceFilsDuServiceNumero(D2, S));    // through the algebra
  EXPECT_FALSE(TDevoir::LieAuUnServiceFilsDuServiceNumero(D1, S));   // the service itself is no child
  EXPECT_TRUE(TDevoir::LieAuUnServiceFilsDuServiceNumero(D3, SGroupe));
  EXPECT_FALSE(TDevoir::LieAuUnServiceFilsDuServiceNumero(D2, SGroupe));
  EXPECT_FALSE(TDevoir::LieAuUnServiceFilsDuServiceNumero(D2, 999));
}

TEST_F(Devoirs, ExtractionEtPeriodeActive) {
  // New assignments carry both marks; D2 leaves the period, D3 the list.
  Parcours::Acceder(B.Base->XiDevoir, D2);
  EXPECT_TRUE(V::ExtraireDevoirCourantDansPeriode(false));
  Parcours::Acceder(B.Base->XiDevoir, D3);
  EXPECT_TRUE(V::ExtraireDevoirCourantDansListe(false));
  EXPECT_FALSE(Lire(D3).EstExtraitListe);
  EXPECT_TRUE(Lire(D3).EstExtraitPeriode);
  EXPECT_EQ(TDevoir::ListeDevoirsDeLaPeriodeActive(), (std::vector<Cardinal>{D1, D3, D4}));
  std::vector<Cardinal> vus;
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_FALSE(V::ParcourirDevoirsDeLaPeriode(&Devoirs::Noter, &vus));
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(vus, (std::vector<Cardinal>{D1, D4, D3}));  // those of the list first
  // Walk callbacks over every assignment.
  EXPECT_FALSE(V::ParcourirDevoirs(&V::RetirerDevoirCourantDeLaListe, nullptr));
  EXPECT_TRUE(avant.Inchanges());
  for (const Cardinal d : {D1, D2, D3, D4}) EXPECT_FALSE(Lire(d).EstExtraitListe) << d;
  V::ParcourirDevoirs(&V::ExtraireDevoirCourant, nullptr);
  for (const Cardinal d : {D1, D2, D3, D4}) EXPECT_TRUE(Lire(d).EstExtraitListe) << d;
  Parcours::Acceder(B.Base->XiDevoir, 0);
  EXPECT_FALSE(V::ExtraireDevoirCourantDansListe(true));  // no current assignment
}

TEST_F(Devoirs, ParcoursDuProfesseurEtDuGroupe) {
  Parcours::Acceder(B.Base->XiProfesseur, P1);
  std::vector<Cardinal> vus;
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_FALSE(V::ParcourirDevoirsDuProfesseurCourant(&Devoirs::Noter, &vus));
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(vus, (std::vector<Cardinal>{D1, D3, D4}));
  EXPECT_EQ(V::NombreDevoirsDuProfesseurCourant(), 3);
  EXPECT_EQ(V::NombreDevoirsDuProfesseur(P2), 1);
  EXPECT_EQ(V::NombreDevoirsDuProfesseur(999), 0);
  EXPECT_TRUE(V::DevoirDuProfesseurCourant(D4));
  EXPECT_FALSE(V::DevoirDuProfesseurCourant(D2));
  // The walk stops at the first true and answers it.
  Integer appels = 0;
  EXPECT_TRUE(V::ParcourirDevoirsDuProfesseurCourant([](void* A) { return ++*static_cast<Integer*>(A) == 2; }, &appels));
  EXPECT_EQ(appels, 2);
  vus.clear();
  Parcours::Acceder(B.Base->XiGroupe, Groupe);
  const InstantaneCurseurs avantGroupe(*B.Base);
  EXPECT_FALSE(V::ParcourirDevoirsDesServicesDuGroupeCourant(&Devoirs::Noter, &vus));
  EXPECT_TRUE(avantGroupe.Inchanges());
  EXPECT_EQ(vus, (std::vector<Cardinal>{D3}));
  vus.clear();
  Parcours::Acceder(B.Base->XiClasse, C1);
  EXPECT_FALSE(V::ParcourirDevoirsDesServicesDeLaClasseCourante(&Devoirs::Noter, &vus, true));
  EXPECT_EQ(vus, (std::vector<Cardinal>{D1, D2, D4}));
}

TEST_F(Devoirs, StatistiquesDesNotesDuDevoirCourant) {
  const Cardinal notes[] = {ComposerNote(12, 0), ComposerNote(8, 50), NoteAbsent, ComposerNote(16, 0)};
  for (const Cardinal note : notes) {
    const Cardinal eleve = BaseCouranteEssai::Creer<TypeEleve>(B.Base->XiEleve);
    Creer<TypeNoteDEleve>(B.Base->XiNoteDEleve, [&](TypeNoteDEleve& n) {
      n.Note = TypeNote(note);
      n.NumeroEleve = eleve;
      n.NumeroDevoir = D1;
    });
  }
  Parcours::Acceder(B.Base->XiDevoir, D1);
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_EQ(V::NoteMaximaleDuDevoirCourant(), ComposerNote(16, 0));
  EXPECT_EQ(V::NoteMinimaleDuDevoirCourant(), ComposerNote(8, 50));
  EXPECT_EQ(V::NoteMedianeDuDevoirCourant(), ComposerNote(12, 0));
  EXPECT_TRUE(avant.Inchanges());
}

TEST_F(Devoirs, Dates) {
  const TDateTime jour(45000.0);
  EXPECT_EQ(V::PremiereDateDevoir(), TDateTime(jour.Valeur + 10));
  EXPECT_EQ(V::DerniereDateDevoir(), TDateTime(jour.Valeur + 40));
  EXPECT_EQ(V::DerniereDateDevoirDeLaClasse(C1, TDateTime(jour.Valeur + 39)), TDateTime(jour.Valeur + 20));
  EXPECT_EQ(V::DerniereDateDevoirDeLaClasse(C1, TDateTime(jour.Valeur + 5)), TDateTime());
  EXPECT_EQ(V::DerniereDateDevoirDeLaClasse(999, TDateTime(jour.Valeur + 100)), TDateTime());
  EXPECT_EQ(V::DerniereDateDevoirDuGroupe(Groupe, TDateTime(jour.Valeur + 100)), TDateTime(jour.Valeur + 30));
  EXPECT_EQ(V::DerniereDateDevoirDuGroupe(Groupe, TDateTime(jour.Valeur + 29)), TDateTime());
}

TEST(DevoirsSansArticle, DatesDUneBaseVide) {
  BaseCouranteEssai b;
  EXPECT_EQ(V::PremiereDateDevoir().Valeur, 9.223372036854775808E18);
  EXPECT_EQ(V::DerniereDateDevoir(), TDateTime());
  EXPECT_TRUE(TDevoir::ListeDevoirsDeLaPeriodeActive().empty());
}

TEST(DevoirsSansArticle, RepartirTriplets) {
  std::vector<Cardinal> a{9}, b{9}, c{9};
  V::RepartirTriplets({{1, 2, 3}, {4, 5, 0}, {7, 8, 9}}, 2, a, b, c);
  EXPECT_EQ(a, (std::vector<Cardinal>{1, 4}));
  EXPECT_EQ(b, (std::vector<Cardinal>{2, 5}));
  EXPECT_EQ(c, (std::vector<Cardinal>{3, 0}));
  V::RepartirTriplets({{1, 2, 3}}, 5, a, b, c);  // a count past the triplets stops at their end
  EXPECT_EQ(a, (std::vector<Cardinal>{1}));
}


TEST_F(Devoirs, RattachementAuServiceCourantEtModificationDansLeFichier) {
  IPtr<TDevoirsEssai> devoirs(Construire<TDevoirsEssai>(B.Base->XiDevoir));
  IPtr<TRelationsDevoirServiceEssai> relations(Construire<TRelationsDevoirServiceEssai>(B.Base->XiRelationDevoirService));
  B.Recenser<IServiceDevoir>(static_cast<IServiceDevoir*>(devoirs.get()));
  B.Recenser<IServiceRelationDevoirService>(static_cast<IServiceRelationDevoirService*>(relations.get()));
  const Integer avantRelations = B.Base->XiRelationDevoirService->NombreArticles();
  Parcours::Acceder(B.Base->XiService, S);
  const InstantaneCurseurs avant(*B.Base);
  Cardinal devoir = D1;  // already related: nothing changes
  EXPECT_FALSE(V::RattacherDevoirAuServiceCourant(&devoir));
  devoir = D2;  // related to the algebra, a child of the maths: the maths become its service
  EXPECT_FALSE(V::RattacherDevoirAuServiceCourant(&devoir));
  EXPECT_EQ(Lire(D2).NumeroService, S);
  EXPECT_EQ(B.Base->XiRelationDevoirService->NombreArticles(), avantRelations);
  devoir = D3;  // unrelated: a relation is created, its secondary period empty
  EXPECT_FALSE(V::RattacherDevoirAuServiceCourant(&devoir));
  EXPECT_TRUE(avant.Inchanges());
  const Cardinal cree = B.Base->XiRelationDevoirService->ChercherParDevoirService(D3, S);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(OutilsTables::Champ(*B.Base->XiRelationDevoirService, cree, &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire), 0u);
  // A refused change is swallowed.
  relations->Refuse = SousS;
  Parcours::Acceder(B.Base->XiService, SousS);
  devoir = D1;
  EXPECT_FALSE(V::RattacherDevoirAuServiceCourant(&devoir));
  EXPECT_EQ(B.Base->XiRelationDevoirService->ChercherParDevoirService(D1, SousS), 0u);
  // The mark of a change in the grade file is cleared only when set.
  Changer(D1, [](TypeDevoir& d) { d.ModificationClient = true; });
  Parcours::Acceder(B.Base->XiDevoir, D1);
  V::AnnulerModificationClientDevoirCourant();
  EXPECT_FALSE(Lire(D1).ModificationClient);
  V::AnnulerModificationClientDevoirCourant();  // nothing to clear: the service is not called
  EXPECT_FALSE(Lire(D1).ModificationClient);
}


TEST_F(Devoirs, ReparationDesServicesDesDevoirs) {
  IPtr<TDevoirsEssai> devoirs(Construire<TDevoirsEssai>(B.Base->XiDevoir));
  IPtr<TRelationsDevoirServiceEssai> relations(Construire<TRelationsDevoirServiceEssai>(B.Base->XiRelationDevoirService));
  B.Recenser<IServiceDevoir>(static_cast<IServiceDevoir*>(devoirs.get()));
  B.Recenser<IServiceRelationDevoirService>(static_cast<IServiceRelationDevoirService*>(relations.get()));
  // Without main service, related to the group's class part: the group service becomes its own.
  const Cardinal orphelin = Creer<TypeDevoir>(B.Base->XiDevoir, [](TypeDevoir& d) { d.NumeroService = 0; });
  Lier(orphelin, Partie, Periode);
  // Related to nothing: deleted.
  const Cardinal isole = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) { d.NumeroService = S; });
  // Its main service is the maths, related to the group part only: it keeps it and gains the maths.
  const Cardinal ailleurs = Creer<TypeDevoir>(B.Base->XiDevoir, [&](TypeDevoir& d) {
    d.NumeroService = S;
    d.ModificationClient = true;
  });
  Lier(ailleurs, Partie, Periode);
  const Integer avantRelations = B.Base->XiRelationDevoirService->NombreArticles();
  const InstantaneCurseurs avant(*B.Base);
  EXPECT_FALSE(V::ReparerServicesDesDevoirs(true));
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(Lire(orphelin).NumeroService, SGroupe);
  EXPECT_FALSE(B.Base->XiDevoir->ArticleExiste(isole));
  EXPECT_EQ(Lire(ailleurs).NumeroService, S);
  EXPECT_NE(B.Base->XiRelationDevoirService->ChercherParDevoirService(ailleurs, S), 0u);
  EXPECT_FALSE(Lire(ailleurs).ModificationClient);
  EXPECT_EQ(B.Base->XiRelationDevoirService->NombreArticles(), avantRelations + 1);  // only that one
  EXPECT_EQ(Lire(D2).NumeroService, SousS);  // sound assignments are left as they are
}


TEST_F(Devoirs, DroitsDuProfesseurConnecteSurLeDevoirCourant) {
  namespace U = ql::VerUtilisateurConnecte;
  U::Reinitialiser();
  TypeProfesseur proprietaire;
  B.Base->XiProfesseur->Lire(P2, proprietaire);
  B.Base->ParametresPropriete->SetIdentProfesseurProprietaire(proprietaire.Ident);
  TypeClasse c;
  B.Base->XiClasse->Lire(C2, c);
  c.NumeroProfPrincipal2 = P1;
  B.Base->XiClasse->Modifier(C2, c);
  // P1 (not the owner) teaches the maths of 4A and the group's 4B part, P2 (the owner) the algebra.
  struct Cas { Cardinal Connecte, Devoir; bool Modifiable, Principal; } cas[] = {
      {P1, D1, true, false}, {P1, D2, false, false}, {P1, D3, true, true}, {P2, D2, true, false}, {P2, D1, true, false}};
  for (const Cas& k : cas) {
    U::SetNumeroUtilisateurConnecte(k.Connecte);
    Parcours::Acceder(B.Base->XiDevoir, k.Devoir);
    const InstantaneCurseurs avant(*B.Base);
    EXPECT_EQ(V::DevoirCourantModifiableParLUtilisateur(), k.Modifiable) << k.Connecte << " " << k.Devoir;
    EXPECT_EQ(V::UtilisateurEstProfPrincipalDuDevoirCourant(), k.Principal) << k.Connecte << " " << k.Devoir;
    EXPECT_TRUE(avant.Inchanges());
  }
  U::Reinitialiser();
}


TEST_F(Devoirs, CumulDesDevoirsDansLaRelationProfesseurMetaMatiere) {
  const Cardinal meta = BaseCouranteEssai::Creer<TypeMetaMatiere>(B.Base->XiMetaMatiere);
  const Cardinal niveau = BaseCouranteEssai::Creer<TypeNiveau>(B.Base->XiNiveau);
  TypeMatiere m;
  B.Base->XiMatiere->Lire(Maths, m);
  m.NumeroMetaMatiere = meta;
  B.Base->XiMatiere->Modifier(Maths, m);
  TypeClasse c;
  B.Base->XiClasse->Lire(C1, c);
  c.NumeroNiveau = niveau;
  B.Base->XiClasse->Modifier(C1, c);
  const Cardinal relation = Creer<TypeRelationProfMetaMatiere>(B.Base->XiRelationProfMetaMatiere,
                                                               [&](TypeRelationProfMetaMatiere& r) {
                                                                 r.NumeroProfesseur = P1;
                                                                 r.NumeroMetaMatiere = meta;
                                                                 r.NumeroNiveau = niveau;
                                                               });
  Changer(D1, [](TypeDevoir& d) {
    d.Moyenne = ComposerNote(12, 0);
    d.EcartSup = ComposerNote(1, 0);
    d.EcartInf = ComposerNote(0, 50);
    d.Coefficient = ComposerNote(2, 0);
  });
  Changer(D4, [](TypeDevoir& d) { d.Moyenne = NoteNonSaisie; });  // no mean: left out
  // D3's service (the 4B part) has no level: no relation.
  Changer(D3, [](TypeDevoir& d) { d.Moyenne = ComposerNote(15, 0); });
  const auto Totaux = [&] {
    TypeRelationProfMetaMatiere r;
    B.Base->XiRelationProfMetaMatiere->Lire(relation, r);
    return std::vector<Cardinal>{r.Moyennes, r.EcartsSup, r.EcartsInf, r.Coefficients};
  };
  const InstantaneCurseurs avant(*B.Base);
  V::CumulerDevoirsDuProfesseur(P1);
  EXPECT_TRUE(avant.Inchanges());
  EXPECT_EQ(Totaux(), (std::vector<Cardinal>{ComposerValeurNote(24, 0), ComposerValeurNote(2, 0),
                                             ComposerValeurNote(1, 0), ComposerValeurNote(2, 0)}));
  V::CumulerDevoirDansRelationProfMetaMatiere(D1);
  EXPECT_EQ(Totaux(), (std::vector<Cardinal>{ComposerValeurNote(48, 0), ComposerValeurNote(4, 0),
                                             ComposerValeurNote(2, 0), ComposerValeurNote(4, 0)}));
  V::CumulerDevoirDansRelationProfMetaMatiere(999);
  EXPECT_EQ(Totaux()[3], ComposerValeurNote(4, 0));
}

}  // namespace DevoirsTest
