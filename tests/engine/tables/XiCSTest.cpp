#include <gtest/gtest.h>

#include <functional>

#include "engine/tables/Xi.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/OptionsLibrairies.h"

namespace ql {

enum class TypeGenreCS : Byte { gcClasse, gcEleve, gcAucun };
QL_ENUM(TypeGenreCS, gcClasse, gcEleve, gcAucun)

struct TypeClasseCS {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypeClasseCS, Ident, Nom)

struct TypeEleveCS {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroClasse = 0;
  Cardinal IdentClasse = 0;
  Cardinal NumeroTuteur = 0;
  TypeGenreCS GenreRessource = TypeGenreCS::gcAucun;
  Cardinal NumeroRessource = 0;
};
QL_RECORD(TypeEleveCS, Ident, Nom, NumeroClasse, IdentClasse, NumeroTuteur, GenreRessource, NumeroRessource)

class TXiClasseCS : public TXiClientServeur<TypeClasseCS> {
  QL_CLASS(TXiClasseCS, TXiClientServeur<TypeClasseCS>)

 public:
  TXiClasseCS() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
  TIndexComparaison<TypeClasseCS>* IndexNom;
};

class TXiEleveCS : public TXiClientServeur<TypeEleveCS> {
  QL_CLASS(TXiEleveCS, TXiClientServeur<TypeEleveCS>)

 public:
  explicit TXiEleveCS(TXiClasseCS* AClasses) : FClasses(AClasses) {
    IndexClasse = DeclarerIndex(false, {u"NumeroClasse", u"Nom"});
  }
  void DeclarerReferences() override {
    DeclarerReference(u"NumeroClasse", FClasses, false);
    DeclarerReferenceParIdent(u"IdentClasse", FClasses, true);
    DeclarerReference(u"NumeroTuteur", this, true);
    DeclarerReferenceParGenre(TypeInfoOf<TypeGenreCS>(), false, true, u"GenreRessource", u"NumeroRessource");
  }
  TIndexComparaison<TypeEleveCS>* IndexClasse;

 private:
  TXiClasseCS* FClasses;
};

// A table whose records carry no identifier index.
class TXiSansIdentCS : public TXiClientServeur<TypeClasseCS> {
  QL_CLASS(TXiSansIdentCS, TXiClientServeur<TypeClasseCS>)

 public:
  TXiSansIdentCS() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
  TypeModeIndexation ModeIndexationIdent() override { return TypeModeIndexation::modeNonIndexe; }
  TIndexComparaison<TypeClasseCS>* IndexNom;
};

}  // namespace ql

using namespace ql;

namespace {

class XiCS : public ::testing::Test {
 protected:
  void SetUp() override {
    classes.reset(Construire<TXiClasseCS>());
    eleves.reset(Construire<TXiEleveCS>(classes.get()));
    assoc.Declarer(TypeGenreCS::gcClasse, classes.get());
    assoc.Declarer(TypeGenreCS::gcEleve, eleves.get());
    classes->SetAssocGenres(&assoc);
    eleves->SetAssocGenres(&assoc);
    classes->DeclarerReferences();
    eleves->DeclarerReferences();
    for (const char16_t* nom : {u"6A", u"6B", u"5A"}) {
      TypeClasseCS c{0, nom};
      classes->Creer(c);
    }
  }
  void TearDown() override {
    eleves.reset();
    classes.reset();
    OptionsLibrairies::Options.debug = false;
  }
  TypeEleveCS Eleve(const String& nom, Cardinal classe) {
    TypeEleveCS e;
    e.Nom = nom;
    e.NumeroClasse = classe;
    return e;
  }

