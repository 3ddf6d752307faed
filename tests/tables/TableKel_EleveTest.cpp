// Pupils over the tables they refer to, with the event loop's clock fixed.
#include "tables/tables/TableKel_Eleve.h"

#include <gtest/gtest.h>

#include "EtablissementsEssai.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableCP_VeraDud.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_DivisionGEP.h"
#include "tables/tables/TableKel_DossierMedical.h"
#include "tables/tables/TableKel_EleveGEP.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_ExamenScolaire.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MotifDeSortie.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_StatutEleve.h"

namespace ql {
namespace TableKel_EleveTest {

using V = std::vector<Cardinal>;

// Refuses every change once armed.
class THookRefus : public THookXi {
  QL_CLASS(THookRefus, THookXi)

 public:
  using THookXi::THookXi;
  bool AvantModification(Cardinal ANumero, const void*, const void*) override { return ANumero != Refuse; }
  TObject* DebutTransaction() override { return nullptr; }
  void AnnulationTransaction(TObject*) override {}
  void ValidationTransaction(TObject*) override {}
  Cardinal Refuse = 0;
};

class EleveTest : public ::testing::Test, protected EtablissementsEssai::TCoordonneesEssai {
 protected:
  EleveTest() {
    Precedente = BoucleEvenements::Definir(&Boucle);
    Boucle.DefinirHeure(Maintenant);
    Contact->InitialiserParDefaut();
    Eleves->DeclarerReferences();
    TypeRegimeSortie r{};
    r.Code = u"LIB";
    RegimesSortie->SetNumeroRegimeSortieParDefaut(RegimeSortie = RegimesSortie->Creer(r));
    TypeEtablissementBase b{};
    b.Rang = TypeRangEtablissement::Et_Principal;
    EtablissementsBase->SuspendreVerifications(true);
    Principal = EtablissementsBase->Creer(b);
    TypeAuthentifiant a{};
    CrypterLogin(a.Login, u"eleve");
    Authentifiant = Authentifiants->Creer(a);
  }
  ~EleveTest() override {
    Eleves->RetirerHook(Hook.get());
    BoucleEvenements::Definir(Precedente);
  }
  TypeEleve Nouveau(const String& ANom, const String& APrenom, double ANaissance = 0) {
    TypeEleve e = Eleves->NouvelArticle();
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.InfoNaissance.Date = TDateTime(ANaissance);
    e.NumeroAuthentifiant = e.NumeroAuthentifiantENT = Authentifiant;
    return e;
  }
  Cardinal Ajouter(const String& ANom, const String& APrenom, double ANaissance = 0) {
    TypeEleve e = Nouveau(ANom, APrenom, ANaissance);
    return Eleves->Creer(e);
  }
  template <typename F>
  void Modifier(Cardinal AEleve, F AChangement) {
    TypeEleve e;
    Eleves->Lire(AEleve, e);
    AChangement(e);
    Eleves->Modifier(AEleve, e);
  }
  TypeEleve Lire(Cardinal AEleve) {
    TypeEleve e;
    Eleves->Lire(AEleve, e);
    return e;
  }

