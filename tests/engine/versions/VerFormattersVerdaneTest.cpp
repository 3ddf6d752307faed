#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/base/NetBase.h"
#include "engine/journal/ContexteSerialisation.h"
#include "engine/journal/FichierReseau.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Streams.h"

using namespace ql;

namespace VerFormattersVerdaneTests {
namespace {

using Octets = std::string;

Octets Mot(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
Octets Mots(std::initializer_list<std::uint16_t> mots) {
  Octets r;
  for (std::uint16_t m : mots) r += Mot(m);
  return r;
}
Octets Entier(std::uint32_t v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return r;
}
Octets Zeros(std::size_t n) { return Octets(n, '\0'); }
// A short string of `taille` bytes: length byte, characters, zeros.
Octets Courte(const std::string& texte, std::size_t taille) {
  Octets r(taille, '\0');
  r[0] = static_cast<char>(texte.size());
  r.replace(1, texte.size(), texte);
  return r;
}
// The 276-byte file header, by hand.
Octets EnteteFichier(std::uint16_t signature, int version, int sousVersion, const std::string& nom,
                     std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return Mot(signature) + static_cast<char>(version) + static_cast<char>(sousVersion) +
         Courte(nom, 256) + Entier(a) + Entier(b) + Entier(c) + Entier(d);
}

// A binary formatter over its own memory stream holding the bytes.
struct Fichier {
  TMemoryStream Flux;
  IPtr<IBinaryFormatter> F;
  explicit Fichier(const Octets& octets)
      : F(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &Flux, false)) {
    Flux.Write(octets.data(), static_cast<Int64>(octets.size()));
    Flux.SetPosition(0);
  }
  Octets Contenu() {
    return Octets(reinterpret_cast<const char*>(Flux.Memory()), static_cast<std::size_t>(Flux.GetSize()));
  }
};

// The context of a header test: the base, and a parameter object that moves one integer.
class TContexteParametres : public TContexteSerialisation, public virtual INetFichierParametres {
  QL_CLASS(TContexteParametres, TContexteSerialisation)

 public:
  void LireParametres(IFormatter* lecteur, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    lecteur->LireCardinal(Lu);
  }
  void EcrireParametres(IFormatter* ecrivain, IPtr<IErreur>& erreur) override {
    erreur = nullptr;
    ecrivain->EcrireCardinal(0xCAFE);
  }
  Cardinal Lu = 0;
};

// A data file of a table, over an open file in memory.
class TFichierTable : public TNetFichier {
  QL_CLASS(TFichierTable, TNetFichier)

