// Inputs on which the single-file base fuzz target once failed, replayed through the same read
// sequence (fuzz/LectureNetDatabase.h), and the faults they showed, tested directly.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/versions/NetDatabaseFormatterTestOutils.h"
#include "fuzz/LectureNetDatabase.h"

using namespace ql;

namespace NetDatabaseFormatterFuzzRegressionTests {
using namespace ql::essai_mono;
namespace {

// A file as the fuzzer saved it: its size, and its non-zero stretches (offset, hex bytes).
struct CasFuzz {
  const char* cas;
  std::size_t taille;
  std::vector<std::pair<std::size_t, std::string>> morceaux;
};

Octets Assembler(const CasFuzz& c) {
  Octets r(c.taille, '\0');
  for (const auto& [debut, hex] : c.morceaux)
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
      r[debut + i / 2] = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return r;
}

const CasFuzz CasTrouves[] = {
    // An order whose alias names the article-change order, cut short inside its content: the
    // half-read order was never freed.
    {"leak-70a8cb66 half-read order",
     456,
     {{0, "500b0101085175696c6c617279"},
      {123, "31"},
      {260, "0b00000000000000020000000500000002000000024944"},
      {316,
       "0400000005000000504152414d0500000001000000700400000044415441050000004e6f7465730b0000005444"
       "6f6e6e656546757a7a0b000000070000000300000061626304000000444154410500000041757472650100000058"
       "020000007a7a03000000434d4413000000020000006d61636f73333735313032465a050000004e6f7465730500"
       "000003"}}},
};

TEST(NetDatabaseFormatterFuzzRegressionTest, InputsThatOnceFailedAreReadWithoutFault) {
  for (const CasFuzz& c : CasTrouves) {
    fuzz::TEnvironnement environnement;
    const Octets octets = Assembler(c);
    ASSERT_EQ(octets.size(), c.taille) << c.cas;
    TMemoryStream flux;
    Remplir(flux, octets);
    // The read errors are caught inside; anything else escaping is a fault.
    EXPECT_NO_THROW(fuzz::Lire(environnement, flux)) << c.cas;
  }
}

// An order that counts its live instances, reading one integer after the common part.
class TCommandeCompteeFuzz : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeCompteeFuzz, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
  void LireDepuisFichier(IFormatter* f, TClasseFormatSerialisation format) override {
    TCommandeModification::LireDepuisFichier(f, format);
    f->LireInteger(Valeur);
  }
  Integer Valeur = 0;
  static inline int Vivantes = 0;

 private:
  struct Compteur {
    Compteur() { ++Vivantes; }
    ~Compteur() { --Vivantes; }
  } FCompteur;
};

IPtr<IMetaInfo> TCommandeCompteeFuzz::GetMetaInfoAlias() {
  return TSingletonMetaInfo::GetMetaInfo(QL_GUID("{C4A1E7B2-5D93-4F08-B6E1-2A7C9D3F8E54}"), u"CPT");
}

TEST(NetDatabaseFormatterFuzzRegressionTest, OrderCutShortInsideItsContentIsFreed) {
  TObjetSerialisable::GetMetaInfoClasse(TCommandeCompteeFuzz::ClasseSerialisable());
  fuzz::TEnvironnement environnement;
  const Octets debut = EnteteFichier(0x0B50, 1, 1, "Quillary", 11, 0, 2, 5) + EnteteBase(1, "ID") +
                       Parametres(Chaine("p")) + Bloc("Notes", "TDonneeFuzz", Entier(7) + Chaine("abc"));
  const struct {
    const char* cas;
    Octets ordre;
  } cas[] = {
      // The file ends where the order's integer should be.
      {"integer missing", Ordre(Chaine("CPT") + Chaine("Notes"))},
      {"integer cut", Ordre(Chaine("CPT") + Chaine("Notes") + Entier(3).substr(0, 2))},
      {"unit name cut", Ordre(Chaine("CPT") + Entier(5) + "No")},
  };
  for (const auto& c : cas) {
    TMemoryStream flux;
    Remplir(flux, debut + c.ordre);
    fuzz::Lire(environnement, flux);
    EXPECT_EQ(TCommandeCompteeFuzz::Vivantes, 0) << c.cas;
    TCommandeCompteeFuzz::Vivantes = 0;
  }

  // The whole order is read, and handed over to the caller.
  TMemoryStream flux;
  Remplir(flux, debut + Ordre(Chaine("CPT") + Chaine("Notes") + Entier(3)));
  IPtr<IBinaryFormatter> binaire(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
  auto* formatter = Construire<fuzz::TFormatFuzz>(binaire.get());
  const IPtr<INetFormatter> tenu(formatter);
  formatter->SetContexte(static_cast<IContexteSerialisation*>(environnement.contexte.get()));
  IPtr<IErreur> erreur;
  formatter->LireEnteteFichier(erreur);
  while (formatter->EstNetDonneeSuivante()) {
    TCustomNetDonnee* donnee = nullptr;
    formatter->LireNetDonnee(donnee, erreur);
  }
  ASSERT_TRUE(formatter->EstCommandeSuivante());
  TCommandeModification* lue = nullptr;
  formatter->LireCommande(lue, erreur);
  Possede<TCommandeModification> possedee(lue);
  auto* comptee = dynamic_cast<TCommandeCompteeFuzz*>(lue);
  ASSERT_NE(comptee, nullptr);
  EXPECT_EQ(comptee->Valeur, 3);
  EXPECT_EQ(TCommandeCompteeFuzz::Vivantes, 1);
  possedee.reset();
  EXPECT_EQ(TCommandeCompteeFuzz::Vivantes, 0);
}

}  // namespace

}  // namespace NetDatabaseFormatterFuzzRegressionTests
