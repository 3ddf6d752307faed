#include <gtest/gtest.h>

#include <array>
#include <tuple>
#include <vector>

#include "engine/base/ArticleNetXiSerialise.h"
#include "engine/base/CommandeModificationArticle.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/FSModeRequete.h"
#include "engine/base/NetXi.h"
#include "engine/tables/Xi.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeMetaInfo.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"

namespace ql {
struct TypeEssaiCommandeArticle {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeEssaiCommandeArticle, Ident, Valeur)
// A stored record of parts: raw runs and strings.
struct TypeEssaiCommandeTexte {
  Cardinal Ident = 0;
  Integer Valeur = 0;
  String Nom;
  std::array<Byte, 3> Code{};
  String Note;
};
QL_RECORD(TypeEssaiCommandeTexte, Ident, Valeur, Nom, Code, Note)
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

class TXiEssaiCommandeTexte : public TXiClientServeur<TypeEssaiCommandeTexte> {
  QL_CLASS(TXiEssaiCommandeTexte, TXiClientServeur<TypeEssaiCommandeTexte>)
};

// The stored form is the memory form, as for the table above.
class TNetXiEssaiCommandeTexte : public TNetXiEssaiCommande {
  QL_OBJET_SERIALISABLE(TNetXiEssaiCommandeTexte, TNetXiEssaiCommande)

 public:
  using TNetXiEssaiCommande::TNetXiEssaiCommande;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeEssaiCommandeTexte>(), Integer(sizeof(TypeEssaiCommandeTexte)),
                            s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    *static_cast<TypeEssaiCommandeTexte*>(article) = *static_cast<const TypeEssaiCommandeTexte*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    *static_cast<TypeEssaiCommandeTexte*>(fichier) = *static_cast<const TypeEssaiCommandeTexte*>(article);
  }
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

// A string as the binary formatter stores it: byte count, then the bytes.
Octets Chaine(const Octets& octets) { return Mot(Cardinal(octets.size())) + octets; }

struct CommandeArticleTexteTest : ::testing::Test {
  Possede<TXiEssaiCommandeTexte> Table{Construire<TXiEssaiCommandeTexte>()};
  Possede<TNetXi> NetXi{
      TNetXi::Instancier<TNetXiEssaiCommandeTexte>(nullptr, {1}, u"Essai", Table.get(), nullptr)};
  Possede<TXiEssaiCommandeTexte> Copie{Construire<TXiEssaiCommandeTexte>()};
  Possede<TNetXi> NetXiCopie{
      TNetXi::Instancier<TNetXiEssaiCommandeTexte>(nullptr, {1}, u"Essai", Copie.get(), nullptr)};

  Cardinal Creer(Integer valeur, const String& nom, const String& note) {
    TypeEssaiCommandeTexte a;
    a.Valeur = valeur;
    a.Nom = nom;
    a.Code = {Byte(valeur), 0xFF, 7};
    a.Note = note;
    return Table->Creer(a);
  }
  const TypeEssaiCommandeTexte& Article(Cardinal numero) {
    return *static_cast<const TypeEssaiCommandeTexte*>(Table->ContenuDe(numero));
  }
  // The bytes of an object written in the complete form by a formatter of that class and encoding.
  template <typename TFormateur>
  static Octets Ecrire(TObject* objet, const TEncoding* encodage) {
    TMemoryStream flux;
    {
      IPtr<IFormatter> f(Construire<TFormateur>(encodage, true, &flux, false));
      TFSComplet::Format()->SerialiserObjet(objet, f.get());
    }
    return Octets(flux.Memory(), flux.Memory() + flux.GetSize());
  }
};

}  // namespace

// A record of strings is captured at once (later changes of the record do not reach the order)
// and written in the order file's form as written out by hand, in both encodings; read back and
// applied, it gives the captured record.
TEST_F(CommandeArticleTexteTest, CapturedRecordOfPartsWrittenAsByHand) {
  for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::ANSI()}) {
    const bool utf8 = encodage == TEncoding::UTF8();
    SCOPED_TRACE(utf8 ? "UTF-8" : "ANSI");
    Table->Vider();
    Copie->Vider();
    Creer(10, u"Premier", u"");
    const Cardinal numero = Creer(42, u"Zoé", u"€uro");
    const Cardinal ident = Article(numero).Ident;
    Possede<TCommandeModificationArticle> commande(
        Construire<TCommandeModificationArticle>(NetXi.get(), numero, TypeModificationArticle::Creation));
    TypeEssaiCommandeTexte change = Article(numero);
    change.Nom = u"Changé";
    change.Code = {9, 9, 9};
    ASSERT_TRUE(Table->Modifier(numero, change));

    TMemoryStream flux;
    IPtr<IFormatter> f(Construire<TBinaryFormatter>(encodage, true, &flux, false));
    IPtr<IContexteSerialisation> contexte(Construire<TContexteSerialisation>());
    f->SetContexte(contexte.get());
    contexte->SetObjet(u"Essai", NetXi.get());
    commande->EcrireDansFichier(f.get(), TFSFichierCommandes::Format());
    const Octets zoe = utf8 ? Octets{'Z', 'o', 0xC3, 0xA9} : Octets{'Z', 'o', 0xE9};
    const Octets euro = utf8 ? Octets{0xE2, 0x82, 0xAC, 'u', 'r', 'o'} : Octets{0x80, 'u', 'r', 'o'};
    const Octets image = Octets{0} + Mot(ident) + Mot(5) + Mot(ident) + Mot(42) + Chaine(zoe) +
                         Octets{42, 0xFF, 7} + Chaine(euro);
    const Octets attendu = Nom + Octets{0} + Mot(Cardinal(image.size())) + image;
    EXPECT_EQ(Octets(flux.Memory(), flux.Memory() + flux.GetSize()), attendu);

    flux.SetPosition(0);
    contexte->SetObjet(u"Essai", NetXiCopie.get());
    Possede<TCommandeModificationArticle> relue(Construire<TCommandeModificationArticle>(false));
    relue->LireDepuisFichier(f.get(), TFSFichierCommandes::Format());
    IPtr<IResultat> resultat;
    relue->Executer(resultat);
    EXPECT_FALSE(resultat);
    const Cardinal copie = Copie->NumeroDepuisIdent(ident);
    ASSERT_NE(copie, 0u);
    const auto& a = *static_cast<const TypeEssaiCommandeTexte*>(Copie->ContenuDe(copie));
    EXPECT_EQ((std::tuple{a.Valeur, a.Nom, a.Code, a.Note}),
              (std::tuple{42, String(u"Zoé"), std::array<Byte, 3>{42, 0xFF, 7}, String(u"€uro")}));
  }
}

