#include "engine/journal/VerificateurTable.h"

#include <gtest/gtest.h>

#include "engine/tables/Xi.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/OptionsLibrairies.h"

namespace ql {

struct TypeClasseVerif {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeClasseVerif, Ident, Nom)

struct TypeEleveVerif {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroTuteur = 0;
};
QL_RECORD(TypeEleveVerif, Ident, Nom, NumeroClasse, NumeroTuteur)

class TXiClasseVerif : public TXiClientServeur<TypeClasseVerif> {
  QL_CLASS(TXiClasseVerif, TXiClientServeur<TypeClasseVerif>)
};

class TXiEleveVerif : public TXiClientServeur<TypeEleveVerif> {
  QL_CLASS(TXiEleveVerif, TXiClientServeur<TypeEleveVerif>)

 public:
  explicit TXiEleveVerif(TXiClasseVerif* AClasses) : FClasses(AClasses) {}
  void DeclarerReferences() override {
    DeclarerReference(u"NumeroClasse", FClasses, false);
    DeclarerReference(u"NumeroTuteur", this, true);
  }

 private:
  TXiClasseVerif* FClasses;
};

// Finds the records without a name; corrects them by naming them "?" (or never, when asked).
class TVerificationNomVide : public TVerificationArticle {
  QL_CLASS(TVerificationNomVide, TVerificationArticle)

 public:
  void Tester(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    ++FTests;
    Testes.push_back(ANumero);
    TypeEleveVerif e;
    static_cast<TXiEleveVerif*>(FXiObj)->Lire(ANumero, e);
    AErreur = nullptr;
    if (e.Nom.empty()) GenerationErreurStandard(u"Nom vide", ANumero, AErreur);
    if (ArretSurNumero == ANumero) AOptions->FContinuer = false;
  }
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    ++FCorrections;
    TypeEleveVerif e;
    auto* table = static_cast<TXiEleveVerif*>(FXiObj);
    table->Lire(ANumero, e);
    e.Nom = u"?";
    table->RemplacerArticle(ANumero, e);
    AErreur = IPtr<IErreur>(Construire<TErreur>(u"Nom corrigé"));
  }

  Integer FTests = 0;
  Integer FCorrections = 0;
  std::vector<Cardinal> Testes;
  Cardinal ArretSurNumero = 0;
};

// A table-wide check that always finds something.
class TVerificationEffectif : public TVerificationTable {
  QL_CLASS(TVerificationEffectif, TVerificationTable)

 public:
  void Tester(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    ++FTests;
    GenerationErreurStandard(u"Effectif", 0, AErreur);
  }
  void Corriger(TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    ++FCorrections;
    TVerificationTable::Corriger(AOptions, AErreur);
  }
  Integer FTests = 0;
  Integer FCorrections = 0;
};

// A corrector that puts the reference to 0 (allowed for the tutor), or raises.
class TCorrecteurRAZ : public TCorrecteurArticle {
  QL_CLASS(TCorrecteurRAZ, TCorrecteurArticle)

 public:
  TCorrecteurRAZ(String ANomChamp, bool ALever) : TCorrecteurArticle(std::move(ANomChamp)), FLever(ALever) {}
  void Corriger(Cardinal ANumero, IPtr<IErreur>& AErreur) override {
    ++Appels;
    if (FLever) throw Exception(u"boum");
    TypeEleveVerif e;
    auto* table = static_cast<TXiEleveVerif*>(FXiObj);
    table->Lire(ANumero, e);
    e.NumeroTuteur = 0;
    table->RemplacerArticle(ANumero, e);
    AErreur = IPtr<IErreur>(Construire<TErreur>(u"Tuteur effacé"));
  }
  static inline Integer Appels = 0;

 private:
  bool FLever;
};

class TVerificateurEssai : public TVerificateurTable {
  QL_CLASS(TVerificateurEssai, TVerificateurTable)

 public:
  using TVerificateurTable::TVerificateurTable;
  void Initialiser() override {
    TVerificateurTable::Initialiser();
    DeclarerCorrecteurReference(Construire<TCorrecteurSuppression>(u"NumeroClasse"));
    AjouterVerificationArticle(Construire<TVerificationNomVide>());
  }
};

}  // namespace ql

