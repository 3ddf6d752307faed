#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/stores/DBase.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

using namespace ql;

namespace DBaseTests {
namespace {

using Octets = std::vector<Byte>;

// Bytes written as hexadecimal pairs; spaces and line breaks are ignored.
Octets Hexa(std::string_view texte) {
  Octets octets;
  std::string paire;
  for (const char c : texte) {
    if (c == ' ' || c == '\n') continue;
    paire += c;
    if (paire.size() == 2) {
      octets.push_back(static_cast<Byte>(std::stoi(paire, nullptr, 16)));
      paire.clear();
    }
  }
  return octets;
}

Octets Contenu(TStream& flux) {
  Octets octets(static_cast<std::size_t>(flux.GetSize()));
  flux.Seek(0, TSeekOrigin::soBeginning);
  flux.ReadBuffer(octets.data(), static_cast<Int64>(octets.size()));
  return octets;
}

Possede<TMemoryStream> Flux(const Octets& octets) {
  auto flux = CreerPossede<TMemoryStream>();
  flux->WriteBuffer(octets.data(), static_cast<Int64>(octets.size()));
  flux->Seek(0, TSeekOrigin::soBeginning);
  return flux;
}

String Dossier() {
  const String d = IncludeTrailingPathDelimiter(Utf8ToString(testing::TempDir())) + u"dbase/";
  ForceDirectories(d);
  return d;
}

void EcrireFichier(const String& chemin, const Octets& octets) {
  std::ofstream f(CheminSysteme(chemin), std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()),
          static_cast<std::streamsize>(octets.size()));
}

Octets LireFichier(const String& chemin) {
  std::ifstream f(CheminSysteme(chemin), std::ios::binary);
  return Octets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Records the message boxes shown while it lives, answering their default button.
class BoitesEnregistrees {
 public:
  BoitesEnregistrees()
      : FPrecedente(MessageBox::DefinirProcedure([this](const TMessageBoxDemande& d) {
          Textes.push_back(d.Texte);
          return MessageBox::BoutonParDefaut(d.Options);
        })) {}
  ~BoitesEnregistrees() { MessageBox::DefinirProcedure(FPrecedente); }
  std::vector<String> Textes;

 private:
  TProcedureMessageBox FPrecedente;
};

// The empty file: header, terminator, end mark.
const char* const FichierVide =
    "03 5F 04 1C  00 00 00 00  22 00  01 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00"
    "0D 00"
    "1A";

// NOM C 6, MOYENNE N 6.2, NE_LE D 8, ACTIF L 1: header 32 + 4 * 32 + 2 = 162 (A2), record
// 1 + 6 + 6 + 8 + 1 = 22 (16). Two records: "Éloïse" (É = 90, ï = 8B in code page 850),
// 3.5, 2010-03-07, true; "Zoé" (é = 82), 12.5, no date, false.
const char* const FichierEleves =
    "03 5F 04 1C  02 00 00 00  A2 00  16 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00"
    "4E 4F 4D 00 00 00 00 00 00 00 00  43  00 00 00 00  06  00  00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00"
    "4D 4F 59 45 4E 4E 45 00 00 00 00  4E  00 00 00 00  06  02  00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00"
    "4E 45 5F 4C 45 00 00 00 00 00 00  44  00 00 00 00  08  00  00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00"
    "41 43 54 49 46 00 00 00 00 00 00  4C  00 00 00 00  01  00  00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 00"
    "0D 00"
    "20  90 6C 6F 8B 73 65  20 20 33 2E 35 30  32 30 31 30 30 33 30 37  54"
    "20  5A 6F 82 20 20 20  20 31 32 2E 35 30  20 20 20 20 20 20 20 20  46"
    "1A";

constexpr std::size_t DebutEnregistrements = 162;
constexpr std::size_t LongueurEnregistrement = 22;

IPtr<IFluxImportExport> ExporterEleves(const String& nom = u"ELEVES.DBF") {
  const IPtr<IExportTable> table = DBase::CreerExportDBase(nom);
  const IPtr<IChampExportChaine> champNom = table->AjouterChampChaine(u"NOM", 6, u"Nom");
  const IPtr<IChampExportNum> moyenne = table->AjouterChampNumerique(u"MOYENNE", 6, 2, u"Moyenne");
  const IPtr<IChampExportDate> neLe = table->AjouterChampDate(u"NE_LE", 8, u"Naissance");
  const IPtr<IChampExportBool> actif = table->AjouterChampBooleen(u"ACTIF", 1, u"Actif");
  table->NouvelEnregistrement();
  champNom->SetValeur(u"Éloïse", true);
  moyenne->SetValeur(3.5);
  neLe->SetDate(EncodeDate(2010, 3, 7));
  actif->SetValeur(true);
  table->EcrireEnregistrement();
  table->NouvelEnregistrement();
  champNom->SetValeur(u"Zoé", true);
  moyenne->SetValeur(12.5);
  neLe->SetDate(TDateTime());
  actif->SetValeur(false);
  table->EcrireEnregistrement();
  return table->Terminer();
}

struct LigneEleve {
  String Nom;
  Double Moyenne;
  TDateTime NeLe;
  bool Actif;
  bool operator==(const LigneEleve&) const = default;
};

std::vector<LigneEleve> LireEleves(TStream& flux) {
  std::vector<LigneEleve> lignes;
  DBase::ParcourirFluxDBase(flux, u"ELEVES.DBF", [&lignes](TFichierDBase* f) {
    lignes.push_back({f->LireValeurChaine(u"NOM"), f->LireValeurReel(u"MOYENNE"),
                      f->LireValeurDate(u"NE_LE"), f->LireValeurBooleen(u"ACTIF")});
    return false;
  });
  return lignes;
}

}  // namespace

// ---- Writing: bytes as laid out by hand ----

TEST(DBase, EmptyFileIsHeaderTerminatorAndEndMark) {
  const IPtr<IFluxImportExport> flux = DBase::CreerExportDBase(u"VIDE.DBF")->Terminer();
  EXPECT_EQ(Contenu(*flux->GetFlux()), Hexa(FichierVide));
  EXPECT_EQ(flux->GetNom(), u"VIDE.DBF");
  EXPECT_EQ(flux->GetDate(), TDateTime());
  int appels = 0;
  DBase::ParcourirFluxDBase(*flux->GetFlux(), u"VIDE.DBF", [&appels](TFichierDBase*) {
    ++appels;
    return false;
  });
  EXPECT_EQ(appels, 0);
}

TEST(DBase, WritesDescriptorsRightAlignedNumbersCp850TextAndDates) {
  const IPtr<IFluxImportExport> flux = ExporterEleves();
  EXPECT_EQ(Contenu(*flux->GetFlux()), Hexa(FichierEleves));
}

TEST(DBase, FieldValuesArePaddedCutOrRefused) {
  auto fichier = CreerPossede<TFichierDBase>(u"T.DBF", false);
  TChampDBaseChaine* texte = fichier->AjouterChampChaine(u"ABCDEFGHIJKL", 4, u"");
  TChampDBaseNum* nombre = fichier->AjouterChampNumerique(u"N", 6, 2, u"");
  TChampDBaseDate* date = fichier->AjouterChampDate(u"D", 17, u"");
  // A name is cut to 10 bytes; byte 10 stays zero.
  EXPECT_EQ(Octets(texte->Descripteur().begin(), texte->Descripteur().begin() + 12),
            Hexa("41 42 43 44 45 46 47 48 49 4A 00 43"));
  fichier->EffacerEnregistrement();
  texte->SetValeur(u"abcdefg", true);
  nombre->SetValeur(-3.5);
  date->SetDateHeure(EncodeDateTime(2024, 1, 2, 3, 4, 5, 67));
  EXPECT_EQ(fichier->Enregistrement(), " abcd -3.5020240102030405067");
  nombre->SetValeur(3.14159);
  EXPECT_EQ(fichier->Enregistrement().substr(5, 6), "  3.14");

  // A number wider than its field would be read back as another number: refused, the field
  // keeps its previous text.
  for (const Double trop : {1234.5, -999.99, 100000.0}) {
    EXPECT_THROW(nombre->SetValeur(trop), EDBError) << trop;
    EXPECT_EQ(fichier->Enregistrement().substr(5, 6), "  3.14");
  }
  EXPECT_NO_THROW(nombre->SetValeur(999.99));
  EXPECT_EQ(fichier->Enregistrement().substr(5, 6), "999.99");
}

TEST(DBase, FieldLengthsBuildTheHeaderLengths) {
  auto fichier = CreerPossede<TFichierDBase>(u"T.DBF", false);
  fichier->AjouterChampChaine(u"A", 10, u"");
  fichier->AjouterChampDate(u"B", 8, u"");
  fichier->AjouterChampBooleen(u"C", 1, u"");
  EXPECT_EQ(fichier->LongueurEntete(), 130);
  EXPECT_EQ(fichier->LongueurEnregistrement(), 20);
  TMemoryStream flux;
  fichier->EcrireEntete(flux);
  fichier->EffacerEnregistrement();
  fichier->EcrireEnregistrement(flux);
  fichier->EcrireFin(flux);
  const Octets octets = Contenu(flux);
  ASSERT_EQ(octets.size(), 130u + 20u + 1u);
  EXPECT_EQ(octets[130], 0x20);
  EXPECT_EQ(octets[4], 1);
}

TEST(DBase, RefusesFieldsTheHeaderCannotHold) {
  auto fichier = CreerPossede<TFichierDBase>(u"T.DBF", false);
  EXPECT_THROW(fichier->AjouterChampChaine(u"A", 0, u""), EDBError);
  EXPECT_THROW(fichier->AjouterChampChaine(u"A", 256, u""), EDBError);
  EXPECT_THROW(fichier->AjouterChampNumerique(u"A", 5, 300, u""), EDBError);
  EXPECT_THROW(fichier->CreerChamp(u"A", 7, 5, 0, u""), EDBError);
  EXPECT_EQ(fichier->NombreChamps(), 0);
  EXPECT_EQ(fichier->LongueurEnregistrement(), 1);
  // A 257th field of 255 bytes would pass the 16-bit record length.
  for (int i = 0; i < 256; ++i) fichier->AjouterChampChaine(u"F", 255, u"");
  EXPECT_THROW(fichier->AjouterChampChaine(u"F", 255, u""), EDBError);
  EXPECT_EQ(fichier->LongueurEnregistrement(), 1 + 256 * 255);
  EXPECT_EQ(fichier->NombreChamps(), 256);
}

TEST(DBase, ExportRefusesLateFieldsAndWorkAfterItsEnd) {
  const IPtr<IExportTable> table = DBase::CreerExportDBase(u"X.DBF");
  table->AjouterChampChaine(u"A", 2, u"");
  table->NouvelEnregistrement();
  EXPECT_THROW(table->AjouterChampChaine(u"B", 2, u""), EDBError);
  table->EcrireEnregistrement();
  const IPtr<IFluxImportExport> flux = table->Terminer();
  EXPECT_THROW(table->EcrireEnregistrement(), EDBError);
  EXPECT_THROW(table->Terminer(), EDBError);
  EXPECT_EQ(Contenu(*flux->GetFlux()).size(), 32u + 32u + 2u + 3u + 1u);
}

TEST(DBase, DescriptionListsTheFieldsUnderTheShortName) {
  const IPtr<IFluxImportExport> flux = ExporterEleves(u"COBA_MVT.DBF");
  EXPECT_EQ(flux->GetDescription(),
            u"MVT; Nom; Genre; Description\r\n"
            u"; NOM; Chaîne de Caractère; Nom\r\n"
            u"; MOYENNE; Numérique; Moyenne\r\n"
            u"; NE_LE; Date; Naissance\r\n"
            u"; ACTIF; Boolean; Actif\r\n");
}

// ---- Reading ----

TEST(DBase, ReadsTheHandWrittenFileBack) {
  auto flux = Flux(Hexa(FichierEleves));
  const std::vector<LigneEleve> attendu = {{u"Éloïse", 3.5, EncodeDate(2010, 3, 7), true},
                                           {u"Zoé", 12.5, TDateTime(), false}};
  EXPECT_EQ(LireEleves(*flux), attendu);
  // The caller's stream stays open and usable.
  EXPECT_EQ(flux->GetSize(), 207);

  auto fichier = CreerPossede<TFichierDBase>(u"ELEVES.DBF",
                                             Possede<TStream>(Flux(Hexa(FichierEleves))), false);
  EXPECT_EQ(fichier->NombreChamps(), 4);
  EXPECT_EQ(fichier->NombreEnregistrements(), 2);
  EXPECT_TRUE(fichier->ExisteChamp(u"MOYENNE"));
  EXPECT_FALSE(fichier->ExisteChamp(u"moyenne"));
  EXPECT_EQ(fichier->Champ(1)->Decimales(), 2);
}

TEST(DBase, DeletedRecordsArePassedOverButCounted) {
  Octets octets = Hexa(FichierEleves);
  octets[DebutEnregistrements] = '*';
  auto flux = Flux(octets);
  const std::vector<LigneEleve> attendu = {{u"Zoé", 12.5, TDateTime(), false}};
  EXPECT_EQ(LireEleves(*flux), attendu);
  octets[DebutEnregistrements] = 0xFF;  // anything from '*' on
  flux = Flux(octets);
  EXPECT_EQ(LireEleves(*flux), attendu);
}

TEST(DBase, FilesHoldingFewerRecordsThanAnnouncedAreReported) {
  // Records read before the shortfall reach the action; then the shortfall is shown and raised.
  const LigneEleve eloise = {u"Éloïse", 3.5, EncodeDate(2010, 3, 7), true};
  struct Cas {
    const char* Quoi;
    void (*Abimer)(Octets&);
    const char16_t* Message;
  };
  const Cas cas[] = {
      {"nine records announced, two held", [](Octets& o) { o[4] = 9; },
       u"Le fichier dBase ELEVES.DBF est incomplet : 2 enregistrement(s) lu(s) sur 9 annoncé(s)."},
      {"a count above 2^31", [](Octets& o) { o[4] = 0xFF; o[7] = 0xFF; },
       u"Le fichier dBase ELEVES.DBF est incomplet : 2 enregistrement(s) lu(s) sur 4278190335 annoncé(s)."},
      {"cut inside the second record",
       [](Octets& o) { o.resize(DebutEnregistrements + LongueurEnregistrement + 10); },
       u"Le fichier dBase ELEVES.DBF est incomplet : 1 enregistrement(s) lu(s) sur 2 annoncé(s)."},
      {"cut before the end mark", [](Octets& o) { o.pop_back(); o.pop_back(); },
       u"Le fichier dBase ELEVES.DBF est incomplet : 1 enregistrement(s) lu(s) sur 2 annoncé(s)."},
  };
  for (const Cas& c : cas) {
    Octets octets = Hexa(FichierEleves);
    c.Abimer(octets);
    auto flux = Flux(octets);
    BoitesEnregistrees boites;
    std::vector<String> noms;
    EXPECT_THROW(DBase::ParcourirFluxDBase(*flux, u"ELEVES.DBF",
                                           [&noms](TFichierDBase* f) {
                                             noms.push_back(f->LireValeurChaine(u"NOM"));
                                             return false;
                                           }),
                 EDBFichierIncomplet)
        << c.Quoi;
    EXPECT_EQ(noms.front(), eloise.Nom) << c.Quoi;
    EXPECT_EQ(boites.Textes, std::vector<String>{c.Message}) << c.Quoi;
  }
  // The end mark is not needed after the announced records.
  Octets sansMarque = Hexa(FichierEleves);
  sansMarque.pop_back();
  auto flux = Flux(sansMarque);
  EXPECT_EQ(LireEleves(*flux).size(), 2u);

  flux = Flux(Hexa(FichierEleves));
  int appels = 0;
  DBase::ParcourirFluxDBase(*flux, u"E", [&appels](TFichierDBase*) { return ++appels == 1; });
  EXPECT_EQ(appels, 1);
}

TEST(DBase, RecordsStartAtTheHeaderLengthWhateverTheTerminator) {
  Octets octets = Hexa(FichierEleves);
  // Two bytes of something else where the terminator stands, two more before the records.
  octets[160] = 'x';
  octets[161] = 'y';
  octets.insert(octets.begin() + DebutEnregistrements, {'?', '?'});
  octets[8] = 0xA4;
  auto flux = Flux(octets);
  EXPECT_EQ(LireEleves(*flux).size(), 2u);
  EXPECT_EQ(LireEleves(*flux).front().Nom, u"Éloïse");
}

TEST(DBase, TypedReadersConvertAsTheKindSays) {
  auto fichier = CreerPossede<TFichierDBase>(u"T.DBF", false);
  TChampDBaseChaine* texte = fichier->AjouterChampChaine(u"T", 6, u"");
  TChampDBaseBool* logique = fichier->AjouterChampBooleen(u"L", 2, u"");
  TChampDBaseNum* nombre = fichier->AjouterChampNumerique(u"N", 8, 3, u"");
  TChampDBaseDate* date = fichier->AjouterChampDate(u"D", 17, u"");
  fichier->EffacerEnregistrement();

  // Nothing written: every kind reads as its empty value.
  EXPECT_EQ(fichier->LireValeurChaine(u"T"), u"");
  EXPECT_FALSE(fichier->LireValeurBooleen(u"L"));
  EXPECT_EQ(fichier->LireValeurReel(u"N"), 0.0);
  EXPECT_EQ(fichier->LireValeurDate(u"D"), TDateTime());

  texte->EcrireTexte(u"\t ab \x01", true);
  EXPECT_EQ(fichier->LireValeurChaine(u"T"), u"ab");
  struct Cas {
    const char16_t* texte;
    bool vrai;
  };
  for (const Cas& c :
       {Cas{u"T", true}, Cas{u"V", true}, Cas{u"1", true}, Cas{u"\x01x", true}, Cas{u"t", false},
        Cas{u"v", false}, Cas{u"F", false}, Cas{u" T", false}, Cas{u"", false}}) {
    logique->EcrireTexte(c.texte, true);
    EXPECT_EQ(fichier->LireValeurBooleen(u"L"), c.vrai) << StringToUtf8(c.texte);
  }
  nombre->EcrireTexte(u"  -12.25", true);
  EXPECT_EQ(fichier->LireValeurReel(u"N"), -12.25);
  date->SetDateHeure(EncodeDateTime(2023, 12, 31, 23, 59, 58, 999));
  EXPECT_EQ(fichier->LireValeurDateHeure(u"D"), EncodeDateTime(2023, 12, 31, 23, 59, 58, 999));
  EXPECT_EQ(fichier->LireValeurDate(u"D"), EncodeDate(2023, 12, 31));
  date->SetDate(TDateTime(-5.0));
  EXPECT_EQ(fichier->Enregistrement().substr(17, 17), std::string(17, ' '));
  EXPECT_EQ(fichier->LireValeurDate(u"D"), TDateTime());

  // Text that is not a number or a date: the conversion error.
  nombre->EcrireTexte(u"1,5", true);
  EXPECT_THROW(fichier->LireValeurReel(u"N"), EConvertError);
  date->EcrireTexte(u"2023AB01", true);
  EXPECT_THROW(fichier->LireValeurDate(u"D"), EConvertError);
  date->EcrireTexte(u"20231341", true);
  EXPECT_THROW(fichier->LireValeurDate(u"D"), EConvertError);
}

TEST(DBase, ReaderOfAnotherKindRaisesTwoLineError) {
  auto fichier = CreerPossede<TFichierDBase>(u"T.DBF", false);
  fichier->AjouterChampChaine(u"T", 2, u"");
  fichier->AjouterChampNumerique(u"N", 2, 0, u"");
  struct Cas {
    std::function<void()> lire;
    const char16_t* premiereLigne;
    const char16_t* champ;
  };
  const Cas cas[] = {
      {[&] { fichier->LireValeurReel(u"T"); }, u"Conversion en nombre impossible.", u"T"},
      {[&] { fichier->LireValeurDate(u"T"); }, u"Conversion en date impossible.", u"T"},
      {[&] { fichier->LireValeurDateHeure(u"T"); }, u"Conversion en date impossible.", u"T"},
      {[&] { fichier->LireValeurBooleen(u"T"); }, u"Conversion en bouléen impossible.", u"T"},
      {[&] { fichier->LireValeurChaine(u"N"); }, u"Conversion en chaîne impossible.", u"N"},
  };
  for (const Cas& c : cas) {
    try {
      c.lire();
      ADD_FAILURE() << StringToUtf8(c.premiereLigne);
    } catch (const EDBError& e) {
      EXPECT_EQ(e.Message(),
                String(c.premiereLigne) + u"\r\nFichier : T.DBF; Champ = \"" + c.champ + u"\"");
    }
  }
}

TEST(DBase, MissingFieldGivesTheEmptyValueEveryTime) {
  auto flux = Flux(Hexa(FichierEleves));
  int lignes = 0;
  DBase::ParcourirFluxDBase(*flux, u"E", [&lignes](TFichierDBase* f) {
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(f->LireValeurChaine(u"PRENOM"), u"");
      EXPECT_FALSE(f->LireValeurBooleen(u"PRENOM"));
      EXPECT_EQ(f->LireValeurReel(u"PRENOM"), 0.0);
      EXPECT_EQ(f->LireValeurDate(u"PRENOM"), TDateTime());
      EXPECT_EQ(f->ChercherChamp(u"PRENOM"), nullptr);
    }
    ++lignes;
    return false;
  });
  EXPECT_EQ(lignes, 2);
}

