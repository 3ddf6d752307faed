#include "engine/journal/ResultatOperationTableau.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/journal/ContexteSerialisation.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "foundation/values/Erreur.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Streams.h"

namespace ql {
namespace {
struct TypeArticleOperationEssai {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
}  // namespace
QL_RECORD(TypeArticleOperationEssai, Ident, Valeur)
}  // namespace ql

using namespace ql;

namespace ResultatOperationTableauTests {
namespace {

class TXiOperationEssai : public TXiClientServeur<TypeArticleOperationEssai> {
  QL_CLASS(TXiOperationEssai, TXiClientServeur<TypeArticleOperationEssai>)

 public:
  TXiClientServeur_* CreerCopieVide() const override { return Construire<TXiOperationEssai>(); }
  Cardinal Ajouter(Integer valeur) {
    TypeArticleOperationEssai a;
    a.Valeur = valeur;
    return Creer(a);
  }
};

class TBaseXiOperationEssai : public TBaseXi {
  QL_CLASS(TBaseXiOperationEssai, TBaseXi)

 public:
  TBaseXiOperationEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Table = Construire<TXiOperationEssai>();
    AjouterTable(Table);
  }
  TXiOperationEssai* Table = nullptr;
};

using TOption = TypeOptionOperationTableau;

IPtr<TResultatOperationTableau> NouveauResultat() {
  return IPtr<TResultatOperationTableau>(Construire<TResultatOperationTableau>());
}

std::vector<Cardinal> Vecteur(const TCardinalDynArray& t) { return {t.begin(), t.end()}; }

std::vector<String> Messages(const TTableauResultats& t) {
  std::vector<String> r;
  for (const IPtr<IResultat>& x : t) r.push_back(x->GetMessage());
  return r;
}

// Walks the elements as an array operation of a write service does: an element's exception
// goes to AjouterException, its result to AjouterResultatElement; the array result raised with
// OOT_AnnulerSiErreur leaves the loop.
std::vector<Cardinal> Appliquer(IEditionResultatOperationTableau* edition,
                                const std::vector<Cardinal>& numeros, TOption option,
                                const std::function<IPtr<IResultat>(Cardinal)>& element) {
  const bool continuer = option != TOption::OOT_AnnulerSiErreur;
  std::vector<Cardinal> traites;
  for (Cardinal n : numeros) {
    traites.push_back(n);
    IPtr<IResultat> r;
    try {
      r = element(n);
    } catch (Exception& e) {
      edition->AjouterException(e, n, continuer);
      continue;
    }
    edition->AjouterResultatElement(r.get(), n, continuer);
  }
  return traites;
}

IPtr<IResultat> NouvelleErreur(const char16_t* message) { return IPtr<IResultat>(Construire<TErreur>(message)); }
IPtr<IResultat> NouvelleAnnulation(const char16_t* message) {
  return IPtr<IResultat>(Construire<TErreurAnnulation>(message));
}

}  // namespace

TEST(ResultatOperationTableau, ContinuerSiErreurRecordsTheFailureAndGoesOn) {
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  const auto traites = Appliquer(r.get(), {4, 7, 9}, TOption::OOT_ContinuerSiErreur, [](Cardinal n) {
    return n == 7 ? NouvelleErreur(u"Article 7 refusé") : IPtr<IResultat>();
  });
  EXPECT_EQ(traites, (std::vector<Cardinal>{4, 7, 9}));
  EXPECT_EQ(r->GetNombreSucces(), 2);
  EXPECT_EQ(Vecteur(r->GetElementsEnErreur()), std::vector<Cardinal>{7});
  EXPECT_EQ(r->GetNombreElementsEnErreur(), 1);
  EXPECT_TRUE(Vecteur(r->GetElementsAnnules()).empty());
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(r->EstAnnulation());
  EXPECT_EQ(Messages(r->GetResultats()), std::vector<String>{u"Article 7 refusé"});

  IPtr<IResultat> rendu;
  EXPECT_TRUE(r->GetResultat(TOption::OOT_ContinuerSiErreur, rendu));
  EXPECT_TRUE(MemeObjet(rendu.get(), static_cast<IResultat*>(r.get())));
  EXPECT_EQ(Vecteur(ResultatOperationTableau::ElementsEnErreurDeResultat(rendu.get())),
            std::vector<Cardinal>{7});
}

TEST(ResultatOperationTableau, AnnulerSiErreurRaisesTheArrayResultAtTheFirstError) {
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  std::vector<Cardinal> vus;
  try {
    Appliquer(r.get(), {4, 7, 9}, TOption::OOT_AnnulerSiErreur, [&](Cardinal n) {
      vus.push_back(n);
      return n == 7 ? NouvelleErreur(u"refusé") : IPtr<IResultat>();
    });
    FAIL() << "the array result was not raised";
  } catch (EResultatAnnulation&) {
    FAIL() << "an error is not a cancellation";
  } catch (EResultat& e) {
    EXPECT_TRUE(MemeObjet(e.GetResultat().get(), static_cast<IResultat*>(r.get())));
  }
  EXPECT_EQ(vus, (std::vector<Cardinal>{4, 7}));
  EXPECT_EQ(r->GetNombreSucces(), 1);
  EXPECT_EQ(Vecteur(r->GetElementsEnErreur()), std::vector<Cardinal>{7});

  // A cancelled first element makes the whole a cancellation, raised as such.
  IPtr<TResultatOperationTableau> a = NouveauResultat();
  EXPECT_THROW(Appliquer(a.get(), {3, 5}, TOption::OOT_AnnulerSiErreur,
                         [](Cardinal) { return NouvelleAnnulation(u"Abandon"); }),
               EResultatAnnulation);
}

TEST(ResultatOperationTableau, EveryElementCancelledIsACancellation) {
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  Appliquer(r.get(), {2, 3, 5}, TOption::OOT_ContinuerSiErreur,
            [](Cardinal) { return NouvelleAnnulation(u"Abandon"); });
  EXPECT_EQ(r->GetNombreSucces(), 0);
  EXPECT_EQ(Vecteur(r->GetElementsAnnules()), (std::vector<Cardinal>{2, 3, 5}));
  EXPECT_EQ(Vecteur(r->GetElementsEnErreur()), (std::vector<Cardinal>{2, 3, 5}));
  EXPECT_TRUE(r->EstAnnulation());
  EXPECT_TRUE(r->EstErreur());
}

TEST(ResultatOperationTableau, ErrorAndCancellationFlags) {
  const struct {
    Integer succes;
    std::vector<Cardinal> erreurs, annules;
    bool erreur, annulation;
  } cas[] = {
      {0, {}, {}, false, false},
      {0, {}, {5}, false, true},
      {1, {}, {5}, false, false},       // something succeeded
      {0, {5}, {5}, true, true},
      {0, {5, 6}, {5}, true, false},    // an error that was not cancelled
      {0, {6}, {5}, true, false},
      {3, {}, {}, false, false},
  };
  for (const auto& c : cas) {
    IPtr<TResultatOperationTableau> r = NouveauResultat();
    for (Integer i = 0; i < c.succes; ++i) r->AjouterSucces();
    for (Cardinal n : c.erreurs) r->AjouterElementEnErreur(n);
    for (Cardinal n : c.annules) r->AjouterElementAnnule(n);
    EXPECT_EQ(r->EstErreur(), c.erreur) << c.succes << " " << c.erreurs.size() << " " << c.annules.size();
    EXPECT_EQ(r->EstAnnulation(), c.annulation) << c.succes << " " << c.erreurs.size() << " " << c.annules.size();
  }
}

TEST(ResultatOperationTableau, GetResultatByOption) {
  const struct {
    TOption option;
    bool rendu;
  } cas[] = {
      {TOption::OOT_AnnulerSiErreur, false},
      {TOption::OOT_ContinuerSiErreur, false},
      {TOption::OOT_ContinuerSiErreurRetourSucces, true},
  };
  for (const auto& c : cas) {
    IPtr<TResultatOperationTableau> r = NouveauResultat();
    Appliquer(r.get(), {1, 2, 3}, c.option, [](Cardinal) { return IPtr<IResultat>(); });
    EXPECT_EQ(r->GetNombreSucces(), 3);
    IPtr<IResultat> rendu = NouvelleErreur(u"avant");
    EXPECT_EQ(r->GetResultat(c.option, rendu), c.rendu);
    if (c.rendu)
      EXPECT_TRUE(MemeObjet(rendu.get(), static_cast<IResultat*>(r.get())));
    else
      EXPECT_FALSE(rendu);
  }
  // A neutral result is a success but is kept, so the result is handed back.
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  EXPECT_TRUE(r->AjouterResultatElement(IPtr<IResultat>(Construire<TResultat>()).get(), 8, true));
  EXPECT_EQ(r->GetNombreSucces(), 1);
  IPtr<IResultat> rendu;
  EXPECT_TRUE(r->GetResultat(TOption::OOT_ContinuerSiErreur, rendu));
}

TEST(ResultatOperationTableau, AjouterExceptionUsesTheCarriedResultElseAnError) {
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  IPtr<IResultat> porte = NouvelleErreur(u"Référence invalide");
  EXPECT_TRUE(r->AjouterException(EResultat(porte.get()), 3, true));
  EXPECT_TRUE(r->AjouterException(EConvertError(u"disque plein"), 4, true));
  // An exception of the result family that carries nothing is still a failure.
  EXPECT_TRUE(r->AjouterException(EResultat(nullptr), 6, true));
  EXPECT_EQ(r->GetNombreSucces(), 0);
  EXPECT_EQ(Vecteur(r->GetElementsEnErreur()), (std::vector<Cardinal>{3, 4, 6}));
  const TTableauResultats sous = r->GetResultats();
  ASSERT_EQ(sous.Length(), 3);
  EXPECT_TRUE(MemeObjet(sous[0].get(), porte.get()));
  EXPECT_EQ(sous[1]->GetMessage(), u"disque plein");
  EXPECT_EQ(dynamic_cast<TObject*>(sous[1].get())->ClassType(), TErreur::ClassInfo());
  EXPECT_TRUE(sous[2]->EstErreur());

  EXPECT_THROW(r->AjouterException(EConvertError(u"encore"), 9, false), EResultat);
}

TEST(ResultatOperationTableau, ItselfIsNeverItsOwnSubResult) {
  IPtr<TResultatOperationTableau> r = NouveauResultat();
  EXPECT_TRUE(r->AjouterResultatElement(static_cast<IResultat*>(r.get()), 2, true));
  EXPECT_EQ(r->NombreResultats(), 0);
  EXPECT_EQ(r->GetNombreSucces(), 1);
  EXPECT_TRUE(ResultatOperationTableau::ElementsEnErreurDeResultat(NouvelleErreur(u"x").get()).empty());
  EXPECT_TRUE(ResultatOperationTableau::ElementsEnErreurDeResultat(nullptr).empty());
}

namespace {

// Four little-endian bytes.
void Int32(std::vector<Byte>& o, Cardinal v) {
  for (int i = 0; i < 4; ++i) o.push_back(Byte(v >> (8 * i)));
}
void Chaine(std::vector<Byte>& o, const std::string& utf8) {
  Int32(o, Cardinal(utf8.size()));
  o.insert(o.end(), utf8.begin(), utf8.end());
}
std::vector<Byte> Octets(TMemoryStream& flux) {
  return {flux.Memory(), flux.Memory() + flux.GetSize()};
}

struct ResultatOperationTableauForme : ::testing::Test {
  void SetUp() override {
    Base.reset(Construire<TBaseXiOperationEssai>());
    Table = Base->Table;
    // Identifiers far from the record numbers, and a freed number taken again.
    Table->FixerDernierIdent(100);
    A = Table->Ajouter(1);  // number 1, identifier 101
    B = Table->Ajouter(2);  // number 2, identifier 102
    C = Table->Ajouter(3);  // number 3, identifier 103
    Table->Supprimer(B);
    B = Table->Ajouter(4);  // number 2 again, identifier 104
    Contexte = IPtr<IContexteSerialisation>(Construire<TContexteSerialisation>());
    Contexte->SetObjet(u"BaseXi", Base.get());
  }
  IPtr<IFormatter> Formateur(TMemoryStream& flux, bool avecContexte = true) {
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(nullptr, true, &flux, false));
    if (avecContexte) f->SetContexte(Contexte.get());
    return f;
  }
  IPtr<TResultatOperationTableau> Resultat() {
    IPtr<TResultatOperationTableau> r = NouveauResultat();
    r->SetTable(Table);
    r->AjouterSucces();
    r->AjouterSucces();
    r->AjouterElementEnErreur(B);
    r->AjouterElementEnErreur(C);
    r->AjouterElementAnnule(C);
    return r;
  }