using namespace ql;
using enum TypeOptionVerification;

namespace {

IPtr<IOptionsVerification> Options(TypeOptionsVerification AOptions) {
  return IPtr<IOptionsVerification>(Construire<TImplOptionsVerification>(AOptions));
}

class VerifTable : public ::testing::Test {
 protected:
  void SetUp() override {
    classes.reset(Construire<TXiClasseVerif>());
    eleves.reset(Construire<TXiEleveVerif>(classes.get()));
    eleves->DeclarerReferences();
    for (const char16_t* nom : {u"6A", u"6B"}) {
      TypeClasseVerif c{0, nom};
      classes->Creer(c);
    }
    TCorrecteurRAZ::Appels = 0;
  }
  void TearDown() override {
    VerificateurTable::DefinirProcedureSaisieEnAttente(nullptr);
    OptionsLibrairies::Options.database.coutVerificateurs = false;
  }
  // Unchecked: references may be invalid.
  Cardinal Eleve(const String& nom, Cardinal classe, Cardinal tuteur = 0) {
    TypeEleveVerif e;
    e.Ident = ++prochainIdent;
    e.Nom = nom;
    e.NumeroClasse = classe;
    e.NumeroTuteur = tuteur;
    return eleves->AjouterArticle(e);
  }
  String Description(const String& champ) {
    for (TReferencement* r : eleves->ReferencesDeclarees())
      if (r->Champ()->FNomChamp == champ) return r->ToString();
    return String();
  }
  Possede<TVerificateurTable> Verificateur() {
    return Possede<TVerificateurTable>(Construire<TVerificateurTable>(nullptr, true, eleves.get()));
  }
  static const String Entete;

  Possede<TXiClasseVerif> classes;
  Possede<TXiEleveVerif> eleves;
  Cardinal prochainIdent = 0;
};

const String VerifTable::Entete =
    u"---------------------------\r\nTABLE TXiEleveVerif\r\n---------------------------\r\n";

TEST(ChaineVerification, OptionsEnTexte) {
  const struct {
    TypeOptionsVerification Options;
    const char16_t* Texte;
  } cas[] = {
      {{}, u"[]"},
      {{OV_AvecMessage}, u"[OV_AvecMessage]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_InvocationManuelle},
       u"[OV_AvecCorrection..OV_ArretSurErreur,OV_InvocationManuelle]"},
      {{OV_AvecCorrection, OV_AvecMessage}, u"[OV_AvecCorrection,OV_AvecMessage]"},
      {{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecMessage, OV_InvocationManuelle},
       u"[OV_AvecCorrection..OV_InvocationManuelle]"},
      {{OV_ArretSurErreur, OV_AvecMessage}, u"[OV_ArretSurErreur..OV_AvecMessage]"},
  };
  for (const auto& c : cas) EXPECT_EQ(TChaineVerification::StrOptionsVerification(c.Options), c.Texte);
  EXPECT_EQ(TChaineVerification::StrOptionVerification(OV_InvocationManuelle), u"OV_InvocationManuelle");
  EXPECT_EQ(TChaineVerification::StrOptionVerification(static_cast<TypeOptionVerification>(4)), u"Inconnu");
}

class TVerifiableEssai : public TCustomVerifiable {
  QL_CLASS(TVerifiableEssai, TCustomVerifiable)