TEST(DBase, CorruptHeadersGiveAnErrorNeverACrash) {
  const Octets bon = Hexa(FichierEleves);
  struct Cas {
    const char* nom;
    std::function<void(Octets&)> abimer;
  };
  const Cas cas[] = {
      {"header cut short", [](Octets& o) { o.resize(20); }},
      {"descriptors cut short", [](Octets& o) { o.resize(100); }},
      {"no terminator", [](Octets& o) { o.resize(160); }},
      {"record length 0", [](Octets& o) { o[10] = 0; }},
      {"field of length 0", [](Octets& o) { o[32 + 16] = 0; }},
      {"fields longer than the record", [](Octets& o) { o[32 + 32 + 16] = 200; }},
      {"unknown type letter", [](Octets& o) { o[32 + 11] = 'X'; }},
      {"header length inside the descriptors", [](Octets& o) { o[8] = 100; }},
      {"header length beyond the end",
       [](Octets& o) {
         o[8] = 0xFF;
         o[9] = 0x7F;
       }},
      {"record length of 65535 without descriptors",
       [](Octets& o) {
         o[10] = 0xFF;
         o[11] = 0xFF;
         o.resize(40);
       }},
  };
  for (const Cas& c : cas) {
    Octets octets = bon;
    c.abimer(octets);
    auto flux = Flux(octets);
    EXPECT_THROW(DBase::ParcourirFluxDBase(*flux, u"E", [](TFichierDBase*) { return false; }),
                 Exception)
        << c.nom;
  }
}