 public:
  explicit TFichierTable(TNetBase* base)
      : TNetFichier(base, u".ELE", ClasseFormatter<TBinaryFormatter>()) {
    SetFichierReseau(CreerPossede<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
  }
};

const Octets FFFF = Mot(0xFFFF);

}  // namespace

TEST(VerFormattersVerdane, EachGenerationIsRecognisedByItsFirstBytes) {
  const IPtr<IListeNetFormatterClass> verdane(Construire<TListeNetFormatterClassVerdane>());
  const IPtr<IListeNetFormatterClass> quillary(Construire<TListeNetFormatterClassQuillary>());
  const TClasseNetFormatter aucune = nullptr;
  struct Cas {
    const char* nom;
    Octets octets;
    TClasseNetFormatter attenduVerdane;
    TClasseNetFormatter attenduQuillary;
  };
  const Cas cas[] = {
      {"multi-file base", Mot(0xFF00) + Zeros(314), TVerFormatterFichierVer::ClasseNetFormatter(), aucune},
      {"aggregated", Mot(0xFFF0) + Zeros(314), TVerFormatterFichierVerAgrege::ClasseNetFormatter(), aucune},
      {"table file with counter", Mot(0xEDBD) + Zeros(330), TVerFormatterXiCompteur::ClasseNetFormatter(), aucune},
      {"oldest base", Mots({3, 0, 5, 1, 0}) + Zeros(20), TVerFormatterFichierVerAncien::ClasseNetFormatter(), aucune},
      {"oldest base, upper bounds", Mots({10, 0, 99, 99, 0}), TVerFormatterFichierVerAncien::ClasseNetFormatter(), aucune},
      {"oldest base, first word 11", Mots({11, 0, 0, 0, 0}), aucune, aucune},
      {"oldest base, second word 1", Mots({3, 1, 0, 0, 0}), aucune, aucune},
      {"oldest base, third word 100", Mots({3, 0, 100, 0, 0}), aucune, aucune},
      {"oldest base, fourth word 100", Mots({3, 0, 0, 100, 0}), aucune, aucune},
      {"oldest base, fifth word 1", Mots({3, 0, 0, 0, 1}), aucune, aucune},
      {"oldest base, nine bytes", Mots({3, 0, 0, 0}) + Zeros(1), aucune, aucune},
      {"table file without header", Octets(4, '\xFF') + Zeros(8), VerFormattersVerdane::ClasseXiSansEntete(), aucune},
      {"single-user backup", FFFF + Mot(0) + Mots({9, 0, 2, 0, 0}), TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter(), aucune},
      {"single-user backup, first word 11", FFFF + Mot(0) + Mots({11, 0, 2, 0, 0}), aucune, aucune},
      {"single-user backup, second word 1", FFFF + Mot(0) + Mots({9, 1, 2, 0, 0}), aucune, aucune},
      {"single-user backup, cut", FFFF + Mot(0) + Mots({9, 0, 2, 0}), aucune, aucune},
      {"old teacher file", FFFF + Mot(0) + Mots({9, 0, 2, 0, 3}), aucune, TVerFormatterQuillaryAncien::ClasseNetFormatter()},
      {"current base", Mot(0x0B50) + Zeros(400), TVerFormatterVERMonoFichier::ClasseNetFormatter(), aucune},
      {"current teacher file", Mot(0x0B46) + Zeros(400), aucune, TVerFormatterQuillaryMonoFichier::ClasseNetFormatter()},
      {"one byte", Octets(1, '\xFF'), aucune, aucune},
      {"empty", Octets(), aucune, aucune},
  };
  for (const Cas& c : cas) {
    Fichier f(c.octets);
    f.Flux.SetPosition(c.octets.size() / 2);
    const Int64 position = f.Flux.GetPosition();
    EXPECT_EQ(verdane->TrouverClasseLectureDansFormatter(f.F.get(), u".ver"), c.attenduVerdane) << c.nom;
    EXPECT_EQ(quillary->TrouverClasseLectureDansFormatter(f.F.get(), u".vqx"), c.attenduQuillary) << c.nom;
    EXPECT_EQ(f.Flux.GetPosition(), position) << c.nom;
  }
  EXPECT_EQ(verdane->GetClasseEcriture(), TVerFormatterVERMonoFichier::ClasseNetFormatter());
  EXPECT_EQ(quillary->GetClasseEcriture(), TVerFormatterQuillaryMonoFichier::ClasseNetFormatter());
}

TEST(VerFormattersVerdane, OldVersionTestLooksAtTenBytesAndKeepsThePosition) {
  struct Cas {
    Octets octets;
    Int64 position;
    bool cinquiemeMotNul;
    bool attendu;
  };
  const Cas cas[] = {
      {Mots({0, 0, 0, 0, 0}), 0, true, true},
      {Mots({10, 0, 99, 99, 0}), 0, true, true},
      {Mots({11, 0, 0, 0, 0}), 0, true, false},
      {Mots({0xFFFF, 0, 0, 0, 0}), 0, true, false},
      {Mots({1, 0xFFFF, 0, 0, 0}), 0, true, false},
      {Mots({1, 0, 0, 0, 2}), 0, true, false},
      {Mots({1, 0, 0, 0, 2}), 0, false, true},
      {Mots({1, 0, 0, 0, 0}), 0, false, false},
      {Octets("xxxx") + Mots({8, 0, 1, 0, 0}), 4, true, true},
      {Octets("xxxx") + Mots({8, 0, 1, 0}) + Zeros(1), 4, true, false},  // 9 bytes at offset 4
      {Mots({8, 0, 1, 0, 0}), 12, true, false},                          // beyond the end
  };
  for (const Cas& c : cas) {
    Fichier f(c.octets);
    f.Flux.SetPosition(3);
    EXPECT_EQ(VerFormattersVerdane::TestVersionAncienne(f.F.get(), c.position, c.cinquiemeMotNul),
              c.attendu)
        << c.octets.size() << " " << c.position;
    EXPECT_EQ(f.Flux.GetPosition(), 3);
  }
}

TEST(VerFormattersVerdane, EachClassReadsItsVersionWithoutMovingTheStream) {
  const IPtr<IListeNetFormatterClass> verdane(Construire<TListeNetFormatterClassVerdane>());
  const IPtr<IListeNetFormatterClass> quillary(Construire<TListeNetFormatterClassQuillary>());
  struct Cas {
    const char* nom;
    IListeNetFormatterClass* liste;
    Octets octets;
    Integer code;
    std::vector<Byte> version;
  };
  const Cas cas[] = {
      {"multi-file base", verdane.get(), EnteteFichier(0xFF00, 1, 0, "VERDANE", 10, 2, 3, 4) + Zeros(40), 1, {10, 2, 3, 4}},
      {"multi-file base, cut header", verdane.get(), Mot(0xFF00) + Zeros(200), -1, {}},
      {"aggregated", verdane.get(), EnteteFichier(0xFFF0, 1, 0, "", 9, 1, 0, 0) + Zeros(40), 1, {9, 1, 0, 0}},
      {"oldest base", verdane.get(), Mots({9, 0, 5, 1, 0}) + Zeros(60), 1, {9, 0, 5, 1}},
      {"single-user backup", verdane.get(), FFFF + Mot(0) + Mots({8, 0, 1, 2, 0}), 1, {8, 0, 1, 2}},
      {"table file with counter", verdane.get(), Mot(0xEDBD) + Zeros(330), -4, {}},
      {"current base", verdane.get(), EnteteFichier(0x0B50, 1, 1, "", 21, 0, 3, 0), 1, {21, 0, 3, 0}},
      {"old teacher file", quillary.get(), FFFF + Mot(0) + Mots({10, 0, 2, 0, 7}), 1, {10, 0, 2, 0}},
      {"current teacher file", quillary.get(), EnteteFichier(0x0B46, 1, 1, "", 20, 1, 0, 0), 1, {20, 1, 0, 0}},
  };
  for (const Cas& c : cas) {
    Fichier f(c.octets);
    f.Flux.SetPosition(2);
    Byte genre = 0;
    TypeVersion version;
    TClasseNetFormatter classe = nullptr;
    EXPECT_EQ(c.liste->ExaminerFormatter(f.F.get(), u".ver", genre, version, classe), c.code) << c.nom;
    EXPECT_NE(classe, nullptr) << c.nom;
    EXPECT_EQ(genre, 3) << c.nom;
    EXPECT_EQ(version.Numeros, c.version) << c.nom;
    EXPECT_EQ(f.Flux.GetPosition(), 2) << c.nom;
  }

  // The old files' version is the low byte of each word.
  Fichier f(Mots({0x0309, 0x0100, 0x0A05, 0xFF02}));
  TypeVersion version;
  ASSERT_TRUE(VerFormattersVerdane::LireVersionAncienne(f.F.get(), 0, version));
  EXPECT_EQ(version.Numeros, (std::vector<Byte>{9, 0, 5, 2}));
  EXPECT_FALSE(VerFormattersVerdane::LireVersionAncienne(f.F.get(), 2, version));
  EXPECT_TRUE(version.Numeros.empty());
}

TEST(VerFormattersVerdane, BlocksOfOlderFilesAreLookedUpUnderTheirCurrentNames) {
  struct Cas {
    const char16_t* nom;
    std::vector<Byte> version;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"LIEU", {11, 0, 0, 0}, u"LIEUVERAVANTKELVRA"},
      {u"PERIODE", {11, 0, 0, 0}, u"PERIODENOTATION"},
      {u"periode", {11}, u"PERIODENOTATION"},
      {u"PERIODE", {12, 0, 0, 0}, u"PERIODE"},
      {u"SMS", {9}, u"SMSENVOYE"},
      {u"SUIVIS", {11, 5}, u"SUIVIABSENCERETARD"},
      {u"CONSTROLEDEMIPENSION", {10}, u"CONTROLEDEMIPENSION"},
      {u"Classe", {11}, u"CLASSE"},
      {u"LIEU", {19, 9}, u"LIEUVERAVANTKELVRA"},
      {u"RELATIONSESSIONDESTAGECLASSE", {15}, u"RELATIONSESSIONDESTAGERESSOURCE"},
      {u"RELATIONCLASSEELEVE", {12}, u"RELATIONCLASSEELEVEVERAVANTKELVRA"},
      {u"LIEU", {20, 0, 0, 0}, u"LIEU"},
      {u"RELATIONMATIEREMEF", {20}, u"RELATIONMATIEREMEF"},
      {u"ELEVE", {5}, u"ELEVE"},
      {u"SMSENVOYE", {11}, u"SMSENVOYE"},
  };
  Fichier vide((Octets()));
  const IPtr<INetTranslateurNomNetDonnee> formatter(
      Construire<TVerFormatterVERMonoFichier>(vide.F.get()));
  for (const Cas& c : cas) {
    const TypeVersion version = Type_Version::FabriqueVersion(c.version, u"");
    EXPECT_EQ(formatter->TraduireNomNetDonnee(c.nom, version), c.attendu)
        << StringToUtf8(c.nom) << " " << int(c.version[0]);
  }
}

TEST(VerFormattersVerdane, MultiFileBaseHeaderIs316BytesThenTheParameters) {
  const Possede<TNetBase> tenue = CreerPossede<TNetBase>(0);
  TNetBase& base = *tenue;
  base.SetVersionDonnees(Type_Version::FabriqueVersion({10, 2, 0, 0}, u"VERDANE"), true);
  const std::string identifiant = "{0123456789ABCDEF-0123456789ABCDEF-XYZ}";  // 39 characters
  base.SetIdentifiantBase(Utf8ToString(identifiant));
  TContexteParametres* contexte = Construire<TContexteParametres>();
  const IPtr<IContexteSerialisation> garde(contexte);
  contexte->SetObjet(u"NetBase", &base);

  Fichier ecrit((Octets()));
  {
    const IPtr<INetFormatter> formatter(Construire<TVerFormatterFichierVer>(ecrit.F.get()));
    formatter->SetContexte(garde.get());
    IPtr<IErreur> erreur;
    formatter->EcrireEnteteFichier(erreur);
    EXPECT_FALSE(erreur);
  }
  const Octets attendu = EnteteFichier(0xFF00, 1, 0, "VERDANE", 10, 2, 0, 0) +
                         Courte(identifiant.substr(0, 38), 40) + Entier(0xCAFE);
  EXPECT_EQ(ecrit.Contenu(), attendu);

  // Reading gives the identifier to the base, then reads the parameters.
  base.SetIdentifiantBase(u"autre");
  Fichier lu(EnteteFichier(0xFF00, 1, 0, "", 10, 0, 0, 0) + Courte("ABC", 40) + Entier(77));
  {
    const IPtr<INetFormatter> formatter(Construire<TVerFormatterFichierVer>(lu.F.get()));
    formatter->SetContexte(garde.get());
    IPtr<IErreur> erreur;
    formatter->LireEnteteFichier(erreur);
  }
  EXPECT_EQ(base.GetIdentifiantBase(), u"ABC");
  EXPECT_EQ(contexte->Lu, 77u);

  // A header cut short is the read error.
  Fichier court(EnteteFichier(0xFF00, 1, 0, "", 10, 0, 0, 0) + Zeros(39));
  const IPtr<INetFormatter> formatter(Construire<TVerFormatterFichierVer>(court.F.get()));
  IPtr<IErreur> erreur;
  EXPECT_THROW(formatter->LireEnteteFichier(erreur), EExceptionLectureStream);
}

TEST(VerFormattersVerdane, TableFileHeaderCarriesTheBaseVersionWithoutName) {
  const Possede<TNetBase> base = CreerPossede<TNetBase>(0);
  base->SetVersionDonnees(Type_Version::FabriqueVersion({10, 1, 2, 3}, u"VERDANE"), true);
  const std::string identifiant(45, 'I');
  base->SetIdentifiantBase(Utf8ToString(identifiant));
  // The header is made for the base of the data file served.
  const Possede<TFichierTable> fichier = CreerPossede<TFichierTable>(base.get());
  const IPtr<INetFormatter> formatter(
      TVerFormatterXiCompteur::ClasseNetFormatter()->CreerSurFichier(fichier.get()));
  const TypeEnteteNetXiMultiFichier entete =
      dynamic_cast<TVerFormatterXiCompteur*>(formatter.get())->FabriquerEntete();
  Octets octets(reinterpret_cast<const char*>(&entete), sizeof entete);
  EXPECT_EQ(octets, Mot(0xEDBD) + "\x02" + Zeros(1) + Courte("", 256) + Entier(10) + Entier(1) +
                        Entier(2) + Entier(3) + Courte(identifiant.substr(0, 38), 40));
}

TEST(VerFormattersVerdane, VersionBlockOfEachClass) {
  Octets blocA;
  for (int i = 0; i < 64; ++i) blocA += static_cast<char>(i + 1);
  struct Cas {
    const char* nom;
    TClasseNetFormatter classe;
    Octets octets;
    Octets attendu;
  };
  const Cas cas[] = {
      {"oldest base", TVerFormatterFichierVerAncien::ClasseNetFormatter(), blocA + "zz", blocA},
      {"single-user backup", TVerFormatterVerdaneAncienMonoFichier::ClasseNetFormatter(), "abcd" + blocA, blocA},
      {"old teacher file", TVerFormatterQuillaryAncien::ClasseNetFormatter(), "abcd" + blocA, blocA},
      {"multi-file base", TVerFormatterFichierVer::ClasseNetFormatter(), Zeros(276) + blocA, blocA},
      {"multi-file base, cut", TVerFormatterFichierVer::ClasseNetFormatter(), Zeros(276) + blocA.substr(0, 63), Zeros(64)},
      {"current base", TVerFormatterVERMonoFichier::ClasseNetFormatter(),
       EnteteFichier(0x0B50, 1, 1, "", 0x10015, 3, 0x202, 9), Mots({0x15, 3, 0x202}) + Zeros(58)},
      {"aggregated", TVerFormatterFichierVerAgrege::ClasseNetFormatter(), Zeros(276) + blocA, Zeros(64)},
  };
  for (const Cas& c : cas) {
    Fichier f(c.octets);
    f.Flux.SetPosition(1);
    const IPtr<INetFormatter> formatter(c.classe->CreerSurFormatter(f.F.get()));
    const TypeBlocVersionFichier bloc = QueryAs<IFormattersFichierVer>(formatter)->LireBlocVersion();
    EXPECT_EQ(Octets(reinterpret_cast<const char*>(bloc.data()), bloc.size()), c.attendu) << c.nom;
    EXPECT_EQ(f.Flux.GetPosition(), 1) << c.nom;
  }
}

}  // namespace VerFormattersVerdaneTests