 public:
  TVerifiableEssai() : TCustomVerifiable(false) {}
  void Changement(IVerifiable* AVerifiable) { Changements.push_back(AVerifiable->GetVerificationActive()); }
  std::vector<bool> Changements;
};

TEST(CustomVerifiable, DrapeauEtTrace) {
  Possede<TVerifiableEssai> v(Construire<TVerifiableEssai>());
  v->SetOnChangementVerification(TChangementVerificationEvent(v.get(), &TVerifiableEssai::Changement));
  EXPECT_TRUE(v->GetVerificationActive());
  v->SetVerificationActive(true);  // unchanged: no call
  EXPECT_TRUE(v->Changements.empty());
  v->AnnulerVerification();
  v->SetVerificationActive(true);
  EXPECT_EQ(v->Changements, (std::vector<bool>{false, true}));
  IPtr<IErreur> e(Construire<TErreur>(u"x"));
  v->Verifier({OV_AvecMessage}, e);
  EXPECT_FALSE(e);

  v->Options = {OV_AvecMessage};
  TCustomTraceur traceur;
  String texte;
  v->Tracer(0, &traceur, texte);
  EXPECT_EQ(texte, u"TVerifiableEssai\r\n  VerificationActive = True\r\n  Options  = [OV_AvecMessage]\r\n");
  EXPECT_EQ(traceur.GetIndentation(), 0);
  // Through ITracable, at the tracer's own level.
  traceur.SetIndentation(1);
  EXPECT_EQ(static_cast<ITracable*>(v.get())->Tracer(true, &traceur),
            u"  TVerifiableEssai\r\n    VerificationActive = True\r\n    Options  = [OV_AvecMessage]\r\n");
  traceur.SetActif(false);
  v->Tracer(0, &traceur, texte);
  EXPECT_EQ(texte, u"");
  traceur.SetActif(true);
  v->SetTracable(false);
  v->Tracer(0, &traceur, texte);
  EXPECT_EQ(texte, u"");
  v->TracerSiActif(texte);
  EXPECT_EQ(texte, u"");
}

TEST_F(VerifTable, ErreursStandardSuppressionEtChainage) {
  TVerificationUnitaire u;
  u.Init(nullptr, eleves.get());
  IPtr<IErreur> e;
  u.GenerationErreurStandard(u"Info", 3, e);
  EXPECT_EQ(e->GetMessage(), u"Info (Table TXiEleveVerif ArticleNumero 3)");
  u.GenerationErreurStandard(u"Info", 0, e);
  EXPECT_EQ(e->GetMessage(), u"Info (Table TXiEleveVerif)");
  TVerificationArticle a;
  a.Init(nullptr, eleves.get());
  a.GenerationErreurStandard(u"Info", 0, e);
  EXPECT_FALSE(e);

  const Cardinal tuteur = Eleve(u"Tuteur", 1);
  Eleve(u"Pupille", 1, tuteur);
  u.SuppressionArticle(tuteur, e);  // still referenced by the other record
  EXPECT_EQ(e->GetMessage().rfind(u"Suppression article impossible (", 0), 0u) << StringToUtf8(e->GetMessage());
  EXPECT_TRUE(eleves->ArticleExiste(tuteur));
  u.SuppressionArticle(2, e);
  EXPECT_EQ(e->GetMessage(), u"Suppression article effectuée");
  EXPECT_FALSE(eleves->ArticleExiste(2));

  String texte;
  IPtr<IErreur> fille(Construire<TErreur>(u"Mère"));
  fille->AjouterResultat(IPtr<IErreur>(Construire<TErreur>(u"Fille 1")).get());
  fille->AjouterResultat(IPtr<IErreur>(Construire<TErreur>(u"Fille 2")).get());
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, fille);
  EXPECT_EQ(texte, u"Mère\r\nFille 1\r\nFille 2");
  EXPECT_FALSE(fille);
  IPtr<IErreur> autre(Construire<TErreur>(u"Autre"));
  TVerificationUnitaire::ChainerErreurEtDetruireErreurFille(texte, autre);
  EXPECT_EQ(texte, u"Mère\r\nFille 1\r\nFille 2\r\nAutre");
}

TEST_F(VerifTable, DeclarationDesCorrecteurs) {
  auto v = Verificateur();
  IPtr<ICorrecteurArticle> inconnu(Construire<TCorrecteurSuppression>(u"Absent"));
  v->DeclarerCorrecteurReference(inconnu.get());
  EXPECT_EQ(inconnu->GetChamp(), nullptr);
  IPtr<ICorrecteurArticle> texte(Construire<TCorrecteurSuppression>(u"Nom"));  // not a record number
  EXPECT_FALSE(texte->Initialiser(nullptr, eleves.get()));
  v->DeclarerCorrecteurReference(Construire<TCorrecteurSuppression>(u"NumeroClasse"));
  EXPECT_THROW(v->DeclarerCorrecteurReference(Construire<TCorrecteurRAZ>(u"NumeroClasse", false)), EListError);
  v->Initialiser();  // forgets them: the field may be declared again
  EXPECT_NO_THROW(v->DeclarerCorrecteurReference(Construire<TCorrecteurRAZ>(u"NumeroClasse", false)));
}