// ---- Files, message boxes and flows ----

TEST(DBase, ScanOfAFileByName) {
  const String chemin = Dossier() + u"ELEVES.DBF";
  EcrireFichier(chemin, Hexa(FichierEleves));
  std::vector<String> noms;
  DBase::ParcourirFichierDBase(chemin, [&noms](TFichierDBase* f) {
    noms.push_back(f->LireValeurChaine(u"NOM"));
    return false;
  });
  EXPECT_EQ(noms, (std::vector<String>{u"Éloïse", u"Zoé"}));
}

TEST(DBase, UnopenableFilesAreReportedAndNotScanned) {
  const String manquant = Dossier() + u"MANQUANT.DBF";
  DeleteFile(manquant);
  const String abime = Dossier() + u"ABIME.DBF";
  EcrireFichier(abime, Hexa("03 5F 04"));
  for (const String& chemin : {manquant, abime}) {
    BoitesEnregistrees boites;
    Possede<TFichierDBase> fichier = CreerPossede<TFichierDBase>(u"AUTRE", false);
    EXPECT_FALSE(DBase::OuvrirFichierDBase(chemin, fichier));
    EXPECT_EQ(fichier, nullptr);
    bool appele = false;
    DBase::ParcourirFichierDBase(chemin, [&appele](TFichierDBase*) { return appele = true; });
    EXPECT_FALSE(appele);
    const String message = u"Impossible d'ouvrir le fichier " + chemin +
                           u". Le fichier est peut être utilisé par une autre application.";
    EXPECT_EQ(boites.Textes, (std::vector<String>{message, message}));
  }
}