// A captured image writes what an image made through the serializer's containers writes, through
// the plain binary formatter and through one that puts sizes before values, in both encodings
// (strings the codec leaves to the encoding object included), before and after its containers
// are asked for; those containers hold the captured record. An absent record gives identifier 0
// and an empty record.
TEST_F(CommandeArticleTexteTest, CapturedImageWritesTheBytesOfTheContainers) {
  const String noms[] = {u"Zoé", u"", u"Ωmega €", u"a\U0001F600b", String(u"x\xD800y"), String(300, u'é')};
  Integer valeur = 0;
  std::vector<Cardinal> numeros;
  for (const String& nom : noms) numeros.push_back(Creer(++valeur, nom, u"n" + nom));
  numeros.push_back(999);
  for (const Cardinal numero : numeros)
    for (const TEncoding* encodage : {TEncoding::UTF8(), TEncoding::ANSI()}) {
      SCOPED_TRACE(testing::Message() << numero << (encodage == TEncoding::UTF8() ? " UTF-8" : " ANSI"));
      const bool existe = Table->ArticleExiste(numero);
      const TypeEssaiCommandeTexte vide;
      const TypeEssaiCommandeTexte& source = existe ? Article(numero) : vide;
      Possede<TArticleNetXiSerialise> capture(Construire<TArticleNetXiSerialise>(NetXi.get(), numero));
      Possede<TArticleNetXiSerialise> parConteneurs(Construire<TArticleNetXiSerialise>(NetXi.get(), &source));
      EXPECT_EQ(capture->GetIdentifiant(), source.Ident);
      const Octets attendu = Ecrire<TBinaryFormatter>(parConteneurs.get(), encodage);
      EXPECT_EQ(Ecrire<TBinaryFormatter>(capture.get(), encodage), attendu);
      EXPECT_EQ(Ecrire<TBinaryFormatterWithSize>(capture.get(), encodage),
                Ecrire<TBinaryFormatterWithSize>(parConteneurs.get(), encodage));
      ASSERT_NE(capture->GetConteneur(), nullptr);
      const auto& a = *static_cast<const TypeEssaiCommandeTexte*>(capture->GetConteneur()->GetAdresseValeur());
      EXPECT_EQ((std::tuple{a.Ident, a.Valeur, a.Nom, a.Code, a.Note}),
                (std::tuple{source.Ident, source.Valeur, source.Nom, source.Code, source.Note}));
      EXPECT_EQ(Ecrire<TBinaryFormatter>(capture.get(), encodage), attendu);
    }
}

// Records of raw runs alone take the same way.
TEST_F(CommandeModificationArticleTest, CapturedImageOfRawRunsWritesTheBytesOfTheContainers) {
  Creer(10);
  const Cardinal numero = Creer(-7);
  for (const Cardinal n : {numero, Cardinal(50)}) {
    SCOPED_TRACE(n);
    const TypeEssaiCommandeArticle vide;
    const void* source = Table->ArticleExiste(n) ? Table->ContenuDe(n) : &vide;
    Possede<TArticleNetXiSerialise> capture(Construire<TArticleNetXiSerialise>(NetXi.get(), n));
    Possede<TArticleNetXiSerialise> parConteneurs(Construire<TArticleNetXiSerialise>(NetXi.get(), source));
    TMemoryStream a, b;
    {
      IPtr<IFormatter> fa(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &a, false));
      IPtr<IFormatter> fb(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &b, false));
      TFSComplet::Format()->SerialiserObjet(capture.get(), fa.get());
      TFSComplet::Format()->SerialiserObjet(parConteneurs.get(), fb.get());
    }
    EXPECT_EQ(Octets(a.Memory(), a.Memory() + a.GetSize()), Octets(b.Memory(), b.Memory() + b.GetSize()));
    ASSERT_NE(capture->GetConteneur(), nullptr);
    EXPECT_EQ(static_cast<const TypeEssaiCommandeArticle*>(capture->GetConteneur()->GetAdresseValeur())->Valeur,
              static_cast<const TypeEssaiCommandeArticle*>(source)->Valeur);
  }
}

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