TEST_F(VerifTable, ReferencesValidesSansRapport) {
  Eleve(u"A", 1);
  Eleve(u"B", 2, 1);
  auto v = Verificateur();
  TypeArticlesEnErreur enErreur;
  IPtr<IErreur> e;
  v->VerifierReferencements(Options({OV_AvecMessage}).get(), &enErreur, e);
  EXPECT_FALSE(e);
  EXPECT_TRUE(enErreur.empty());
}

TEST_F(VerifTable, ReferencesInvalidesRapporteesSansCorrection) {
  Eleve(u"A", 1);
  Eleve(u"B", 9);
  Eleve(u"C", 1);
  Eleve(u"D", 7, 42);
  auto v = Verificateur();
  v->DeclarerCorrecteurReference(Construire<TCorrecteurSuppression>(u"NumeroClasse"));
  TypeArticlesEnErreur enErreur;
  IPtr<IErreur> e;
  // Nothing without options.
  v->VerifierReferencements(nullptr, &enErreur, e);
  EXPECT_FALSE(e);
  const auto options = Options({OV_AvecMessage});
  v->VerifierReferencements(options.get(), &enErreur, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), Entete + u"Article numéro 2 :  " + Description(u"NumeroClasse") + u"\r\n" +
                                 u"Article numéro 4 :  " + Description(u"NumeroClasse") + u", " +
                                 Description(u"NumeroTuteur") + u"\r\n");
  EXPECT_EQ(enErreur, (TypeArticlesEnErreur{{u"TXiEleveVerif", {2, 4}}}));
  EXPECT_EQ(eleves->NombreArticles(), 4);
  EXPECT_FALSE(options->GetArretDemande());
}

TEST_F(VerifTable, ArretSurLaPremiereErreur) {
  Eleve(u"A", 1);
  Eleve(u"B", 9);
  Eleve(u"C", 8);
  auto v = Verificateur();
  v->DeclarerCorrecteurReference(Construire<TCorrecteurSuppression>(u"NumeroClasse"));
  TypeArticlesEnErreur enErreur;
  IPtr<IErreur> e;
  const auto options = Options({OV_AvecCorrection, OV_ArretSurErreur});
  v->VerifierReferencements(options.get(), &enErreur, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), Entete + u"Article numéro 2 :  " + Description(u"NumeroClasse") + u"\r\n");
  EXPECT_TRUE(options->GetArretDemande());
  EXPECT_EQ(enErreur[u"TXiEleveVerif"], (std::vector<Cardinal>{2}));
  EXPECT_EQ(eleves->NombreArticles(), 3);  // stopped before correcting
}

