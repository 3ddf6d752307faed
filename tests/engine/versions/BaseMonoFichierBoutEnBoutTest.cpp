// The product's single-file base from end to end, through the real objects: a base written to disk
// byte for byte, its record changes appended as orders to the same file, the orders replayed when
// the base is read back, and a full write that leaves no order behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetXiKel.h"
#include "engine/tables/BaseXiKel.h"
#include "engine/tables/Xi.h"
#include "engine/tables/XiCS.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"

namespace ql {
struct TypeArticleBout {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QL_RECORD(TypeArticleBout, Ident, Valeur)
}  // namespace ql

using namespace ql;
namespace fs = std::filesystem;

namespace BaseMonoFichierBoutEnBoutTests {
namespace {

class TXiBout : public TXiClientServeur<TypeArticleBout> {
  QL_CLASS(TXiBout, TXiClientServeur<TypeArticleBout>)
};

class TBaseXiBout : public TBaseXiKel {
  QL_CLASS(TBaseXiBout, TBaseXiKel)

 public:
  TBaseXiBout() : TBaseXiKel(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiBout>()); }
  TXiBout* Table() const { return GetTable<TXiBout>(); }
};

// The table's file form is its memory form: 8 bytes.
class TNetXiBout : public TNetXiKel {
  QL_OBJET_SERIALISABLE(TNetXiBout, TNetXiKel)

 public:
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeArticleBout>(),
                            Integer(sizeof(TypeArticleBout)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur,
                              bool) override {
    erreur = nullptr;
    *static_cast<TypeArticleBout*>(article) = *static_cast<const TypeArticleBout*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&,
                            bool) override {
    *static_cast<TypeArticleBout*>(fichier) = *static_cast<const TypeArticleBout*>(article);
  }

 public:
  Integer NumeroFormatArticle() const override { return 7; }
};

// A single-file base (number 0: it records its own orders) whose one table lies in its main file.
class TNetBaseBout : public TNetBaseMonoFichier {
  QL_CLASS(TNetBaseBout, TNetBaseMonoFichier)

 public:
  explicit TNetBaseBout(TBaseXi* tables)
      : TNetBaseMonoFichier(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, tables) {}

  void DeclarerParametres() override {
    DeclarerTableFichierPrincipal(&TNetXi::Instancier<TNetXiBout>, TXiBout::ClassInfo(), {1, 0},
                                  u"BOUT");
  }
  // Keeps the errors the reading gathered (the base object does not pass them on).
  void LireDonnees(IFournisseurFluxLecture* fournisseur, IProgression* progression,
                   IPtr<IResultat>& erreur) override {
    TNetBaseMonoFichier::LireDonnees(fournisseur, progression, erreur);
    ErreurLecture = erreur;
  }
  IPtr<IResultat> ErreurLecture;