TEST(DBase, ErrorsOfTheActionDuringAScan) {
  const String chemin = Dossier() + u"ERREURS.DBF";
  EcrireFichier(chemin, Hexa(FichierEleves));
  {
    // The reader's own error is shown and ends the scan quietly.
    BoitesEnregistrees boites;
    int appels = 0;
    EXPECT_NO_THROW(DBase::ParcourirFichierDBase(chemin, [&appels](TFichierDBase* f) {
      ++appels;
      f->LireValeurDate(u"NOM");
      return false;
    }));
    EXPECT_EQ(appels, 1);
    ASSERT_EQ(boites.Textes.size(), 1u);
    EXPECT_EQ(boites.Textes[0],
              u"Conversion en date impossible.\r\nFichier : " + chemin + u"; Champ = \"NOM\"");
  }
  {
    // A conversion error is shown, then passed on.
    BoitesEnregistrees boites;
    auto flux = Flux(Hexa(FichierEleves));
    EXPECT_THROW(DBase::ParcourirFluxDBase(
                     *flux, u"E.DBF", [](TFichierDBase*) -> bool { throw EConvertError(u"x"); }),
                 EConvertError);
    EXPECT_EQ(boites.Textes,
              (std::vector<String>{u"Des données du fichier E.DBF sont non conformes."}));
  }
  {
    // Anything else goes through untouched and unseen.
    BoitesEnregistrees boites;
    EXPECT_THROW(DBase::ParcourirFichierDBase(
                     chemin, [](TFichierDBase*) -> bool { throw EListError(u"y"); }),
                 EListError);
    EXPECT_TRUE(boites.Textes.empty());
  }
}