  Possede<TBaseXiOperationEssai> Base;
  TXiOperationEssai* Table = nullptr;
  Cardinal A = 0, B = 0, C = 0;
  IPtr<IContexteSerialisation> Contexte;
};

}  // namespace

TEST_F(ResultatOperationTableauForme, WireFormWritesIdentifiers) {
  ASSERT_EQ(B, 2u);
  IPtr<TResultatOperationTableau> r = Resultat();
  TMemoryStream flux;
  IPtr<IFormatter> f = Formateur(flux);
  QueryAs<IFSComplet>(r)->Serialiser(f.get(), TFSComplet::Format());
  std::vector<Byte> attendu;
  Int32(attendu, 0);                    // no sub-result
  Chaine(attendu, "TXiOperationEssai");  // the table
  Int32(attendu, 2);                    // successes
  Int32(attendu, 2);                    // in error: numbers 2 and 3
  Int32(attendu, 104);
  Int32(attendu, 103);
  Int32(attendu, 1);                    // cancelled: number 3
  Int32(attendu, 103);
  EXPECT_EQ(Octets(flux), attendu);
}

TEST_F(ResultatOperationTableauForme, MissingRecordIsZeroOnlyWhenTolerated) {
  IPtr<TResultatOperationTableau> r = Resultat();
  Table->Supprimer(C);
  {
    TMemoryStream flux;
    IPtr<IFormatter> f = Formateur(flux);
    EXPECT_THROW(QueryAs<IFSComplet>(r)->Serialiser(f.get(), TFSComplet::Format()),
                 EExceptionArticleInexistant);
    // Nothing half-written.
    EXPECT_EQ(flux.GetSize(), 0);
  }
  r->SetTolererArticlesInexistants(true);
  TMemoryStream flux;
  IPtr<IFormatter> f = Formateur(flux);
  QueryAs<IFSComplet>(r)->Serialiser(f.get(), TFSComplet::Format());
  std::vector<Byte> attendu;
  Int32(attendu, 0);
  Chaine(attendu, "TXiOperationEssai");
  Int32(attendu, 2);
  Int32(attendu, 2);
  Int32(attendu, 104);
  Int32(attendu, 0);
  Int32(attendu, 1);
  Int32(attendu, 0);
  EXPECT_EQ(Octets(flux), attendu);
}

