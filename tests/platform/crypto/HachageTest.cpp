#include "platform/crypto/Hachage.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Streams.h"

namespace HachageTests {
using namespace ql;

namespace {

// A stream that is not a memory stream, failing after a number of reads when asked.
class TFluxEssai : public TStream {
 public:
  explicit TFluxEssai(std::string donnees, int echecApres = -1)
      : FDonnees(std::move(donnees)), FEchecApres(echecApres) {}
  Int64 Read(void* buffer, Int64 count) override {
    if (FEchecApres >= 0 && FLectures++ == FEchecApres) throw EReadError(u"Erreur de lecture du flux");
    const Int64 n = std::min<Int64>(count, Int64(FDonnees.size()) - FPosition);
    if (n <= 0) return 0;
    std::memcpy(buffer, FDonnees.data() + FPosition, std::size_t(n));
    FPosition += n;
    return n;
  }
  Int64 Write(const void*, Int64) override { return 0; }
  Int64 Seek(Int64 offset, TSeekOrigin origin) override {
    const Int64 base = origin == TSeekOrigin::soBeginning ? 0
                       : origin == TSeekOrigin::soCurrent ? FPosition
                                                          : Int64(FDonnees.size());
    FPosition = base + offset;
    return FPosition;
  }
  void SetSize(Int64) override {}

 private:
  std::string FDonnees;
  Int64 FPosition = 0;
  int FEchecApres;
  int FLectures = 0;
};

}  // namespace

TEST(Hachage, KnownDigests) {
  EXPECT_EQ(MD5EnHexa(MD5Texte(u"")), u"D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(MD5EnHexa(MD5("abc", 3)), u"900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(MD5EnHexa(MD5Texte(u"é")), u"66DDCD97CFDEABB2F6FB8A999B4BC76F");  // UTF-8 bytes
  EXPECT_EQ(SHA256EnHexa(SHA256Texte(u"")),
            u"E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855");
  EXPECT_EQ(SHA256EnHexa(SHA256Texte(u"Élève")),
            u"86ACEEE09FD85753DE6EE0174A7DC0203DC96CD1161EE1A9D78C18A7B962A855");
  EXPECT_TRUE(MD5Texte(u"abc") == MD5("abc", 3));
  EXPECT_TRUE(MD5Texte(u"abd") != MD5("abc", 3));
}

TEST(Hachage, StreamsAreHashedFromTheirStartAndKeepTheirPosition) {
  // Larger than one chunk, so that several reads are needed.
  std::string donnees(Hachage::TailleMorceauFlux * 2 + 17, 'q');
  donnees[5] = 'x';
  const TypeSHA256 attendu = [&] {
    TypeSHA256 r;
    HacherOctets(Hachage::AlgorithmeSHA256, donnees.data(), donnees.size(), r.Octets.data(), 32);
    return r;
  }();
  TFluxEssai flux(donnees);
  flux.SetPosition(100);
  EXPECT_TRUE(SHA256Flux(flux) == attendu);
  EXPECT_EQ(flux.GetPosition(), 100);

  TMemoryStream memoire;
  memoire.WriteBuffer(donnees.data(), Int64(donnees.size()));
  memoire.SetPosition(3);
  EXPECT_TRUE(SHA256Flux(memoire) == attendu);
  EXPECT_EQ(memoire.GetPosition(), 3);
  EXPECT_EQ(MD5EnHexa(MD5Flux(memoire)), MD5EnHexa(MD5(donnees.data(), donnees.size())));

  TFluxEssai echec(donnees, 1);
  echec.SetPosition(42);
  EXPECT_THROW(MD5Flux(echec), EReadError);
  EXPECT_EQ(echec.GetPosition(), 42);
}

TEST(Hachage, FailuresRaiseThePartsMessages) {
  std::array<Byte, 32> condensat{};
  try {
    HacherOctets(Hachage::AlgorithmeMD5, "abc", 3, condensat.data(), 32);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"La valeur de hachage n'a pas la taille attendue");
  }
  try {
    HacherOctets("PAS-UN-ALGORITHME", "abc", 3, condensat.data(), 16);
    FAIL();
  } catch (const Exception& e) {
    const String debut = u"Échec de l'opération de hachage (0x";
    EXPECT_EQ(e.Message().substr(0, debut.size()), debut);
    EXPECT_NE(e.Message().find(u") : "), String::npos);
    EXPECT_EQ(e.Message().find(u"(0x00000000)"), String::npos);
  }
}

}  // namespace HachageTests