TEST_F(VerifTable, CorrectionDesReferences) {
  Eleve(u"A", 1, 77);   // 1: tutor only, corrected by the reset
  Eleve(u"B", 9, 88);   // 2: class and tutor: deleted, the tutor is left alone
  Eleve(u"C", 1, 99);   // 3: tutor, the corrector raises
  auto v = Verificateur();
  v->DeclarerCorrecteurReference(Construire<TCorrecteurSuppression>(u"NumeroClasse"));
  v->DeclarerCorrecteurReference(Construire<TCorrecteurRAZ>(u"NumeroTuteur", false));
  IPtr<IErreur> e;
  v->VerifierReferencements(Options({OV_AvecCorrection, OV_AvecMessage}).get(), nullptr, e);
  ASSERT_TRUE(e);
  const String classe = Description(u"NumeroClasse"), tuteur = Description(u"NumeroTuteur");
  EXPECT_EQ(e->GetMessage(), Entete + u"Article numéro 1 :  " + tuteur + u"\r\n" +
                                 u"   " + tuteur + u" - Tuteur effacé\r\n" +
                                 u"Article numéro 2 :  " + classe + u", " + tuteur + u"\r\n" +
                                 u"   " + classe + u" - Suppression article effectuée\r\n" +
                                 u"Article numéro 3 :  " + tuteur + u"\r\n" +
                                 u"   " + tuteur + u" - Tuteur effacé\r\n");
  EXPECT_EQ(TCorrecteurRAZ::Appels, 2);  // not on the deleted record
  EXPECT_FALSE(eleves->ArticleExiste(2));
  EXPECT_TRUE(eleves->ReferencesValides(1));
  EXPECT_TRUE(eleves->ReferencesValides(3));

  // A corrector that raises is reported, and the check goes on.
  Eleve(u"D", 1, 55);
  Eleve(u"E", 1, 56);
  auto w = Verificateur();
  w->DeclarerCorrecteurReference(Construire<TCorrecteurRAZ>(u"NumeroTuteur", true));
  w->VerifierReferencements(Options({OV_AvecCorrection}).get(), nullptr, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), Entete + u"Article numéro 2 :  " + tuteur + u"\r\n" +
                                 u"   " + tuteur + u" - Exception sur correction = boum\r\n" +
                                 u"Article numéro 4 :  " + tuteur + u"\r\n" +
                                 u"   " + tuteur + u" - Exception sur correction = boum\r\n");
}

TEST_F(VerifTable, SansCorrecteurRienNEstCorrige) {
  Eleve(u"A", 9);
  auto v = Verificateur();
  IPtr<IErreur> e;
  v->VerifierReferencements(Options({OV_AvecCorrection}).get(), nullptr, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), Entete + u"Article numéro 1 :  " + Description(u"NumeroClasse") + u"\r\n");
  EXPECT_TRUE(eleves->ArticleExiste(1));
}

TEST_F(VerifTable, VerificationsParArticleSansCorrection) {
  Eleve(u"A", 1);
  Eleve(u"", 1);
  Eleve(u"C", 1);
  Eleve(u"", 2);
  auto v = Verificateur();
  auto* nom = Construire<TVerificationNomVide>();
  v->AjouterVerificationArticle(nom);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({}).get(), {}, e);  // empty options: nothing runs
  EXPECT_FALSE(e);
  EXPECT_EQ(nom->FTests, 0);
  v->VerifierSpecifiques(Options({OV_AvecMessage}).get(), {}, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(),
            u"Nom vide (Table TXiEleveVerif ArticleNumero 2)\r\nNom vide (Table TXiEleveVerif ArticleNumero 4)");
  EXPECT_EQ(nom->FTests, 4);  // tested once each: no retest without correction
  EXPECT_EQ(nom->FCorrections, 0);
}

TEST_F(VerifTable, VerificationsParArticleAvecCorrection) {
  Eleve(u"", 1);
  Eleve(u"B", 1);
  auto v = Verificateur();
  auto* nom = Construire<TVerificationNomVide>();
  v->AjouterVerificationArticle(nom);
  auto* effectif = Construire<TVerificationEffectif>();
  v->AjouterVerificationTable(effectif);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({OV_AvecCorrection, OV_AvecMessage}).get(), {}, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Nom vide (Table TXiEleveVerif ArticleNumero 1)\r\nNom corrigé\r\n"
                             u"Effectif (Table TXiEleveVerif)");
  // Record 1 tested, corrected, tested again; record 2 once.
  EXPECT_EQ(nom->Testes, (std::vector<Cardinal>{1, 1, 2}));
  TypeEleveVerif lu;
  eleves->Lire(1, lu);
  EXPECT_EQ(lu.Nom, u"?");
  EXPECT_EQ(effectif->FTests, 1);
  EXPECT_EQ(effectif->FCorrections, 1);  // the base correction clears the retest flag
}

// A correction that never fixes the record and leaves the retest flag set.
class TVerificationIncorrigible : public TVerificationArticle {
  QL_CLASS(TVerificationIncorrigible, TVerificationArticle)