TEST_F(ResultatOperationTableauForme, RoundTripFindsTheTableAndTheRecordNumbers) {
  IPtr<TResultatOperationTableau> r = Resultat();
  r->AjouterResultat(NouvelleErreur(u"Article refusé").get());
  TMemoryStream flux;
  IPtr<IFormatter> f = Formateur(flux);
  f->EcrireInterface(static_cast<IResultat*>(r.get()), TFSComplet::Format());
  flux.SetPosition(0);
  IPtr<IInterface> lu;
  f->LireInterface(TFSComplet::Format(), lu);
  EXPECT_EQ(flux.GetPosition(), flux.GetSize());
  IPtr<IResultatOperationTableau> copie = QueryAs<IResultatOperationTableau>(lu);
  ASSERT_TRUE(copie);
  auto* objet = dynamic_cast<TResultatOperationTableau*>(copie.get());
  ASSERT_NE(objet, nullptr);
  EXPECT_EQ(objet->GetTable(), Table);
  EXPECT_EQ(copie->GetNombreSucces(), 2);
  EXPECT_EQ(Vecteur(copie->GetElementsEnErreur()), (std::vector<Cardinal>{B, C}));
  EXPECT_EQ(Vecteur(copie->GetElementsAnnules()), std::vector<Cardinal>{C});
  EXPECT_EQ(Messages(copie->GetResultats()), std::vector<String>{u"Article refusé"});
}

