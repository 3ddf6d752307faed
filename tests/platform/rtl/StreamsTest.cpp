#include "platform/rtl/Streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/PannesFichiers.h"

using namespace ql;
namespace fs = std::filesystem;

namespace {

std::string LireOctets(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class StreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier = fs::path(::testing::TempDir()) / "streams" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dossier);
    fs::create_directories(dossier);
  }
  void TearDown() override { fs::remove_all(dossier); }
  String Chemin(const char* nom) const { return Utf8ToString((dossier / nom).string()); }
  fs::path dossier;
};

}  // namespace

TEST_F(StreamsTest, MemoryStreamReadsWritesSeeksAndResizes) {
  auto m = CreerPossede<TMemoryStream>();
  m->WriteBuffer("abcdef", 6);
  EXPECT_EQ(m->GetPosition(), 6);
  EXPECT_EQ(m->Seek(-2, TSeekOrigin::soEnd), 4);
  char b[4] = {};
  EXPECT_EQ(m->Read(b, 4), 2);
  EXPECT_EQ(std::string(b, 2), "ef");
  EXPECT_EQ(m->Read(b, 1), 0);
  EXPECT_EQ(m->Seek(-1, TSeekOrigin::soBeginning), -1);
  // Writing past the end fills the gap with zeros.
  m->Seek(8, TSeekOrigin::soBeginning);
  m->WriteBuffer("z", 1);
  EXPECT_EQ(m->GetSize(), 9);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->Memory()), 9), std::string("abcdef\0\0z", 9));
  // Writing over the end: the old bytes replaced, the stream grown by the rest; then appended.
  m->Seek(7, TSeekOrigin::soBeginning);
  m->WriteBuffer("xyz", 3);
  m->WriteBuffer("!", 1);
  EXPECT_EQ(m->GetPosition(), 11);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->Memory()), std::size_t(m->GetSize())),
            std::string("abcdef\0xyz!", 11));
  m->SetSize(3);
  EXPECT_EQ(m->GetPosition(), 3);
  m->SetPosition(0);
  EXPECT_THROW(m->ReadBuffer(b, 4), EReadError);
  m->Clear();
  EXPECT_EQ(m->GetSize(), 0);
  EXPECT_EQ(m->GetPosition(), 0);
}

// A buffer handed from one stream to the next keeps its storage: no copy, no new allocation.
TEST_F(StreamsTest, MemoryStreamAdoptsAndGivesBackItsStorage) {
  auto m = CreerPossede<TMemoryStream>();
  std::vector<Byte> octets{'a', 'b', 'c'};
  octets.reserve(64);
  const Byte* stockage = octets.data();
  m->Adopter(std::move(octets));
  EXPECT_EQ(m->GetSize(), 3);
  EXPECT_EQ(m->GetPosition(), 0);
  EXPECT_EQ(m->Memory(), stockage);
  char b[3] = {};
  m->ReadBuffer(b, 3);
  EXPECT_EQ(std::string(b, 3), "abc");
  m->WriteBuffer("de", 2);

  std::vector<Byte> rendu = m->Restituer();
  EXPECT_EQ(rendu.data(), stockage);
  EXPECT_EQ(std::string(rendu.begin(), rendu.end()), "abcde");
  EXPECT_GE(rendu.capacity(), 64u);
  EXPECT_EQ(m->GetSize(), 0);
  EXPECT_EQ(m->GetPosition(), 0);

  // Emptied and adopted again: the writes land in the same storage.
  rendu.clear();
  m->Adopter(std::move(rendu));
  m->WriteBuffer("xyz", 3);
  EXPECT_EQ(m->Memory(), stockage);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->Memory()), 3), "xyz");

  // Room made ahead never moves or cuts the content.
  auto n = CreerPossede<TMemoryStream>();
  n->WriteBuffer("12", 2);
  n->Reserver(1 << 20);
  const Byte* avant = n->Memory();
  std::vector<Byte> grand(1000, 7);
  n->WriteBuffer(grand.data(), Int64(grand.size()));
  EXPECT_EQ(n->Memory(), avant);
  n->Reserver(1);
  n->Reserver(-5);
  EXPECT_EQ(n->GetSize(), 1002);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(n->Memory()), 2), "12");
}

// Bytes filled in place: at the end they extend the content, inside they overwrite it; the
// position moves past them either way.
TEST_F(StreamsTest, MemoryStreamGivesRoomToFillInPlace) {
  auto m = CreerPossede<TMemoryStream>();
  m->WriteBuffer("ab", 2);
  Byte* zone = m->ZoneEcriture(3);
  std::memcpy(zone, "cde", 3);
  EXPECT_EQ(m->GetSize(), 5);
  EXPECT_EQ(m->GetPosition(), 5);
  m->SetPosition(1);
  zone = m->ZoneEcriture(2);
  std::memcpy(zone, "XY", 2);
  EXPECT_EQ(m->GetPosition(), 3);
  m->SetPosition(4);
  std::memcpy(m->ZoneEcriture(3), "123", 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m->Memory()), std::size_t(m->GetSize())), "aXYd123");
  EXPECT_NE(m->ZoneEcriture(0), nullptr);
  EXPECT_EQ(m->GetSize(), 7);
  EXPECT_THROW(m->ZoneEcriture(-1), EStreamError);
  EXPECT_EQ(m->GetSize(), 7);
}