TEST(DBase, StoringAFlowKeepsThePreviousFileAsBak) {
  const String dossier = Dossier() + u"flux";
  ForceDirectories(dossier);
  const String cible = dossier + u"/ELEVES.DBF";
  const String bak = dossier + u"/ELEVES.BAK";
  DeleteFile(cible);
  DeleteFile(bak);

  DBase::EnregistrerFluxDansRepertoire(nullptr, dossier);
  EXPECT_FALSE(FileExists(cible));

  DBase::EnregistrerFluxDansRepertoire(ExporterEleves().get(), dossier);
  EXPECT_EQ(LireFichier(cible), Hexa(FichierEleves));
  EXPECT_FALSE(FileExists(bak));

  EcrireFichier(bak, {1, 2, 3});  // an older backup goes
  const IPtr<IFluxImportExport> vide = DBase::CreerExportDBase(u"ELEVES.DBF")->Terminer();
  DBase::EnregistrerFluxDansRepertoire(vide.get(), dossier + u"/");
  EXPECT_EQ(LireFichier(cible), Hexa(FichierVide));
  EXPECT_EQ(LireFichier(bak), Hexa(FichierEleves));
  EXPECT_FALSE(FileExists(cible + u".tmp"));
}

TEST(DBase, StoringAFlowStaysInsideTheFolder) {
  const String dossier = Dossier() + u"dedans";
  ForceDirectories(dossier);
  const IPtr<IFluxImportExport> flux = DBase::CreerExportDBase(u"../DEHORS.DBF")->Terminer();
  DeleteFile(Dossier() + u"DEHORS.DBF");
  DBase::EnregistrerFluxDansRepertoire(flux.get(), dossier);
  EXPECT_TRUE(FileExists(dossier + u"/DEHORS.DBF"));
  EXPECT_FALSE(FileExists(Dossier() + u"DEHORS.DBF"));
}

