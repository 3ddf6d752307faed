#include "foundation/stores/CompresseurZip.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/rtl/Streams.h"

namespace CompresseurZipTests {

using namespace ql;

namespace {
class TCompresseurEssai : public TCompresseurZip {
 public:
  using TCompresseurZip::TCompresseurZip;
  void SetNomFichierZip(const String& nom) override { Noms.push_back(nom); }
  void AjouterFichier(const String& nom, bool) override { Ajouts.push_back(nom); }
  std::vector<String> Noms, Ajouts;
};
}  // namespace

TEST(CompresseurZip, ZipCompressorBaseTakesItsNameAndAddsNothingFromAStream) {
  const auto avecNom = CreerPossede<TCompresseurEssai>(u"archive.zip");
  EXPECT_EQ(avecNom->Noms, std::vector<String>{u"archive.zip"});
  const auto sansNom = CreerPossede<TCompresseurEssai>(u"");
  EXPECT_TRUE(sansNom->Noms.empty());
  TMemoryStream flux;
  flux.Write("data", 4);
  EXPECT_FALSE(avecNom->AjouterFichierDepuisStream(u"a.txt", &flux, false));
  EXPECT_TRUE(avecNom->Ajouts.empty());
}

}  // namespace CompresseurZipTests