  const TDateTime Maintenant = EncodeDateTime(2026, 12, 17, 10, 0, 0, 0);
  TBoucleEvenementsManuelle Boucle;
  TBoucleEvenements* Precedente = nullptr;
  Possede<TXiAuthentifiant> Authentifiants = CreerPossede<TXiAuthentifiant>();
  Possede<TXiCivilite> Civilites = CreerPossede<TXiCivilite>();
  Possede<TXiCompagnieAssurance> Compagnies = CreerPossede<TXiCompagnieAssurance>();
  Possede<TXiDivisionGEP> Divisions = CreerPossede<TXiDivisionGEP>(nullptr, nullptr, nullptr);
  Possede<TXiDossierMedical> Dossiers = CreerPossede<TXiDossierMedical>();
  Possede<TXiEleveGEP> ElevesGEP = CreerPossede<TXiEleveGEP>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiEtablissement> Etablissements = CreerPossede<TXiEtablissement>(Coordonnees.get(), nullptr, nullptr);
  Possede<TXiEtablissementBase> EtablissementsBase = CreerPossede<TXiEtablissementBase>(nullptr, Etablissements.get());
  Possede<TXiExamenScolaire> Examens = CreerPossede<TXiExamenScolaire>();
  Possede<TXiVeraDud> VeraDud = CreerPossede<TXiVeraDud>();
  Possede<TXiMEF> MEF = CreerPossede<TXiMEF>(nullptr, nullptr, nullptr);
  Possede<TXiMotifDeSortie> Motifs = CreerPossede<TXiMotifDeSortie>();
  Possede<TXiProvenance> Provenances = CreerPossede<TXiProvenance>();
  Possede<TXiRegimeEleve> RegimesEleve = CreerPossede<TXiRegimeEleve>();
  Possede<TXiRegimeSortie> RegimesSortie = CreerPossede<TXiRegimeSortie>();
  Possede<TXiStatutEleve> Statuts = CreerPossede<TXiStatutEleve>();
  Possede<TXiEleve> Eleves = CreerPossede<TXiEleve>(
      Authentifiants.get(), Civilites.get(), Compagnies.get(), Coordonnees.get(), Divisions.get(), Dossiers.get(),
      ElevesGEP.get(), Etablissements.get(), EtablissementsBase.get(), Examens.get(), VeraDud.get(), MEF.get(),
      Motifs.get(), Pays.get(), Provenances.get(), RegimesEleve.get(), RegimesSortie.get(), Statuts.get(),
      Villes.get());
  Possede<THookRefus> Hook = CreerPossede<THookRefus>(Eleves.get());
  Cardinal RegimeSortie = 0, Principal = 0, Authentifiant = 0;
};

TEST_F(EleveTest, ValeursParDefautEtReferences) {
  TypeEleve e = Eleves->NouvelArticle();
  EXPECT_EQ(e.ScolariteActive.NumeroRegimeSortie, RegimeSortie);
  EXPECT_EQ(e.NumeroDefautEtablissementBase, Principal);
  EXPECT_EQ(e.IdPrv, 0xFFFFFFFFu);
  EXPECT_EQ(e.NumeroAuthentifiant + e.NumeroCoordonnees + e.NumeroCivilite, 0u);
  EXPECT_FALSE(bool(e.EstExtrait) || bool(e.Appel));
  EXPECT_EQ(e.PSC1, TypeEtatAttestation::ATT_NonRempli);
  // Both identities and the exit regime are required.
  const struct {
    void (*Changer)(TypeEleve&);
  } refus[] = {{[](TypeEleve& x) { x.NumeroAuthentifiant = 0; }},
               {[](TypeEleve& x) { x.NumeroAuthentifiantENT = 0; }},
               {[](TypeEleve& x) { x.ScolariteActive.NumeroRegimeSortie = 0; }},
               {[](TypeEleve& x) { x.NumeroCoordonnees = 9; }}};
  for (const auto& r : refus) {
    TypeEleve x = Nouveau(u"Refus", u"Test");
    r.Changer(x);
    EXPECT_THROW(Eleves->Creer(x), EExceptionReferencementInvalide);
  }
  EXPECT_EQ(Eleves->NombreArticles(), 0);
}

TEST_F(EleveTest, IndexUniques) {
  const Cardinal a = Ajouter(u"Martin", u"Léa", 40000);
  EXPECT_THROW(Ajouter(u"MARTIN", u"léa", 40000), EExceptionCreationImpossible);
  const Cardinal b = Ajouter(u"Martin", u"Léa", 40001);
  EXPECT_EQ(Eleves->ChercherParNomPrenomInfoNaissanceDate(u"Martin", u"Léa", TDateTime(40001)), b);
  EXPECT_EQ(Eleves->ChercherParNomPrenomInfoNaissanceDate(u"Martin", u"Léa", TDateTime(40002)), 0u);
  // Without national identifier or CAS identity, any number of pupils; with them, one each.
  const Cardinal c = Ajouter(u"Durand", u"Paul");
  Modifier(a, [](TypeEleve& e) { e.NumeroNational = u"123456789AB"; });
  EXPECT_EQ(Eleves->ChercherParNational(u"123456789AB"), a);
  EXPECT_EQ(Eleves->ChercherParNational(u""), 0u);
  TypeEleve e = Lire(b);
  e.NumeroNational = u"123456789AB";
  EXPECT_THROW(Eleves->Modifier(b, e), EExceptionModificationImpossible);
  TypeAuthentifiant cas{};
  CrypterLogin(cas.Login, u"cas");
  const Cardinal identiteCAS = Authentifiants->Creer(cas);
  Modifier(c, [&](TypeEleve& x) { x.NumeroAuthentifiantCAS = identiteCAS; });
  EXPECT_EQ(Eleves->ListeParAuthentifiantCAS(identiteCAS), V{c});
  EXPECT_EQ(Eleves->ListeParAuthentifiantCAS(0), V{});
  e = Lire(a);
  e.NumeroAuthentifiantCAS = identiteCAS;
  EXPECT_THROW(Eleves->Modifier(a, e), EExceptionModificationImpossible);
  EXPECT_EQ(Eleves->ListeParAuthentifiant(Authentifiant), (V{a, b, c}));
}

TEST_F(EleveTest, RecherchesSansAccents) {
  // In index order the accent-free forms come first: the walks start at the first pupil of the
  // names' ASCII form.
  const Cardinal lea1 = Ajouter(u"Lefèvre", u"Léa", 40000);
  const Cardinal lea2 = Ajouter(u"Lefèvre", u"Léa", 40100);
  const Cardinal zoe = Ajouter(u"Lefèvre", u"Zoé", 40000);
  Ajouter(u"Lefevrier", u"Léa", 40000);
  const Cardinal eve = Ajouter(u"Bézier", u"Ève", 40000);
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDateBis(u"LEFEVRE", u"lea"), (V{lea1, lea2}));
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDateBis(u"Bezier", u"Eve"), V{eve});
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDateBis(u"Lefevre", u"Anne"), V{});
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDate(u"lefevre", TDateTime(40000)), (V{lea1, zoe}));
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDate(u"lefevre", TDateTime(40001)), V{});
  EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDate(u"Bezier", TDateTime(40000)), V{eve});
  const struct {
    String Nom, Prenom;
    double Date;
    bool Tolerant;
    Cardinal Attendu;
  } cas[] = {{u"Lefevre", u"Lea", 40000, true, lea1}, {u"Lefevre", u"Lea", 40000, false, 0},
             {u"Lefèvre", u"Léa", 40100, false, lea2}, {u"bezier", u"eve", 40000, true, eve},
             {u"Bezier", u"Eve", 40001, true, 0},      {u"Lefevre", u"Anne", 40000, true, 0},
             // Only the first pupil at the ASCII form is read.
             {u"Lefevre", u"Lea", 40100, true, 0}};
  for (const auto& c : cas)
    EXPECT_EQ(Eleves->SelectionParNomPrenomInfoNaissanceDateTer(c.Nom, c.Prenom, TDateTime(c.Date), c.Tolerant),
              c.Attendu)
        << StringToUtf8(c.Nom) << " " << StringToUtf8(c.Prenom) << " " << c.Date;
}