 protected:
  TNetBase* CreerInstance(Integer, TClasseSessionDeTravail, TClasseNetFichier,
                          TMulticastEventsManager*, IPersonnalisationNetBase*, TClasseFormatter,
                          Cardinal, TBaseXi* tables) override {
    return Construire<TNetBaseBout>(tables);
  }
};

using Octets = std::string;

Octets Entier(std::int64_t v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i)
    r[i] = static_cast<char>((static_cast<std::uint64_t>(v) >> (8 * i)) & 0xFF);
  return r;
}
// A string of the file: its 32-bit byte count, then its UTF-8 bytes.
Octets Chaine(const std::string& s) { return Entier(static_cast<std::int64_t>(s.size())) + s; }
// A short string in a fixed area: length byte, characters, zeros.
Octets Courte(const std::string& s, std::size_t taille) {
  Octets r(taille, '\0');
  r[0] = static_cast<char>(s.size());
  r.replace(1, s.size(), s);
  return r;
}

// Every message of a result, for failure reports.
std::string Messages(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = StringToUtf8(resultat->GetMessage());
  for (const IPtr<IResultat>& r : resultat->GetTousLesResultats())
    texte += " / " + StringToUtf8(r->GetMessage());
  return texte;
}

std::size_t Compter(const Octets& octets, const Octets& motif) {
  std::size_t n = 0;
  for (auto p = octets.find(motif); p != Octets::npos; p = octets.find(motif, p + 1)) ++n;
  return n;
}

const TypeVersion Programme{{2, 5, 0, 0}, u"ESSAI"};

// The 276-byte file header: signature 0x0B50, layout 1.1, the application name in a 256-byte
// short string, the four numbers of the data version.
Octets EnteteFichier() {
  return Octets("\x50\x0B\x01\x01", 4) + Courte("ESSAI", 256) + Entier(2) + Entier(5) +
         Entier(0) + Entier(0);
}

using Articles = std::vector<std::pair<Cardinal, Integer>>;

Octets Article(const std::pair<Cardinal, Integer>& a) {
  return Entier(a.first) + Entier(a.second);
}

// The file of a base whose table holds `articles`: the file header; the base header (one data
// block, the identifier in a 40-byte short string); an empty parameter section; the table's block,
// its content being the last identifier, the count and the 8-byte records.
Octets FichierAttendu(const std::string& identifiant, Cardinal dernier, const Articles& articles) {
  Octets contenu = Entier(dernier) + Entier(static_cast<std::int64_t>(articles.size()));
  for (const auto& a : articles) contenu += Article(a);
  return EnteteFichier() + Entier(1) + Courte(identifiant, 40) + Chaine("PARAM") + Entier(0) +
         Chaine("DATA") + Chaine("BOUT") + Chaine("TNetXiBout") +
         Entier(static_cast<std::int64_t>(contenu.size())) + contenu;
}

// The image of a record in an order: a false Boolean, the identifier, the layout number of the
// table file's record format, then the stored record.
Octets Image(const std::pair<Cardinal, Integer>& a) {
  return Octets(1, '\0') + Entier(a.first) + Entier(7) + Article(a);
}

// One record order of the journal: "CMD", its size, then the order under its alias "MA", the
// data block's name, the kind, and the record image as one block.
Octets OrdreImage(Byte genre, const Octets& image) {
  const Octets ordre = Chaine("MA") + Chaine("BOUT") + static_cast<char>(genre) +
                       Entier(static_cast<std::int64_t>(image.size())) + image;
  return Chaine("CMD") + Entier(static_cast<std::int64_t>(ordre.size())) + ordre;
}
Octets Ordre(Byte genre, const std::pair<Cardinal, Integer>& a) { return OrdreImage(genre, Image(a)); }

class BaseMonoFichierBoutEnBout : public ::testing::Test {
 protected:
  void SetUp() override {
    NetBase::DefinirVersionProgramme(Programme);
    // Other runs may work beside this one: each process has its own folder.
    const char* racine = std::getenv("QL_TEST_TMP");
    dossier = fs::path(racine ? racine : ::testing::TempDir()) /
              ("mono-bout-" + std::to_string(::getpid()));
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    nom = Utf8ToString((dossier / "ecole.ver").string());
  }
  void TearDown() override {
    NetBase::DefinirVersionProgramme({});
    fs::remove_all(dossier);
  }