 public:
  void Tester(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    ++FTests;
    GenerationErreurStandard(u"Toujours faux", ANumero, AErreur);
  }
  void Corriger(Cardinal ANumero, TOptionsVerificationArticle* AOptions, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
  }
  Integer FTests = 0;
};

TEST_F(VerifTable, UneCorrectionSansEffetNeBouclePasSansFin) {
  Eleve(u"A", 1);
  auto v = Verificateur();
  auto* incorrigible = Construire<TVerificationIncorrigible>();
  v->AjouterVerificationArticle(incorrigible);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({OV_AvecCorrection}).get(), {}, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(incorrigible->FTests, 101);  // the first test, then one after each of 100 corrections
}

TEST_F(VerifTable, ArretSurErreurDesVerificationsSpecifiques) {
  Eleve(u"", 1);
  Eleve(u"", 1);
  auto v = Verificateur();
  auto* nom = Construire<TVerificationNomVide>();
  v->AjouterVerificationArticle(nom);
  auto* effectif = Construire<TVerificationEffectif>();
  v->AjouterVerificationTable(effectif);
  IPtr<IErreur> e;
  const auto options = Options({OV_AvecCorrection, OV_ArretSurErreur});
  v->VerifierSpecifiques(options.get(), {}, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Nom vide (Table TXiEleveVerif ArticleNumero 1)");
  EXPECT_EQ(nom->FTests, 1);
  EXPECT_EQ(nom->FCorrections, 0);
  EXPECT_EQ(effectif->FTests, 0);
  EXPECT_TRUE(options->GetArretDemande());
}

TEST_F(VerifTable, ArticlesIgnoresEtFinDemandee) {
  for (int i = 0; i < 5; ++i) Eleve(u"", 1);
  auto v = Verificateur();
  auto* nom = Construire<TVerificationNomVide>();
  nom->ArretSurNumero = 4;
  v->AjouterVerificationArticle(nom);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({OV_AvecMessage}).get(), {2, 3}, e);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(),
            u"Nom vide (Table TXiEleveVerif ArticleNumero 1)\r\n"
            u"TVerificateurTable - Article n°2 non vérifié à cause d'erreurs de référencements\r\n"
            u"TVerificateurTable - Article n°3 non vérifié à cause d'erreurs de référencements\r\n"
            u"Nom vide (Table TXiEleveVerif ArticleNumero 4)");
  EXPECT_EQ(nom->Testes, (std::vector<Cardinal>{1, 4}));  // 5 left: the check asked to stop
}

TEST_F(VerifTable, LaSaisieEnAttenteInterromptLesVerificationsAutomatiques) {
  for (int i = 0; i < 400; ++i) Eleve(u"x", 1);
  Integer appels = 0;
  bool saisie = true;
  VerificateurTable::DefinirProcedureSaisieEnAttente([&] {
    ++appels;
    return saisie;
  });
  const struct {
    TypeOptionsVerification Options;
    Integer Testes;
    Integer Appels;
  } cas[] = {
      {{OV_AvecMessage}, 149, 1},                         // stops at record 149
      {{OV_AvecMessage, OV_InvocationManuelle}, 400, 0},  // asked for: never yields
      {{OV_AvecCorrection}, 400, 0},                      // correcting: never yields
  };
  for (const auto& c : cas) {
    auto v = Verificateur();
    auto* nom = Construire<TVerificationNomVide>();
    v->AjouterVerificationArticle(nom);
    appels = 0;
    IPtr<IErreur> e;
    v->VerifierSpecifiques(Options(c.Options).get(), {}, e);
    EXPECT_EQ(nom->FTests, c.Testes);
    EXPECT_EQ(appels, c.Appels);
    EXPECT_FALSE(e);
  }
  // No input: asked every 150 record numbers, the check goes to the end.
  saisie = false;
  appels = 0;
  auto v = Verificateur();
  auto* nom = Construire<TVerificationNomVide>();
  v->AjouterVerificationArticle(nom);
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({OV_AvecMessage}).get(), {}, e);
  EXPECT_EQ(nom->FTests, 400);
  EXPECT_EQ(appels, 2);  // at 149 and 299
  // The headless default answers no input.
  VerificateurTable::DefinirProcedureSaisieEnAttente(nullptr);
  EXPECT_FALSE(VerificateurTable::SaisieEnAttente());
}