TEST_F(EleveTest, AgeSortieEtPresence) {
  const double maintenant = Maintenant.Valeur;
  const Cardinal majeur = Ajouter(u"A", u"A", maintenant - 6576);
  const Cardinal juste = Ajouter(u"B", u"B", maintenant - 6575);
  const Cardinal sansDate = Ajouter(u"C", u"C");
  EXPECT_TRUE(Eleves->EstMajeur(majeur));
  EXPECT_FALSE(Eleves->EstMajeur(juste) || Eleves->EstMajeur(sansDate) || Eleves->EstMajeur(99));

  const TDateTime aujourdhui = DateOf(Maintenant);
  Modifier(majeur, [&](TypeEleve& e) { e.DateSortieEtablissement = TDateTime(aujourdhui.Valeur - 1); });
  Modifier(juste, [&](TypeEleve& e) { e.DateSortieEtablissement = aujourdhui; });
  const struct {
    Cardinal Eleve;
    double Reference;
    bool Sorti;
  } cas[] = {{majeur, 0, true},
             {juste, 0, false},
             {juste, aujourdhui.Valeur + 1, true},
             {majeur, aujourdhui.Valeur - 1, false},
             {sansDate, 0, false},
             {99, 0, false}};
  for (const auto& c : cas) {
    TDateTime sortie(123);
    EXPECT_EQ(Eleves->EstSorti(c.Eleve, sortie, TDateTime(c.Reference)), c.Sorti) << c.Eleve << " " << c.Reference;
    EXPECT_EQ(sortie.Valeur, c.Sorti ? Lire(c.Eleve).DateSortieEtablissement.Valeur : 0.0);
    EXPECT_EQ(Eleves->EstPresent(c.Eleve, TDateTime(c.Reference)), !c.Sorti);
  }
}

