#include <gtest/gtest.h>

#include <vector>

#include "engine/base/CommandeModificationArticle.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/FSModeRequete.h"
#include "engine/base/NetXi.h"
#include "engine/tables/Xi.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "platform/rtl/Exception.h"

namespace ql {
struct TypeEssaiCommandeArticle {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeEssaiCommandeArticle, Ident, Valeur)
}  // namespace ql

using namespace ql;

namespace CommandeModificationArticleTests {
namespace {

using Octets = std::vector<Byte>;

class TXiEssaiCommande : public TXiClientServeur<TypeEssaiCommandeArticle> {
  QL_CLASS(TXiEssaiCommande, TXiClientServeur<TypeEssaiCommandeArticle>)
};

// The stored form is the memory form; record commands are applied as the journaled table files
// apply them.
class TNetXiEssaiCommande : public TNetXi {
  QL_OBJET_SERIALISABLE(TNetXiEssaiCommande, TNetXi)

 public:
  using TNetXi::TNetXi;

  void ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) override {
    resultat = nullptr;
    auto* article = dynamic_cast<TCommandeModificationArticle*>(commande);
    if (!article) throw EInvalidCast(u"Transtypage de classe incorrect");
    IPtr<IErreur> erreur;
    AppliquerModification(article->GetConteneur(), article->GetGenre(), erreur,
                          article->GetIdentifiant());
    if (erreur) resultat = IPtr<IResultat>(erreur.get());
  }
  Integer NumeroFormatArticle() const override { return 5; }

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeEssaiCommandeArticle>(),
                            Integer(sizeof(TypeEssaiCommandeArticle)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    *static_cast<TypeEssaiCommandeArticle*>(article) =
        *static_cast<const TypeEssaiCommandeArticle*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    *static_cast<TypeEssaiCommandeArticle*>(fichier) =
        *static_cast<const TypeEssaiCommandeArticle*>(article);
  }
  void NotifierModification(TypeModificationArticle, Cardinal) override {}
};

Octets Mot(Cardinal v) { return {Byte(v), Byte(v >> 8), Byte(v >> 16), Byte(v >> 24)}; }
Octets operator+(Octets a, const Octets& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// "Essai" as a stored string.
const Octets Nom = Mot(5) + Octets{'E', 's', 's', 'a', 'i'};

struct Banc {
  TMemoryStream Flux;
  IPtr<IFormatter> Formateur;
  IPtr<IContexteSerialisation> Contexte{Construire<TContexteSerialisation>()};
  explicit Banc(TCustomNetDonnee* donnee, bool lever = true)
      : Formateur(Construire<TBinaryFormatter>(TEncoding::UTF8(), lever, &Flux, false)) {
    Formateur->SetContexte(Contexte.get());
    Contexte->SetObjet(u"Essai", donnee);
  }
  Banc(TCustomNetDonnee* donnee, const Octets& contenu, bool lever = true) : Banc(donnee, lever) {
    Flux.Write(contenu.data(), Int64(contenu.size()));
    Flux.SetPosition(0);
  }
  Octets Ecrits() { return Octets(Flux.Memory(), Flux.Memory() + Flux.GetSize()); }
  bool ToutLu() { return Flux.GetPosition() == Flux.GetSize(); }
};

struct CommandeModificationArticleTest : ::testing::Test {
  Possede<TXiEssaiCommande> Table{Construire<TXiEssaiCommande>()};
  Possede<TNetXi> NetXi{TNetXi::Instancier<TNetXiEssaiCommande>(nullptr, {1}, u"Essai",
                                                                Table.get(), nullptr)};
  Possede<TXiEssaiCommande> Copie{Construire<TXiEssaiCommande>()};
  Possede<TNetXi> NetXiCopie{TNetXi::Instancier<TNetXiEssaiCommande>(nullptr, {1}, u"Essai",
                                                                     Copie.get(), nullptr)};

  Cardinal Creer(Integer valeur) {
    TypeEssaiCommandeArticle a;
    a.Valeur = valeur;
    return Table->Creer(a);
  }
  static TypeEssaiCommandeArticle Contenu(TCommandeModificationArticle& c) {
    return *static_cast<const TypeEssaiCommandeArticle*>(c.GetConteneur()->GetAdresseValeur());
  }
  static Possede<TCommandeModificationArticle> Lue() {
    return Possede<TCommandeModificationArticle>(Construire<TCommandeModificationArticle>(false));
  }
};

}  // namespace

TEST_F(CommandeModificationArticleTest, OrderFileFormByteLayout) {
  Creer(10);
  const Cardinal numero = Creer(42);
  Possede<TCommandeModificationArticle> commande(Construire<TCommandeModificationArticle>(
      NetXi.get(), numero, TypeModificationArticle::Modification));
  Banc ecrit(NetXi.get());
  commande->EcrireDansFichier(ecrit.Formateur.get(), TFSFichierCommandes::Format());
  // Name, kind, then one block: its length, the record image (a false Boolean, the identifier,
  // the layout number of the record format, the stored record).
  const Octets attendu = Nom + Octets{1} + Mot(17) + Octets{0} + Mot(2) + Mot(5) + Mot(2) + Mot(42);
  EXPECT_EQ(ecrit.Ecrits(), attendu);

  // Read back from bytes written by hand; the kind keeps its low 7 bits.
  Octets lu = attendu;
  lu[Nom.size()] = 0x82;
  Banc lecture(NetXiCopie.get(), lu);
  auto relue = Lue();
  relue->LireDepuisFichier(lecture.Formateur.get(), TFSFichierCommandes::Format());
  EXPECT_TRUE(lecture.ToutLu());
  EXPECT_EQ(relue->GetNetDonnee(), NetXiCopie.get());
  EXPECT_EQ(relue->GetGenre(), TypeModificationArticle::Suppression);
  EXPECT_TRUE(relue->DecodageEnAttente());
  EXPECT_EQ(relue->GetIdentifiant(), 2u);
  EXPECT_FALSE(relue->DecodageEnAttente());
  EXPECT_EQ(Contenu(*relue).Valeur, 42);
  EXPECT_EQ(Contenu(*relue).Ident, 2u);

  // Written again from what was read: the same bytes, kind included.
  Banc reecrit(NetXi.get());
  relue->EcrireDansFichier(reecrit.Formateur.get(), TFSFichierCommandes::Format());
  lu[Nom.size()] = 0x02;
  EXPECT_EQ(reecrit.Ecrits(), lu);
}

TEST_F(CommandeModificationArticleTest, NeverAppliedCommandIsFreedWithoutDecoding) {
  // A block whose bytes cannot be a record: only decoding would notice.
  const Octets contenu = Nom + Octets{0} + Mot(3) + Octets{1, 2, 3};
  {
    Banc lecture(NetXiCopie.get(), contenu);
    auto relue = Lue();
    EXPECT_NO_THROW(
        relue->LireDepuisFichier(lecture.Formateur.get(), TFSFichierCommandes::Format()));
    EXPECT_TRUE(lecture.ToutLu());
    EXPECT_TRUE(relue->DecodageEnAttente());
  }  // freed here, nothing raised
  Banc lecture(NetXiCopie.get(), contenu);
  auto relue = Lue();
  relue->LireDepuisFichier(lecture.Formateur.get(), TFSFichierCommandes::Format());
  EXPECT_THROW(relue->GetConteneur(), EReadError);
  // A failed decoding is not tried again on the same bytes.
  EXPECT_FALSE(relue->DecodageEnAttente());
}

// An image must use its block exactly: bytes left over, or missing, are a read error.
TEST_F(CommandeModificationArticleTest, ImageThatDoesNotFillItsBlockIsRefused) {
  const Octets image = Octets{0} + Mot(2) + Mot(5) + Mot(2) + Mot(42);
  const struct {
    const char* Nom;
    Octets Image;
  } cas[] = {
      {"one byte left over", image + Octets{9}},
      {"without Boolean and layout number", Mot(2) + Mot(2) + Mot(42)},
      {"cut", Octets(image.begin(), image.end() - 1)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc lecture(NetXiCopie.get(), Nom + Octets{1} + Mot(Cardinal(c.Image.size())) + c.Image);
    auto relue = Lue();
    relue->LireDepuisFichier(lecture.Formateur.get(), TFSFichierCommandes::Format());
    EXPECT_TRUE(lecture.ToutLu());
    EXPECT_THROW(relue->GetIdentifiant(), EReadError);
    EXPECT_EQ(relue->GetConteneur(), nullptr);
  }
}

TEST_F(CommandeModificationArticleTest, BlockLengthsBeyondTheBytesLeftAreReadErrors) {
  const struct {
    const char* Nom;
    Octets Bloc;
  } cas[] = {
      {"length beyond the bytes left", Mot(100) + Mot(1)},
      {"huge length", Mot(0x7FFFFFFF) + Mot(1)},
      {"negative length", Mot(0xFFFFFFF0) + Mot(1)},
      {"length cut", Octets{4, 0}},
      {"no kind", Octets{}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const Octets contenu = Nom + (c.Bloc.empty() ? Octets{} : Octets{0} + c.Bloc);
    for (const bool lever : {true, false}) {
      Banc lecture(NetXiCopie.get(), contenu, lever);
      auto relue = Lue();
      EXPECT_THROW(
          relue->LireDepuisFichier(lecture.Formateur.get(), TFSFichierCommandes::Format()),
          EReadError);
      EXPECT_FALSE(relue->DecodageEnAttente());
    }
  }
}

TEST_F(CommandeModificationArticleTest, OlderFormsCarryTheRecordWithoutLength) {
  const Octets article = Octets{0} + Mot(7) + Mot(5) + Mot(7) + Mot(70);
  struct Cas {
    const char* Nom;
    Octets Entete;
    void (TCommandeModificationArticle::*Lire)(IFormatter*, TClasseFormatSerialisation);
  };
  const Cas cas[] = {
      {"before the record image", Octets{0} + Nom,
       &TCommandeModificationArticle::LireDepuisFichierAvantArticleNetXiSerialise},
      {"plus format", Mot(0) + Octets{1} + Nom,
       &TCommandeModificationArticle::LireDepuisFichierPlusFormat},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Banc lecture(NetXiCopie.get(), c.Entete + Octets{0} + article);
    auto relue = Lue();
    ((*relue).*c.Lire)(lecture.Formateur.get(), TFSFichierCommandes::Format());
    EXPECT_TRUE(lecture.ToutLu());
    EXPECT_FALSE(relue->DecodageEnAttente());
    EXPECT_EQ(relue->GetGenre(), TypeModificationArticle::Creation);
    EXPECT_EQ(relue->GetIdentifiant(), 7u);
    EXPECT_EQ(Contenu(*relue).Valeur, 70);
  }
}

TEST_F(CommandeModificationArticleTest, CommandsAppliedThroughTheTableFile) {
  const Cardinal numero = Creer(5);
  Creer(6);
  auto transmettre = [&](TypeModificationArticle genre) {
    Possede<TCommandeModificationArticle> commande(
        Construire<TCommandeModificationArticle>(NetXi.get(), numero, genre));
    Banc ecrit(NetXi.get());
    commande->EcrireRequete(ecrit.Formateur.get(), TFSModeRequete::Format());
    Banc lecture(NetXiCopie.get(), ecrit.Ecrits());
    auto relue = Lue();
    relue->LireRequete(lecture.Formateur.get(), TFSModeRequete::Format());
    EXPECT_TRUE(lecture.ToutLu());
    IPtr<IResultat> resultat;
    relue->Executer(resultat);
    EXPECT_FALSE(resultat);
  };
  transmettre(TypeModificationArticle::Creation);
  ASSERT_EQ(Copie->NombreArticles(), 1);
  const Cardinal copie = Copie->NumeroDepuisIdent(1);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(static_cast<const TypeEssaiCommandeArticle*>(Copie->ContenuDe(copie))->Valeur, 5);

  TypeEssaiCommandeArticle modifie = *static_cast<const TypeEssaiCommandeArticle*>(
      Table->ContenuDe(numero));
  modifie.Valeur = 55;
  ASSERT_TRUE(Table->Modifier(numero, modifie));
  transmettre(TypeModificationArticle::Modification);
  EXPECT_EQ(static_cast<const TypeEssaiCommandeArticle*>(Copie->ContenuDe(copie))->Valeur, 55);

  transmettre(TypeModificationArticle::Suppression);
  EXPECT_EQ(Copie->NombreArticles(), 0);
}

TEST_F(CommandeModificationArticleTest, AliasMA) {
  const IPtr<IMetaInfoClasse> commande =
      TCommandeModificationArticle::ClasseSerialisable()->GetMetaInfoClasse();
  const IPtr<IAvecAliasCommande> avecAlias = QueryAs<IAvecAliasCommande>(commande);
  ASSERT_TRUE(avecAlias);
  const IPtr<IMetaInfo> alias = avecAlias->GetMetaInfoAlias();
  EXPECT_TRUE(MemeObjet(alias.get(), TSingletonMetaInfo::GetMetaInfoParNom(u"MA").get()));
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(alias.get()),
            QL_GUID("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"));
}

}  // namespace CommandeModificationArticleTests