  TAssocParGenreValeurEtTable assoc;
  Possede<TXiClasseCS> classes;
  Possede<TXiEleveCS> eleves;
};

TEST_F(XiCS, IdentifiantsDonnesParLaTableEtRendusSurRefus) {
  EXPECT_EQ(classes->IdentDepuisNumero(3), 3u);
  TypeClasseCS doublon{99, u"6a"};
  EXPECT_THROW(classes->Creer(doublon), EExceptionCreationImpossible);
  TypeClasseCS nouvelle{0, u"4A"};
  EXPECT_EQ(classes->Creer(nouvelle), 4u);
  EXPECT_EQ(nouvelle.Ident, 4u);  // the refused creation gave its identifier back

  classes->DebuterTransaction();
  TypeClasseCS annulee{0, u"3A"};
  classes->Creer(annulee);
  EXPECT_EQ(annulee.Ident, 5u);
  classes->AnnulerTransaction();
  TypeClasseCS apres{0, u"3B"};
  classes->Creer(apres);
  EXPECT_EQ(apres.Ident, 5u);  // the rollback gave it back too

  EXPECT_EQ(classes->NumeroDepuisIdent(5), 5u);
  EXPECT_EQ(classes->NumeroDepuisIdent(4), 4u);
  EXPECT_EQ(classes->NumeroDepuisIdent(77), 0u);
  EXPECT_THROW(classes->NumeroDepuisIdentVerifie(77), EExceptionArticleInexistant);
  EXPECT_EQ(classes->NumeroDepuisIdentVerifie(0), 0u);

  TypeClasseCS changee;
  classes->Lire(1, changee);
  changee.Ident = 42;
  EXPECT_THROW(classes->Modifier(1, changee), EExceptionModificationIdent);
  try {
    classes->Modifier(1, changee);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Tentative de modification d'un champ protégé (ident)");
  }
  try {
    classes->Creer(doublon);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Erreur : création de l'article impossible\n\rTXiClasseCS");
  }
}

// After a deletion numbers and identifiers part: each identifier is found whatever its number,
// and a number equal to another record's identifier misleads nothing.
TEST_F(XiCS, NumeroDepuisIdentQuandNumerosEtIdentifiantsDifferent) {
  Possede<TXiClasseCS> t(Construire<TXiClasseCS>());
  for (const char16_t* nom : {u"a", u"b", u"c"}) {
    TypeClasseCS c{0, nom};
    t->Creer(c);
  }
  t->Supprimer(2);
  TypeClasseCS d{0, u"d"};
  ASSERT_EQ(t->Creer(d), 2u);  // the free number, a new identifier
  ASSERT_EQ(d.Ident, 4u);
  const std::pair<Cardinal, Cardinal> cas[] = {{1, 1}, {2, 0}, {3, 3}, {4, 2}, {5, 0}, {0, 0}};
  for (const auto& [ident, numero] : cas) EXPECT_EQ(t->NumeroDepuisIdent(ident), numero) << ident;
}

TEST_F(XiCS, ReferenceNulleRefuseeSaufVerificationsSuspendues) {
  TypeEleveCS e = Eleve(u"Zoé", 0);
  try {
    eleves->Creer(e);
    FAIL();
  } catch (const EExceptionReferencementInvalide& ex) {
    EXPECT_EQ(ex.Message(), u"Erreur de référencement : TXiEleveCS : NumeroClasse -> TXiClasseCS");
    EXPECT_EQ(ex.ReferencementsInvalides().size(), 1u);
  }
  EXPECT_EQ(eleves->NombreArticles(), 0);
  eleves->SuspendreVerifications(true);
  EXPECT_EQ(eleves->Creer(e), 1u);
  EXPECT_THROW(eleves->SuspendreVerifications(false), EExceptionReferencementInvalide);
  EXPECT_TRUE(eleves->VerificationsSuspendues());
}

TEST_F(XiCS, SuppressionRefuseeQuandReferenceSaufAutoReference) {
  TypeEleveCS a = Eleve(u"Ana", 1);
  eleves->Creer(a);
  a.NumeroTuteur = 1;  // its own tutor
  eleves->Modifier(1, a);
  TypeEleveCS b = Eleve(u"Bob", 1);
  eleves->Creer(b);
  EXPECT_FALSE(eleves->EstReference(1));
  b.NumeroTuteur = 1;
  eleves->Modifier(2, b);
  EXPECT_TRUE(eleves->EstReference(1));
  EXPECT_EQ(eleves->NombreReferences(1), 1);
  EXPECT_EQ(classes->NombreReferences(1), 2);
  EXPECT_TRUE(classes->EstReferencePar(1, eleves.get()));
  EXPECT_FALSE(classes->EstReferenceHorsTables(1, {eleves.get()}));
  TypeListeCardinal referencants;
  classes->ListeReferencants(1, eleves.get(), referencants);
  EXPECT_EQ(referencants.Count(), 2);

  try {
    eleves->Supprimer(1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& ex) {
    EXPECT_EQ(ex.Message(), u"Tentative de suppression d'un article référencé");
    EXPECT_EQ(ex.NumeroArticle(), 1u);
  }
  OptionsLibrairies::Options.debug = true;
  try {
    classes->Supprimer(1);
    FAIL();
  } catch (const EExceptionReferencementArticleSurSuppression& ex) {
    EXPECT_EQ(ex.Message(),
              u"Tentative de suppression d'un article référencé : TXiEleveCS : NumeroClasse -> TXiClasseCS[1, 2]");
    EXPECT_EQ(ex.ReferencementsInverses().size(), 1u);
  }
  OptionsLibrairies::Options.debug = false;
  EXPECT_TRUE(classes->ArticleExiste(1));
  eleves->Supprimer(2);
  EXPECT_TRUE(eleves->Supprimer(1));  // referenced only by itself
  EXPECT_THROW(eleves->Supprimer(1), EExceptionArticleInexistant);
}

TEST_F(XiCS, ReferenceParIdentEtTraduction) {
  TXi& tableClasses = *classes;
  tableClasses.Supprimer(1);  // unchecked: number 1 becomes free
  TypeClasseCS c{0, u"4A"};
  EXPECT_EQ(classes->Creer(c), 1u);
  EXPECT_EQ(c.Ident, 4u);  // identifiers are never given twice
  TypeEleveCS e = Eleve(u"Ida", 2);
  e.IdentClasse = 4;
  eleves->Creer(e);
  const TReferencement* parIdent = eleves->ReferencesDeclarees()[1];
  EXPECT_EQ(parIdent->ToString(), u"TXiEleveCS : (par_ident, null_ok) IdentClasse -> TXiClasseCS");
  // The identifier is translated by the class table: identifier 4 is record 1.
  EXPECT_EQ(parIdent->ValeurReference(eleves->ContenuDe(1)), 1u);
  EXPECT_TRUE(classes->EstReference(1));
  tableClasses.Supprimer(1);
  EXPECT_FALSE(eleves->ReferencesValides(1));
  // A change of another field passes: unchanged references are not checked again.
  TypeEleveCS renomme;
  eleves->Lire(1, renomme);
  renomme.Nom = u"Ida B.";
  EXPECT_TRUE(eleves->Modifier(1, renomme));
  renomme.IdentClasse = 3;
  EXPECT_TRUE(eleves->Modifier(1, renomme));
  renomme.IdentClasse = 4;
  EXPECT_THROW(eleves->Modifier(1, renomme), EExceptionReferencementInvalide);
}

TEST_F(XiCS, ValeursInterditesEtDeclarationsInvalides) {
  eleves->InterdireValeur(u"NumeroClasse", 1);
  TypeEleveCS e = Eleve(u"Eve", 1);
  EXPECT_THROW(eleves->Creer(e), EExceptionReferencementInvalide);
  e.NumeroClasse = 2;
  EXPECT_EQ(eleves->Creer(e), 1u);
  try {
    eleves->InterdireValeur(u"Inconnu", 1);
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(), u"Reference champ invalide : Inconnu");
  }
  try {
    eleves->InterdireValeur(u"Nom", 1);
    FAIL();
  } catch (const Exception& ex) {
    EXPECT_EQ(ex.Message(), u"Referencement non declare sur champ : Nom");
  }
  eleves->InterdireValeurParGenre(u"NumeroRessource", Integer(TypeGenreCS::gcClasse), 3);
  e.GenreRessource = TypeGenreCS::gcClasse;
  e.NumeroRessource = 3;
  EXPECT_THROW(eleves->Creer(e), EExceptionReferencementInvalide);
}

TEST_F(XiCS, ReferenceParGenre) {
  TypeEleveCS e = Eleve(u"Kim", 1);
  e.GenreRessource = TypeGenreCS::gcClasse;
  e.NumeroRessource = 3;
  eleves->Creer(e);
  e.GenreRessource = TypeGenreCS::gcEleve;
  e.NumeroRessource = 9;
  EXPECT_THROW(eleves->Creer(e), EExceptionReferencementInvalide);
  e.GenreRessource = TypeGenreCS::gcAucun;  // a kind without table: always valid
  EXPECT_EQ(eleves->Creer(e), 2u);
  EXPECT_THROW(classes->Supprimer(3), EExceptionReferencementArticleSurSuppression);
  const TReferencement* parGenre = eleves->ReferencesDeclarees()[3];
  EXPECT_EQ(parGenre->ToString(), u"TXiEleveCS : (null_ok) NumeroRessource -> Table du genre GenreRessource");
  EXPECT_TRUE(parGenre->EstAutoReference());
  EXPECT_EQ(static_cast<const TReferencementParGenre*>(parGenre)->TypeInfoChampGenre(), TypeInfoOf<TypeGenreCS>());
  TXiClientServeur_* dest = nullptr;
  EXPECT_TRUE(eleves->TableReferencee(parGenre->Champ(), eleves->ContenuDe(1), dest));
  EXPECT_EQ(dest, classes.get());
}

TEST_F(XiCS, IndexDeRechercheReutilisesOuCrees) {
  auto* refClasse = static_cast<TImplReferencement*>(eleves->ReferencesDeclarees()[0]);
  EXPECT_EQ(refClasse->IndexRecherche(), eleves->IndexClasse);
  auto* refTuteur = static_cast<TImplReferencement*>(eleves->ReferencesDeclarees()[2]);
  EXPECT_NE(dynamic_cast<TIndexComparaisonInterne_*>(refTuteur->IndexRecherche()), nullptr);
  EXPECT_EQ(refTuteur->IndexRecherche()->ToString().rfind(u"IndexReferencement : ", 0), 0u);
  EXPECT_EQ(classes->IndexUniqueSansAutoReference(), classes->IndexNom);
  EXPECT_EQ(eleves->ChampsAutoReference().size(), 2u);  // the tutor, and the per-kind resource
  EXPECT_EQ(eleves->Hooks().front(), eleves->IndexIdent());
  Possede<TXiClientServeur_> copie(classes->CreerCopieVide());
  EXPECT_EQ(copie->NombreArticles(), 0);
  EXPECT_NE(copie->IndexIdent(), nullptr);
}

TEST_F(XiCS, ConversionDesReferences) {
  TypeEleveCS e = Eleve(u"Léa", 2);
  e.IdentClasse = 3;
  eleves->Creer(e);
  TypeEleveCS copie;
  eleves->Lire(1, copie);
  struct Decalage {
    Cardinal Convertir(TXiClientServeur_*, Cardinal v, bool parIdent) { return v + (parIdent ? 100 : 10); }
  } decalage;
  eleves->ConvertirReferences(&copie, true, TReferencement::TRoutineConversion(&decalage, &Decalage::Convertir));
  EXPECT_EQ(copie.NumeroClasse, 12u);
  EXPECT_EQ(copie.IdentClasse, 103u);  // the identifier translated to record 3, then converted
  EXPECT_EQ(copie.NumeroTuteur, 10u);  // the routine decides for a null value too
  EXPECT_EQ(copie.NumeroRessource, 0u);  // a kind without table: left alone
}

// Takes the checked changes, as a table file does.
class TPersistanceTest : public TObjetInterfacable, public IPersistanceXi {
  QL_CLASS(TPersistanceTest, TObjetInterfacable)