TEST_F(VerifTable, CoutDesVerifications) {
  Eleve(u"A", 1);
  auto v = Verificateur();
  Cardinal couts[] = {5, 12, 7};
  for (Cardinal c : couts) {
    auto* n = Construire<TVerificationNomVide>();
    n->FTickCount = c;
    v->AjouterVerificationArticle(n);
  }
  TVerificationArticle* plusChere = nullptr;
  Cardinal valeur = 6;
  Integer rang = -1;
  v->ChercherCoutMaximum(plusChere, valeur, rang);
  EXPECT_EQ(plusChere, v->VerificationsArticles()[1].get());
  EXPECT_EQ(valeur, 12u);
  EXPECT_EQ(rang, 1);
  plusChere = nullptr;
  valeur = 20;
  rang = -1;
  v->ChercherCoutMaximum(plusChere, valeur, rang);
  EXPECT_EQ(plusChere, nullptr);
  EXPECT_EQ(valeur, 20u);
  EXPECT_EQ(rang, -1);
  // Measured: the counters start again from 0.
  OptionsLibrairies::Options.database.coutVerificateurs = true;
  IPtr<IErreur> e;
  v->VerifierSpecifiques(Options({OV_AvecMessage}).get(), {}, e);
  for (const auto& c : v->VerificationsArticles()) EXPECT_LT(c->FTickCount, 5u);
}

TEST_F(VerifTable, CorrectionUnitaire) {
  Eleve(u"", 9);  // bad class: deleted by the declared corrector
  Eleve(u"", 1);  // no name: corrected by the check
  IPtr<IResultat> erreurs;
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(nullptr, eleves.get(), erreurs);
  ASSERT_TRUE(erreurs);
  EXPECT_EQ(erreurs->GetMessage(), u"RÉSUMÉ CORRECTIONS");
  ASSERT_EQ(erreurs->NombreResultats(), 1);
  IPtr<IResultat> references = erreurs->GetResultats()[0];
  EXPECT_EQ(references->GetMessage(), Entete + u"Article numéro 1 :  " + Description(u"NumeroClasse") + u"\r\n" +
                                          u"   " + Description(u"NumeroClasse") +
                                          u" - Suppression article effectuée\r\n");
  ASSERT_EQ(references->NombreResultats(), 1);
  IPtr<IResultat> titre = references->GetResultats()[0];
  EXPECT_EQ(titre->GetMessage(), u"CORRIGER UNITAIRE : TVerificateurEssai");
  ASSERT_EQ(titre->NombreResultats(), 1);
  EXPECT_EQ(titre->GetResultats()[0]->GetMessage(), u"Nom vide (Table TXiEleveVerif ArticleNumero 2)\r\nNom corrigé");
  EXPECT_FALSE(eleves->ArticleExiste(1));

  // Given checks: the verifier is not initialised (no corrector), and the summary joins the
  // caller's errors.
  Eleve(u"", 8);  // takes number 1 again
  auto* nom = Construire<TVerificationNomVide>();
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(nullptr, eleves.get(), erreurs, {nom});
  ASSERT_EQ(erreurs->NombreResultats(), 2);
  IPtr<IResultat> second = erreurs->GetResultats()[1];
  EXPECT_EQ(second->GetMessage(), u"RÉSUMÉ CORRECTIONS");
  EXPECT_TRUE(eleves->ArticleExiste(1));
  TypeEleveVerif lu;
  eleves->Lire(1, lu);
  EXPECT_EQ(lu.Nom, u"?");

  // Nothing to report: nothing added.
  IPtr<IResultat> aucune;
  eleves->Vider();
  TVerificateurTable::CorrigerUnitaire<TVerificateurEssai>(nullptr, eleves.get(), aucune);
  EXPECT_FALSE(aucune);
}

}  // namespace