  Octets SurDisque() const {
    std::ifstream f(dossier / "ecole.ver", std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }

  struct Ouverte {
    Possede<TBaseXiBout> Tables{Construire<TBaseXiBout>()};
    Possede<TNetBaseBout> Base{Construire<TNetBaseBout>(Tables.get())};
    Ouverte() {
      Base->SetGestionnaireFichier(
          static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
    }
    TXiBout* Table() const { return Tables->Table(); }
    Cardinal Creer(Integer valeur) {
      TypeArticleBout a;
      a.Valeur = valeur;
      return Table()->Creer(&a);
    }
    void Modifier(Cardinal numero, Integer valeur) {
      TypeArticleBout a = *static_cast<const TypeArticleBout*>(Table()->ContenuDe(numero));
      a.Valeur = valeur;
      Table()->Modifier(numero, &a);
    }
    // (identifier, value) of every record, in table order.
    Articles Valeurs() const {
      Articles r;
      for (Cardinal n : *Table()) {
        const auto* a = static_cast<const TypeArticleBout*>(Table()->ContenuDe(n));
        r.emplace_back(a->Ident, a->Valeur);
      }
      return r;
    }
  };

  void Lire(Ouverte& o) {
    IPtr<IResultat> resultat;
    o.Base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
    EXPECT_FALSE(resultat) << Messages(resultat.get());
    ASSERT_TRUE(o.Base->EstChargee());
  }

  fs::path dossier;
  String nom;
  std::string identifiant;
};

TEST_F(BaseMonoFichierBoutEnBout, WrittenByteExactThenOrdersAppendedAndReplayed) {
  // 1. A new base with two records, written.
  {
    Ouverte o;
    IPtr<IErreur> erreur;
    o.Base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    o.Creer(100);
    o.Creer(200);
    IPtr<IResultat> resultat;
    o.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
    identifiant = StringToUtf8(o.Base->GetIdentifiantBase());
  }
  EXPECT_FALSE(identifiant.empty());

  // 2. The whole file, written out by hand.
  const Octets fichier = SurDisque();
  ASSERT_LE(identifiant.size(), 38u);
  EXPECT_EQ(fichier.substr(0, 276), EnteteFichier());
  EXPECT_EQ(fichier, FichierAttendu(identifiant, 2, {{1, 100}, {2, 200}}));

  // 3. Read back, then the record changes with both control flags on: each one is an order at
  // the end of the file at once.
  Articles attendus;
  Octets journalise;
  {
    Ouverte o;
    Lire(o);
    ASSERT_EQ(o.Valeurs(), (Articles{{1, 100}, {2, 200}}));
    o.Base->SetSuiviModifications(true);
    o.Base->SetCommandesImmediates(true);
    const Cardinal troisieme = o.Creer(300);
    o.Modifier(troisieme, 301);
    o.Modifier(o.Table()->NumeroDepuisIdent(1), 101);
    o.Table()->Supprimer(o.Table()->NumeroDepuisIdent(2));
    attendus = o.Valeurs();
    ASSERT_EQ(attendus, (Articles{{1, 101}, {3, 301}}));
    journalise = SurDisque();
    ASSERT_GT(journalise.size(), fichier.size());
    EXPECT_EQ(journalise.substr(0, fichier.size()), fichier);  // appended, nothing rewritten
    // Creation of identifier 3, its modification, that of identifier 1, the deletion of
    // identifier 2 with the record as it was.
    EXPECT_EQ(journalise.substr(fichier.size()),
              Ordre(0, {3, 300}) + Ordre(1, {3, 301}) + Ordre(1, {1, 101}) + Ordre(2, {2, 200}));
  }

  // 4. A fresh base object replays the journal; the replayed changes are not recorded again,
  // even with both control flags on while it reads.
  {
    Ouverte o;
    o.Base->SetSuiviModifications(true);
    o.Base->SetCommandesImmediates(true);
    Lire(o);
    EXPECT_EQ(o.Valeurs(), attendus);
    EXPECT_EQ(SurDisque(), journalise);
    EXPECT_EQ(o.Table()->DernierIdent(), 3u);

    // 5. A full write is a snapshot: the journal is gone, the records stay.
    IPtr<IResultat> resultat;
    o.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
  }
  const Octets instantane = SurDisque();
  EXPECT_EQ(Compter(instantane, Chaine("CMD")), 0u);
  EXPECT_EQ(instantane, FichierAttendu(identifiant, 3, {{1, 101}, {3, 301}}));
  Ouverte o;
  Lire(o);
  EXPECT_EQ(o.Valeurs(), attendus);
}

// Orders whose record image does not fill its block exactly are refused and reported; the
// orders around them are replayed.
TEST_F(BaseMonoFichierBoutEnBout, ImagesQuiNeRemplissentPasLeurBlocRefusees) {
  {
    Ouverte o;
    IPtr<IErreur> erreur;
    o.Base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr);
    ASSERT_FALSE(erreur) << StringToUtf8(erreur->GetMessage());
    o.Creer(100);
    o.Creer(200);
    IPtr<IResultat> resultat;
    o.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    ASSERT_FALSE(resultat) << Messages(resultat.get());
  }
  struct Cas {
    const char* Nom;
    Octets Image;
  };
  const std::vector<Cas> cas = {
      {"un octet de trop", Image({2, 222}) + Octets(1, '\x01')},
      {"sans booleen ni numero de format", Entier(2) + Article({2, 222})},
      {"tronquee", Image({2, 222}).substr(0, 12)},
  };
  const Octets base = SurDisque();
  for (const Cas& c : cas) {
    {
      std::ofstream f(dossier / "ecole.ver", std::ios::binary | std::ios::trunc);
      const Octets journal = base + Ordre(1, {1, 111}) + OrdreImage(1, c.Image) + Ordre(1, {1, 112});
      f.write(journal.data(), std::streamsize(journal.size()));
    }
    Ouverte o;
    IPtr<IResultat> resultat;
    o.Base->LireBase(nom, {}, resultat, nullptr, 0, 0, nullptr);
    const std::string erreurs = Messages(o.Base->ErreurLecture.get());
    EXPECT_NE(erreurs.find("Erreur de lecture du flux"), std::string::npos) << c.Nom << ": " << erreurs;
    EXPECT_EQ(o.Valeurs(), (Articles{{1, 112}, {2, 200}})) << c.Nom;
  }
}

}  // namespace

}  // namespace BaseMonoFichierBoutEnBoutTests