 public:
  explicit TPersistanceTest(TXi* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  Cardinal Creer(void* AContenu) override {
    ++Appels;
    return FTable->Creer(AContenu);
  }
  bool Modifier(Cardinal n, const void* c) override {
    ++Appels;
    return FTable->Modifier(n, c);
  }
  bool Supprimer(Cardinal n) override {
    ++Appels;
    return FTable->Supprimer(n);
  }
  String GetNom() override { return u"test"; }
  Integer Appels = 0;

 private:
  TXi* FTable;
};

TEST_F(XiCS, GestionnaireDePersistance) {
  TPersistanceTest gestionnaire(classes.get());
  IXiClientServeur* cs = nullptr;
  ASSERT_EQ(classes->QueryInterface(IXiClientServeur::IID, reinterpret_cast<void**>(&cs)), S_OK);
  cs->SetGestionnaireCS(&gestionnaire);
  TypeClasseCS c{0, u"3A"};
  EXPECT_EQ(classes->Creer(c), 4u);
  EXPECT_EQ(c.Ident, 0u);  // the handler assigns identifiers, not the table
  classes->Supprimer(4);
  EXPECT_EQ(gestionnaire.Appels, 2);
  IPtr<IPersistanceXi> lu;
  cs->GetGestionnaireCS(lu);
  EXPECT_EQ(lu.get(), static_cast<IPersistanceXi*>(&gestionnaire));
  cs->SetGestionnaireCS(nullptr);
  lu = nullptr;
}

// An empty copy is of the table's own class, with its own identifier mode; the indexes its
// constructor declared stay out of it, so it refuses nothing but a duplicate identifier.
TEST_F(XiCS, CopieVideDeLaClasseDeLaTable) {
  Possede<TXiClientServeur_> copie(classes->CreerCopieVide());
  EXPECT_EQ(copie->ClasseXi(), TXiClasseCS::ClassInfo());
  EXPECT_EQ(copie->NombreArticles(), 0);
  EXPECT_EQ(copie->Hooks(), (std::vector<THookXi*>{copie->IndexIdent()}));
  auto* typee = static_cast<TXiClasseCS*>(copie.get());
  TypeClasseCS a{0, u"6A"}, b{0, u"6A"};
  EXPECT_EQ(typee->Creer(a), 1u);
  EXPECT_EQ(typee->Creer(b), 2u);  // the same name twice: no unique index on it in the copy
  EXPECT_EQ(typee->IndexNom->NombreElements(), 0);

  Possede<TXiSansIdentCS> sansIdent(Construire<TXiSansIdentCS>());
  Possede<TXiClientServeur_> copieSansIdent(sansIdent->CreerCopieVide());
  EXPECT_EQ(copieSansIdent->ClasseXi(), TXiSansIdentCS::ClassInfo());
  EXPECT_EQ(copieSansIdent->IndexIdent(), nullptr);
  EXPECT_TRUE(copieSansIdent->Hooks().empty());
}

// A reference declared on a field that does not exist fails, naming the table and the field.
TEST_F(XiCS, ReferenceSurChampInconnu) {
  struct Cas {
    const char* Nom;
    std::function<void()> Declarer;
    const char16_t* Message;
  };
  const std::vector<Cas> cas = {
      {"simple", [&] { eleves->DeclarerReference(u"NumeroClase", classes.get(), false); },
       u"Reference champ invalide : TXiEleveCS.NumeroClase"},
      {"par identifiant", [&] { eleves->DeclarerReferenceParIdent(u"IdentClase", classes.get(), true); },
       u"Reference champ invalide : TXiEleveCS.IdentClase"},
      {"par genre, champ", [&] {
         eleves->DeclarerReferenceParGenre(TypeInfoOf<TypeGenreCS>(), false, true, u"GenreRessource", u"Ressource");
       },
       u"Reference champ invalide : TXiEleveCS.Ressource"},
      {"par genre, genre", [&] {
         eleves->DeclarerReferenceParGenre(TypeInfoOf<TypeGenreCS>(), false, true, u"Genre", u"NumeroRessource");
       },
       u"Reference champ invalide : TXiEleveCS.Genre"},
  };
  const std::size_t declarees = eleves->ReferencesDeclarees().size();
  for (const Cas& c : cas) {
    try {
      c.Declarer();
      ADD_FAILURE() << c.Nom << ": declared";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message) << c.Nom;
    }
  }
  EXPECT_EQ(eleves->ReferencesDeclarees().size(), declarees);
}

}  // namespace