TEST_F(ResultatOperationTableauForme, ReadingFailsCleanlyOnBadInput) {
  auto lire = [&](const std::vector<Byte>& octets, bool avecContexte) {
    TMemoryStream flux;
    flux.Write(octets.data(), Integer(octets.size()));
    flux.SetPosition(0);
    IPtr<IFormatter> f = Formateur(flux, avecContexte);
    IPtr<TResultatOperationTableau> r = NouveauResultat();
    QueryAs<IFSComplet>(r)->Deserialiser(f.get(), TFSComplet::Format());
  };
  std::vector<Byte> bon;
  Int32(bon, 0);
  Chaine(bon, "TXiOperationEssai");
  Int32(bon, 0);
  Int32(bon, 0);
  Int32(bon, 0);
  EXPECT_NO_THROW(lire(bon, true));
  // No base to resolve the table in, or a table the base does not have.
  EXPECT_THROW(lire(bon, false), EListError);
  std::vector<Byte> inconnue;
  Int32(inconnue, 0);
  Chaine(inconnue, "TXiAutre");
  Int32(inconnue, 0);
  Int32(inconnue, 0);
  Int32(inconnue, 0);
  EXPECT_THROW(lire(inconnue, true), EListError);
  // A count the remaining bytes cannot hold.
  std::vector<Byte> corrompu;
  Int32(corrompu, 0);
  Chaine(corrompu, "TXiOperationEssai");
  Int32(corrompu, 0);
  Int32(corrompu, 0x10000000);
  Int32(corrompu, 101);
  EXPECT_THROW(lire(corrompu, true), EReadError);
}

}  // namespace ResultatOperationTableauTests
