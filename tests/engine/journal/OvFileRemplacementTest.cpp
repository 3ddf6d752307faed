#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/journal/OvFile.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"

namespace OvFileRemplacementTests {

using namespace ql;

namespace {

// A content whose reading stops short after `FLisibles` bytes, as a failing source does.
class TFluxCourt : public TStream {
 public:
  explicit TFluxCourt(Int64 lisibles) : FLisibles(lisibles) {}
  Int64 Read(void* buffer, Int64 count) override {
    const Int64 n = std::clamp<Int64>(std::min<Int64>(FLisibles, Int64(FOctets.size())) - FPosition,
                                      0, count);
    std::memcpy(buffer, FOctets.data() + FPosition, std::size_t(n));
    FPosition += n;
    return n;
  }
  Int64 Write(const void* buffer, Int64 count) override {
    FOctets.append(static_cast<const char*>(buffer), std::size_t(count));
    FPosition = Int64(FOctets.size());
    return count;
  }
  Int64 Seek(Int64 offset, TSeekOrigin origin) override {
    FPosition = origin == TSeekOrigin::soBeginning ? offset
                : origin == TSeekOrigin::soCurrent ? FPosition + offset
                                                   : Int64(FOctets.size()) + offset;
    return FPosition;
  }
  void SetSize(Int64 size) override { FOctets.resize(std::size_t(size)); }

 private:
  std::string FOctets;
  Int64 FPosition = 0;
  Int64 FLisibles;
};

class OvFileRemplacement : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* t = std::getenv("QL_TEST_TMP");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    d = IncludeTrailingPathDelimiter(S(t ? t : "/tmp")) + u"ovfileremplacement/" +
        S(info->name()) + u"/";
    std::filesystem::remove_all(CheminSysteme(d));
    ForceDirectories(d);
  }
  void TearDown() override { std::filesystem::remove_all(CheminSysteme(d)); }
  std::string Lire(const String& nom) const {
    std::ifstream f(CheminSysteme(nom), std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }
  std::size_t NombreFichiers() const {
    return static_cast<std::size_t>(std::distance(
        std::filesystem::directory_iterator(CheminSysteme(d)), {}));
  }
  String d;
};

}  // namespace

// The new content takes the file's place with the file's permissions; nothing else is left.
TEST_F(OvFileRemplacement, ContentReplacedPermissionsKept) {
  const String nom = d + u"base.ver";
  std::ofstream(CheminSysteme(nom)) << "ancien";
  ASSERT_EQ(::chmod(CheminSysteme(nom).c_str(), 0640), 0);
  TMemoryStream contenu;
  contenu.Write("nouveau", 7);
  EXPECT_TRUE(OvFile::RemplacerFichier(nom, &contenu));
  EXPECT_EQ(Lire(nom), "nouveau");
  struct stat etat {};
  ASSERT_EQ(::stat(CheminSysteme(nom).c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0640u);
  EXPECT_EQ(NombreFichiers(), 1u);
}

// A content that cannot be read whole leaves the live file as it was and no temporary file.
TEST_F(OvFileRemplacement, AShortContentLeavesTheFileAsItWas) {
  const String nom = d + u"base.ver";
  std::ofstream(CheminSysteme(nom)) << "ancien";
  TFluxCourt contenu(3);
  contenu.Write("nouveau", 7);
  try {
    (void)OvFile::RemplacerFichier(nom, &contenu);
    ADD_FAILURE() << "no exception";
  } catch (EWriteError& e) {
    EXPECT_EQ(e.Message(), u"Erreur d'écriture dans le flux");
  }
  EXPECT_EQ(Lire(nom), "ancien");
  EXPECT_EQ(NombreFichiers(), 1u);
}

// A bare file name is replaced through a temporary file of the current folder, never of the
// temporary folder (which may be another volume, where no rename reaches).
TEST_F(OvFileRemplacement, ABareNameIsReplacedInTheCurrentFolder) {
  std::ofstream(CheminSysteme(d + u"base.ver")) << "ancien";
  EXPECT_EXIT(
      {
        ::setenv("TMPDIR", "/nulle-part-ql", 1);
        if (::chdir(CheminSysteme(d).c_str()) != 0) std::exit(2);
        TMemoryStream contenu;
        contenu.Write("nouveau", 7);
        const bool fait = OvFile::RemplacerFichier(u"base.ver", &contenu);
        std::exit(fait && Lire(d + u"base.ver") == "nouveau" && NombreFichiers() == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Copies stop at the count asked for, from the current position.
TEST_F(OvFileRemplacement, StreamCopyFromThePositionForTheCount) {
  TMemoryStream source, cible;
  source.Write("0123456789", 10);
  source.SetPosition(2);
  EXPECT_EQ(OvFile::CopierFlux(&source, &cible, 5), 5);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(cible.Memory()), 5), "23456");
  TFluxCourt court(4);
  court.Write("abcdefgh", 8);
  court.SetPosition(0);
  EXPECT_EQ(OvFile::CopierFlux(&court, &cible, 8), 4);
}

}  // namespace OvFileRemplacementTests