TEST_F(StreamsTest, FileStreamCreatesOpensAndTruncates) {
  {
    TFileStream f(Chemin("a.bin"), fmCreate);
    f.WriteBuffer("hello", 5);
    EXPECT_EQ(f.GetSize(), 5);
    EXPECT_EQ(f.FileName(), Chemin("a.bin"));
  }
  EXPECT_EQ(LireOctets(dossier / "a.bin"), "hello");
  {
    TFileStream f(Chemin("a.bin"), fmOpenReadWrite);
    EXPECT_EQ(f.Seek(0, TSeekOrigin::soEnd), 5);
    f.WriteBuffer("!", 1);
    f.SetPosition(1);
    char b[3];
    f.ReadBuffer(b, 3);
    EXPECT_EQ(std::string(b, 3), "ell");
    f.SetSize(2);
    EXPECT_EQ(f.GetPosition(), 2);
  }
  EXPECT_EQ(LireOctets(dossier / "a.bin"), "he");
  { TFileStream f(Chemin("a.bin"), fmCreate); }
  EXPECT_EQ(LireOctets(dossier / "a.bin"), "");
}

TEST_F(StreamsTest, FileStreamFailuresRaiseTheirErrors) {
  EXPECT_THROW(TFileStream(Chemin("absent.bin"), fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(Chemin("x/y.bin"), fmCreate), EFCreateError);
  EXPECT_THROW(TFileStream(Utf8ToString(dossier.string()), fmOpenRead), EFOpenError);
  try {
    TFileStream f(Chemin("absent.bin"), fmOpenRead);
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message().rfind(u"Impossible d'ouvrir le fichier \"" + Chemin("absent.bin") + u"\"", 0), 0u);
  }
  TFileStream lecture(Chemin("a.bin"), fmCreate);
  TFileStream seul(Chemin("a.bin"), fmOpenRead);
  char b;
  EXPECT_THROW(seul.ReadBuffer(&b, 1), EReadError);
}

TEST_F(StreamsTest, SharingModesKeepWritersApart) {
  auto premier = CreerPossede<TFileStream>(Chemin("p.bin"), Word(fmCreate | fmShareDenyWrite));
  // A file held this way is neither emptied nor opened for writing by another deny-write opener.
  premier->WriteBuffer("x", 1);
  EXPECT_THROW(TFileStream(Chemin("p.bin"), fmCreate), EFCreateError);
  EXPECT_EQ(LireOctets(dossier / "p.bin"), "x");
  EXPECT_THROW(TFileStream(Chemin("p.bin"), Word(fmOpenWrite | fmShareDenyWrite)), EFOpenError);
  EXPECT_THROW(TFileStream(Chemin("p.bin"), Word(fmOpenRead | fmShareDenyWrite)), EFOpenError);
  // Readers that deny nothing may still read.
  TFileStream lecteur(Chemin("p.bin"), Word(fmOpenRead | fmShareDenyNone));
  char b;
  lecteur.ReadBuffer(&b, 1);
  EXPECT_EQ(b, 'x');
  premier.reset();
  EXPECT_NO_THROW(TFileStream(Chemin("p.bin"), Word(fmOpenWrite | fmShareDenyWrite)));
}

TEST_F(StreamsTest, ExclusiveOpeningKeepsEveryoneOut) {
  auto seul = CreerPossede<TFileStream>(Chemin("e.bin"), Word(fmCreate | fmShareExclusive));
  EXPECT_THROW(TFileStream(Chemin("e.bin"), Word(fmOpenRead | fmShareDenyNone)), EFOpenError);
  EXPECT_THROW(TFileStream(Chemin("e.bin"), fmOpenRead), EFOpenError);
  seul.reset();
  // A reader that denies nothing keeps out an exclusive opening, but not a deny-write writer...
  auto lecteur = CreerPossede<TFileStream>(Chemin("e.bin"), Word(fmOpenRead | fmShareDenyNone));
  EXPECT_THROW(TFileStream(Chemin("e.bin"), Word(fmOpenReadWrite | fmShareExclusive)),
               EFOpenError);
  auto ecrivain =
      CreerPossede<TFileStream>(Chemin("e.bin"), Word(fmOpenReadWrite | fmShareDenyWrite));
  // ...and a reader denying writes cannot join a writer.
  EXPECT_THROW(TFileStream(Chemin("e.bin"), Word(fmOpenRead | fmShareDenyWrite)), EFOpenError);
}

TEST_F(StreamsTest, MemoryStreamSavesToFile) {
  auto m = CreerPossede<TMemoryStream>();
  m->WriteBuffer("abc", 3);
  m->SetPosition(1);
  m->SaveToFile(Chemin("m.bin"));
  EXPECT_EQ(LireOctets(dossier / "m.bin"), "abc");
  EXPECT_THROW(m->SaveToFile(Chemin("absent/m.bin")), EFCreateError);
  // A save that fails at any step leaves the file as it was and says so.
  auto autre = CreerPossede<TMemoryStream>();
  autre->WriteBuffer("nouveau", 7);
  for (const TypeOperationFichier operation : {TypeOperationFichier::ofEcriture, TypeOperationFichier::ofVidage,
                                               TypeOperationFichier::ofRenommage}) {
    PannesFichiers::Armer(operation, 1);
    EXPECT_THROW(autre->SaveToFile(Chemin("m.bin")), EWriteError);
    PannesFichiers::Desarmer();
    EXPECT_EQ(LireOctets(dossier / "m.bin"), "abc");
  }
  autre->SaveToFile(Chemin("m.bin"));
  EXPECT_EQ(LireOctets(dossier / "m.bin"), "nouveau");
}