TEST(DBase, StoringAFlowInAMissingFolderFails) {
  const String dossier = Dossier() + u"absent/sous";
  const IPtr<IFluxImportExport> flux = DBase::CreerExportDBase(u"A.DBF")->Terminer();
  try {
    DBase::EnregistrerFluxDansRepertoire(flux.get(), dossier);
    ADD_FAILURE();
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message(), u"Impossible de créer le fichier " + dossier + u"/A.DBF.");
  }
}

// A write, flush or rename that fails leaves the file and its backup as they were, and nothing
// beside them.
TEST(DBase, StoringAFlowThatFailsLeavesTheFilesAsTheyWere) {
  const String dossier = Dossier() + u"pannes";
  ForceDirectories(dossier);
  const String cible = dossier + u"/ELEVES.DBF";
  for (TypeOperationFichier panne : {TypeOperationFichier::ofCreation, TypeOperationFichier::ofEcriture,
                                     TypeOperationFichier::ofVidage, TypeOperationFichier::ofRenommage}) {
    SCOPED_TRACE(static_cast<int>(panne));
    EcrireFichier(cible, {1, 2, 3});
    DeleteFile(dossier + u"/ELEVES.BAK");
    const IPtr<IFluxImportExport> flux = ExporterEleves();
    PannesFichiers::Armer(panne, 1);
    EXPECT_THROW(DBase::EnregistrerFluxDansRepertoire(flux.get(), dossier), EDBError);
    EXPECT_TRUE(PannesFichiers::Declenchee());
    PannesFichiers::Desarmer();
    EXPECT_EQ(LireFichier(cible), (Octets{1, 2, 3}));
    std::vector<TEntreeDossier> entrees;
    Systeme::ListerDossier(dossier, entrees);
    EXPECT_EQ(entrees.size(), 1u);
  }
}

TEST(DBase, FieldInterfacesMayOutliveTheirFile) {
  IPtr<IChampExportChaine> champ;
  IPtr<IChampExportNum> nombre;
  {
    const IPtr<IExportTable> table = DBase::CreerExportDBase(u"A.DBF");
    champ = table->AjouterChampChaine(u"A", 3, u"");
    nombre = table->AjouterChampNumerique(u"N", 3, 0, u"");
    table->NouvelEnregistrement();
    champ->SetValeur(u"abc", true);
    table->EcrireEnregistrement();
    // The flow, and with it the file, goes at the end of this statement.
    EXPECT_EQ(Contenu(*table->Terminer()->GetFlux()).size(), 32u + 64u + 2u + 7u + 1u);
  }
  EXPECT_THROW(champ->SetValeur(u"x", true), EDBError);
  EXPECT_THROW(nombre->SetValeur(1), EDBError);
  champ = nullptr;
  nombre = nullptr;
}

}  // namespace DBaseTests