TEST_F(EleveTest, CoordonneesEtCompteEnLigne) {
  TypeVille v{};
  v.Libelle = u"Lyon";
  const Cardinal lyon = Villes->Creer(v);
  TypeCoordonnees c = Coordonnees->NouvelArticle();
  c.NumeroVille = lyon;
  c.Email = u" eleve@example.org ";
  const Cardinal coord = Coordonnees->Creer(c);
  const Cardinal avec = Ajouter(u"A", u"A");
  const Cardinal sans = Ajouter(u"B", u"B");
  Modifier(avec, [&](TypeEleve& e) { e.NumeroCoordonnees = coord; });
  TypeCoordonnees lu;
  Eleves->LireCoordonnees(sans, lu);
  const TypeCoordonnees defaut = Coordonnees->NouvelArticle();
  EXPECT_EQ(lu.Email, defaut.Email);
  EXPECT_EQ(bool(lu.EmailAutorise), bool(defaut.EmailAutorise));
  EXPECT_EQ(Eleves->EmailAutorise(99), bool(defaut.EmailAutorise));
  EXPECT_TRUE(Eleves->AEmail(avec));
  EXPECT_FALSE(Eleves->AEmail(sans));
  EXPECT_EQ(Eleves->Email(avec), u" eleve@example.org ");
  EXPECT_EQ(Eleves->NumeroVilleCoordonnees(avec), lyon);
  EXPECT_EQ(Eleves->NumeroVilleCoordonnees(sans), 0u);
  EXPECT_EQ(Eleves->ListeParVilleCoordonnees(lyon), V{avec});
  EXPECT_EQ(Eleves->ListeParVilleCoordonnees(0), V{sans});
  EXPECT_EQ(Eleves->ListeParCoordonnees(coord), V{avec});

  TypeVeraDud compte = VeraDud->NouvelArticle();
  compte.Email = u"compte@example.org";
  compte.Etat = TypeEtatVeraDud::ELE_Normal;
  CrypterMotDePasse(compte.MotDePasse, u"secret");
  Modifier(avec, [&](TypeEleve& e) { e.NumeroVeraDud = VeraDud->Creer(compte); });
  EXPECT_EQ(Eleves->EmailVeraDud(avec), u"compte@example.org");
  EXPECT_EQ(Eleves->EmailVeraDud(sans), u"");
  EXPECT_EQ(Eleves->EtatVeraDud(avec), Integer(TypeEtatVeraDud::ELE_Normal));
  EXPECT_EQ(Eleves->EtatVeraDud(sans), 0);
  TypeMotDePasseCrypte mdp;
  Eleves->LireMotDePasseVeraDud(avec, mdp);
  EXPECT_EQ(DecrypterMotDePasse(mdp), u"SECRET");
  // Without account: a protected empty password, not zeroed bytes.
  Eleves->LireMotDePasseVeraDud(sans, mdp);
  EXPECT_EQ(DecrypterMotDePasse(mdp), u"");
  EXPECT_NE(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  Eleves->LireMotDePasseVeraDud(99, mdp);
  EXPECT_EQ(mdp.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
}

TEST_F(EleveTest, ListesEtTests) {
  const Cardinal a = Ajouter(u"Dupont", u"Jean", 40000);
  const Cardinal b = Ajouter(u"Dupont", u"Jean", 40001);
  const Cardinal c = Ajouter(u"Durand", u"Anne");
  const Cardinal d = Ajouter(u"Petit", u"Marc");
  TypeDivisionGEP div{};
  div.Nom = u"3A";
  Divisions->SuspendreVerifications(true);
  const Cardinal division = Divisions->Creer(div);
  Modifier(d, [](TypeEleve& e) { e.NomDivisionGEP = u"3A"; e.EstDelegue = true; });
  Modifier(c, [](TypeEleve& e) { e.NomDivisionGEP = u"3a"; });
  Modifier(a, [](TypeEleve& e) { e.NomDivisionGEP = u"3A"; e.EstDelegue = true; e.EstExtrait = true; });
  EXPECT_EQ(Eleves->ListeParDivisionGEP(division), (V{a, d}));
  EXPECT_EQ(Eleves->ListeParDivisionGEP(99), V{});
  EXPECT_EQ(Eleves->ListeDelegues(), (V{a, d}));
  EXPECT_EQ(Eleves->NombreDelegues(), 2);
  // The two Jean Dupont cannot be told apart by name; Anne Durand left.
  Modifier(c, [&](TypeEleve& e) { e.DateSortieEtablissement = TDateTime(DateOf(Maintenant).Valeur - 1); });
  EXPECT_EQ(Eleves->ListeElevesIdentifiablesParNomPrenom(2, false), V{d});
  EXPECT_EQ(Eleves->ListeElevesIdentifiablesParNomPrenom(2, true), V{});
  EXPECT_EQ(Eleves->ListeElevesIdentifiablesParNomPrenom(1, false), V{});

  TypeEtablissement et{};
  et.Nom = u"Collège";
  Etablissements->SuspendreVerifications(true);
  const Cardinal college = Etablissements->Creer(et);
  const Cardinal autre = Etablissements->Creer(et);
  Modifier(b, [&](TypeEleve& e) { e.NumeroDernierEtablissement = college; });
  EXPECT_TRUE(Eleves->EstDernierEtablissementDUnEleve(college));
  EXPECT_TRUE(Eleves->EstDernierEtablissementDUnEleve(0));
  EXPECT_FALSE(Eleves->EstDernierEtablissementDUnEleve(autre) || Eleves->EstDernierEtablissementDUnEleve(99));
  EXPECT_EQ(Eleves->ListeParDernierEtablissement(college), V{b});

  EXPECT_TRUE(Eleves->ExisteEleveSansRegime());
  TypeRegimeEleve r{};
  r.LibelleCourt = u"DP";
  const Cardinal regime = RegimesEleve->Creer(r);
  for (Cardinal n : {a, b, c, d}) Modifier(n, [&](TypeEleve& e) { e.ScolariteActive.NumeroRegimeEleve = regime; });
  EXPECT_FALSE(Eleves->ExisteEleveSansRegime());
  EXPECT_EQ(Eleves->ListeParScolariteActiveNumeroRegimeEleve(regime).size(), 4u);
  EXPECT_EQ(Eleves->GetNumeroRegimeEleve(a), regime);
  EXPECT_EQ(Eleves->GetNumeroRegimeEleve(99), 0u);
  EXPECT_EQ(Eleves->ListeParScolariteActiveNumeroRegimeSortie(RegimeSortie).size(), 4u);
  Modifier(a, [](TypeEleve& e) { e.IdentSconet = 77; e.PSC1 = TypeEtatAttestation::ATT_NonDelivree; e.ASSR2 = TypeEtatAttestation::ATT_Delivree; });
  EXPECT_EQ(Eleves->ListeParSconet(77), V{a});
  EXPECT_TRUE(Eleves->PSC1NonDelivree(a) && Eleves->ASSR2Delivree(a));
  EXPECT_FALSE(Eleves->PSC1Delivree(a) || Eleves->ASSR1Delivree(a) || Eleves->PSC1NonDelivree(99));
  EXPECT_EQ(Eleves->GetNumeroNational(99), u"");
}

TEST_F(EleveTest, MarquesDExtraction) {
  const Cardinal a = Ajouter(u"A", u"A");
  const Cardinal b = Ajouter(u"B", u"B");
  const Cardinal c = Ajouter(u"C", u"C");
  Eleves->ModifierExtraitTous(true);
  for (Cardinal n : {a, b, c}) EXPECT_TRUE(bool(Lire(n).EstExtrait));
  Eleves->ModifierExtraitTous(false);
  // A number that is no pupil is skipped; a highest index past the array stops at its end.
  EXPECT_TRUE(Eleves->ModifierExtrait({99, a, c}, 5, true));
  EXPECT_TRUE(bool(Lire(a).EstExtrait) && bool(Lire(c).EstExtrait));
  EXPECT_FALSE(bool(Lire(b).EstExtrait));
  EXPECT_TRUE(Eleves->ModifierExtrait({b}, -1, true));
  EXPECT_FALSE(bool(Lire(b).EstExtrait));
  // After a refusal, the rest is left as it is.
  Eleves->AjouterHook(Hook.get());
  Hook->Refuse = b;
  EXPECT_FALSE(Eleves->ModifierExtrait({a, b, c}, 2, false));
  EXPECT_FALSE(bool(Lire(a).EstExtrait));
  EXPECT_TRUE(bool(Lire(c).EstExtrait));
  Hook->Refuse = 0;

  Modifier(b, [&](TypeEleve& e) { e.DateSortieEtablissement = TDateTime(DateOf(Maintenant).Valeur - 10); });
  Modifier(c, [&](TypeEleve& e) { e.DateSortieEtablissement = TDateTime(DateOf(Maintenant).Valeur + 10); });
  EXPECT_TRUE(Eleves->ExtraireElevesSortis());
  EXPECT_FALSE(bool(Lire(a).EstExtrait));
  EXPECT_TRUE(bool(Lire(b).EstExtrait) && bool(Lire(c).EstExtrait));
}

TEST_F(EleveTest, ListesParChamp) {
  const Cardinal a = Ajouter(u"A", u"A");
  const Cardinal b = Ajouter(u"B", u"B");
  using E = TypeEleve;
  const struct {
    const char* Nom;
    void (*Poser)(E&, Cardinal);
    std::vector<Cardinal> (TXiEleve::*Liste)(Cardinal);
  } cas[] = {
      {"Authentifiant", [](E& e, Cardinal v) { e.NumeroAuthentifiant = v; }, &TXiEleve::ListeParAuthentifiant},
      {"AuthentifiantENT", [](E& e, Cardinal v) { e.NumeroAuthentifiantENT = v; }, &TXiEleve::ListeParAuthentifiantENT},
      {"CompagnieAssurance", [](E& e, Cardinal v) { e.NumeroCompagnieAssurance = v; },
       &TXiEleve::ListeParCompagnieAssurance},
      {"Coordonnees", [](E& e, Cardinal v) { e.NumeroCoordonnees = v; }, &TXiEleve::ListeParCoordonnees},
      {"DossierMedical", [](E& e, Cardinal v) { e.NumeroDossierMedical = v; }, &TXiEleve::ListeParDossierMedical},
      {"EleveGEP", [](E& e, Cardinal v) { e.NumeroEleveGEP = v; }, &TXiEleve::ListeParEleveGEP},
      {"DernierEtablissement", [](E& e, Cardinal v) { e.NumeroDernierEtablissement = v; },
       &TXiEleve::ListeParDernierEtablissement},
      {"EtablissementPrecedent", [](E& e, Cardinal v) { e.ScolaritePrecedente.NumeroEtablissement = v; },
       &TXiEleve::ListeParScolaritePrecedenteNumeroEtablissement},
      {"ExamenScolaire", [](E& e, Cardinal v) { e.NumeroExamenScolaire = v; }, &TXiEleve::ListeParExamenScolaire},
      {"MEF", [](E& e, Cardinal v) { e.ScolariteActive.NumeroMEF = v; }, &TXiEleve::ListeParScolariteActiveNumeroMEF},
      {"MEFPrecedent", [](E& e, Cardinal v) { e.ScolaritePrecedente.NumeroMEF = v; },
       &TXiEleve::ListeParScolaritePrecedenteNumeroMEF},
      {"MotifDeSortie", [](E& e, Cardinal v) { e.NumeroMotifDeSortie = v; }, &TXiEleve::ListeParMotifDeSortie},
      {"PaysNaissance", [](E& e, Cardinal v) { e.InfoNaissance.NumeroPaysNaissance = v; },
       &TXiEleve::ListeParInfoNaissanceNumeroPaysNaissance},
      {"PaysNat", [](E& e, Cardinal v) { e.InfoNaissance.NumeroPaysNat = v; },
       &TXiEleve::ListeParInfoNaissanceNumeroPaysNat},
      {"Provenance", [](E& e, Cardinal v) { e.NumeroProvenance = v; }, &TXiEleve::ListeParProvenance},
      {"RegimeEleve", [](E& e, Cardinal v) { e.ScolariteActive.NumeroRegimeEleve = v; },
       &TXiEleve::ListeParScolariteActiveNumeroRegimeEleve},
      {"RegimeSortie", [](E& e, Cardinal v) { e.ScolariteActive.NumeroRegimeSortie = v; },
       &TXiEleve::ListeParScolariteActiveNumeroRegimeSortie},
      {"StatutEleve", [](E& e, Cardinal v) { e.ScolariteActive.NumeroStatutEleve = v; },
       &TXiEleve::ListeParScolariteActiveNumeroStatutEleve},
      {"StatutElevePrecedent", [](E& e, Cardinal v) { e.ScolaritePrecedente.NumeroStatutEleve = v; },
       &TXiEleve::ListeParScolaritePrecedenteNumeroStatutEleve},
      {"VilleNaissance", [](E& e, Cardinal v) { e.InfoNaissance.NumeroVilleNaissance = v; },
       &TXiEleve::ListeParInfoNaissanceNumeroVilleNaissance},
      {"Sconet", [](E& e, Cardinal v) { e.IdentSconet = v; }, &TXiEleve::ListeParSconet},
  };
  // The values need not exist: the records are replaced without checks.
  for (const auto& c : cas) {
    for (Cardinal n : {a, b}) {
      TypeEleve e = Lire(n);
      c.Poser(e, n == b ? 77 : 0);
      ASSERT_TRUE(Eleves->RemplacerArticle(n, e)) << c.Nom;
    }
    EXPECT_EQ((Eleves.get()->*c.Liste)(77), V{b}) << c.Nom;
    EXPECT_EQ((Eleves.get()->*c.Liste)(78), V{}) << c.Nom;
  }
}

}  // namespace TableKel_EleveTest
}  // namespace ql
