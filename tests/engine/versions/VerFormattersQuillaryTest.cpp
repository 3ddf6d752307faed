#include <gtest/gtest.h>

#include <map>

#include "engine/journal/FichierReseau.h"
#include "engine/tables/CustomNetDonnee.h"
#include "engine/versions/NetFichierParametresVER.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerOldFichier.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/MessageBox.h"
#include "tests/engine/versions/NetFichierParametresKelvraEssai.h"
#include "tests/engine/versions/VerOldFichierEssai.h"

using namespace ql;
using essai_parametres::TBaseEssai;

namespace VerFormattersQuillaryTests {
using namespace ql::essai_ancien;
// Another test file of the same unity batch has its own byte strings.
using ql::essai_ancien::Octets;
namespace {

// A table of the old file: as many 32-bit records as the formatter counts for its name.
class TTableAncienneEssai : public TCustomNetDonnee {
  QL_OBJET_SERIALISABLE(TTableAncienneEssai, TCustomNetDonnee)

 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  std::vector<Cardinal> Valeurs;

 protected:
  void LireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void LireContenu(IFormatter* f, IPtr<IErreur>& e) override {
    e = nullptr;
    const IPtr<IFormatterQuillaryAncien> ancien = QueryAs<IFormatterQuillaryAncien>(f);
    const Cardinal nombre = ancien ? ancien->GetNombre(GetNom()) : 0;
    for (Cardinal i = 0; i < nombre; ++i) {
      Cardinal v = 0;
      f->LireCardinal(v);
      Valeurs.push_back(v);
    }
  }
  void EcrireEntete(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
  void EcrireContenu(IFormatter*, IPtr<IErreur>& e) override { e = nullptr; }
};

// The base's parameter file, over an open file in memory.
class TFichierNotesEssai : public TNetFichierParametresVER {
  QL_CLASS(TFichierNotesEssai, TNetFichierParametresVER)

 public:
  TFichierNotesEssai(TNetBase* base, const Octets& octets)
      : TNetFichierParametresVER(base, u".vqx", ClasseFormatter<TBinaryFormatter>()) {
    SetFichierReseau(CreerPossede<TFichierReseau>(nullptr, ClasseFormatter<TBinaryFormatter>(), true));
    TStream* flux = GetFichierReseau()->GetFlux();
    flux->Write(octets.data(), static_cast<Int64>(octets.size()));
    flux->SetPosition(0);
  }
};

class VerFormattersQuillaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FPrecedente = MessageBox::DefinirProcedure([this](const TMessageBoxDemande& demande) {
      Messages.push_back(demande.Texte);
      return IDOK;
    });
    FBase = CreerPossede<TBaseEssai>();
    FBase->SetVersions({10, 2, 0, 0}, {21, 0, 5, 0});
    FBase->AjouterBloc(u"LIBL");
    for (const char16_t* nom : {u"CIVILITE", u"NIVEAU", u"ELEVE", u"EVENEMENT"}) {
      auto* table = Construire<TTableAncienneEssai>(static_cast<TObject*>(FBase.get()), String(nom));
      FBase->EnregistrerDonnee(table);
      Tables[nom] = table;
    }
  }
  void TearDown() override { MessageBox::DefinirProcedure(FPrecedente); }

  // A formatter serving the base's parameter file over these bytes.
  // The files outlive the formatters of the test.
  IPtr<INetFormatter> Formatter(const Octets& octets) {
    FFichiers.push_back(CreerPossede<TFichierNotesEssai>(FBase.get(), octets));
    return IPtr<INetFormatter>(
        TVerFormatterQuillaryAncien::ClasseNetFormatter()->CreerSurFichier(FFichiers.back().get()));
  }
  // The stream of the last file.
  TStream* Flux() { return FFichiers.back()->GetFichierReseau()->GetFlux(); }
  static TVerFormatterQuillaryAncien* Ancien(const IPtr<INetFormatter>& f) {
    return dynamic_cast<TVerFormatterQuillaryAncien*>(f.get());
  }

  Possede<TBaseEssai> FBase;  // outlives its files
  std::map<std::u16string, TTableAncienneEssai*> Tables;  // owned by the base
  std::vector<String> Messages;

 private:
  std::vector<Possede<TFichierNotesEssai>> FFichiers;
  TProcedureMessageBox FPrecedente;
};

std::vector<std::pair<std::string, Cardinal>> Paires(const TAssociationNomDonneeQuantiteDonnees& a) {
  std::vector<std::pair<std::string, Cardinal>> r;
  for (Integer i = 0; i < a.GetNombre(); ++i) r.emplace_back(StringToUtf8(a.GetNom(i)), a.GetQuantiteA(i));
  return r;
}

}  // namespace

TEST_F(VerFormattersQuillaryTest, CountHeaderGivesTheBlocksOfTheBaseInFileOrder) {
  const IPtr<INetFormatter> f = Formatter(Octets());
  TypeEnteteNombres nombres{};
  for (std::size_t i = 0; i < nombres.size(); ++i) nombres[i] = static_cast<Cardinal>(i + 1);
  Ancien(f)->SetEnteteNombres(nombres);
  // ELEVE (place 35) comes after NIVEAU (1); the removed tables are kept whatever the base has;
  // DUREESANCTION has no place.
  const std::vector<std::pair<std::string, Cardinal>> attendu{
      {"CIVILITE", 1},  {"NIVEAU", 2},  {"ELEVE", 36},
      {"CATEGORIESUIVI", 101}, {"EVENEMENT", 102},
      {"INTERNETRELATIONCLASSEINFOSDIVERSES", 116}, {"INTERNETRELATIONGROUPEINFOSDIVERSES", 117},
      {"DUREESANCTION", 0}};
  EXPECT_EQ(Paires(Ancien(f)->GetAssociations()), attendu);
  EXPECT_EQ(Ancien(f)->GetNombre(u"eleve"), 36u);
  EXPECT_EQ(Ancien(f)->GetNombre(u"PROFESSEUR"), 0u);

  // The list is built once; the header itself is replaced.
  TypeEnteteNombres autres{};
  Ancien(f)->SetEnteteNombres(autres);
  EXPECT_EQ(Paires(Ancien(f)->GetAssociations()), attendu);
  TypeEnteteNombres copie{};
  copie[0] = 9;
  Ancien(f)->GetEnteteNombres(copie);
  EXPECT_EQ(copie, autres);
}

TEST_F(VerFormattersQuillaryTest, RemovedTablesAreSkippedByCountAndSizeAndReported) {
  TypeEnteteNombres nombres{};
  nombres[0] = 2;    // CIVILITE
  nombres[1] = 1;    // NIVEAU
  nombres[35] = 1;   // ELEVE
  nombres[100] = 2;  // CATEGORIESUIVI, 52 bytes a record
  // In list order: CIVILITE, NIVEAU, ELEVE, CATEGORIESUIVI, EVENEMENT, the two removed
  // relations, DUREESANCTION.
  const IPtr<INetFormatter> g = Formatter(Entier(11) + Entier(12) + Entier(21) + Entier(31) +
                                          Repete(2 * 52, 'c') + "fin");
  Ancien(g)->SetEnteteNombres(nombres);
  std::vector<std::string> avertissements;
  Integer blocs = 0;
  while (g->EstNetDonneeSuivante()) {
    TCustomNetDonnee* donnee = nullptr;
    IPtr<IErreur> erreur;
    g->LireNetDonnee(donnee, erreur);
    ++blocs;
    if (erreur) avertissements.push_back(StringToUtf8(erreur->GetMessage()));
  }
  EXPECT_EQ(blocs, 8);
  EXPECT_EQ(Tables[u"CIVILITE"]->Valeurs, (std::vector<Cardinal>{11, 12}));
  EXPECT_EQ(Tables[u"NIVEAU"]->Valeurs, (std::vector<Cardinal>{21}));
  EXPECT_EQ(Tables[u"ELEVE"]->Valeurs, (std::vector<Cardinal>{31}));
  // EVENEMENT is still a unit of this base: it reads its 0 records itself.
  EXPECT_TRUE(Tables[u"EVENEMENT"]->Valeurs.empty());
  const std::string fin = " est écrite dans le fichier mais n'est plus connue (peut-être normal)";
  EXPECT_EQ(avertissements,
            (std::vector<std::string>{"La netdonnee CATEGORIESUIVI" + fin,
                                      "La netdonnee INTERNETRELATIONCLASSEINFOSDIVERSES" + fin,
                                      "La netdonnee INTERNETRELATIONGROUPEINFOSDIVERSES" + fin,
                                      "La netdonnee DUREESANCTION" + fin}));
  EXPECT_EQ(Flux()->GetSize() - Flux()->GetPosition(), 3);  // "fin" is left
}

TEST_F(VerFormattersQuillaryTest, ACountBeyondTheFileIsTheReadError) {
  for (Cardinal nombre : {3u, 0xFFFFFFFFu}) {
    const IPtr<INetFormatter> f = Formatter(Repete(2 * 52, 'c'));
    TypeEnteteNombres nombres{};
    nombres[100] = nombre;
    Ancien(f)->SetEnteteNombres(nombres);
    Integer lus = 0;
    bool erreurLecture = false;
    while (f->EstNetDonneeSuivante() && !erreurLecture) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IErreur> erreur;
      try {
        f->LireNetDonnee(donnee, erreur);
      } catch (EReadError&) {
        erreurLecture = true;
      }
      ++lus;
    }
    EXPECT_TRUE(erreurLecture) << nombre;
    EXPECT_EQ(lus, 4) << nombre;  // CIVILITE, NIVEAU, ELEVE, then CATEGORIESUIVI
    EXPECT_EQ(Ancien(f)->GetNombreDonneesLues(), 4) << nombre;
    EXPECT_EQ(Flux()->GetPosition(), 0) << nombre;
  }
}

TEST_F(VerFormattersQuillaryTest, AnOldTeacherFileOpensThroughTheParameterFile) {
  TypeEnteteNombres nombres{};
  nombres[0] = 2;
  nombres[100] = 1;
  const Octets fichier = Mot(0xFFFF) + ZoneAncienne({10, 2, 0, 0}, nombres).Octets_ +
                         Entier(7) + Entier(8) + Repete(52, 'c');
  const IPtr<INetFormatter> f = Formatter(fichier);
  IPtr<IErreur> erreur;
  f->LireEnteteFichier(erreur);
  EXPECT_FALSE(erreur);
  Integer blocs = 0;
  while (f->EstNetDonneeSuivante()) {
    TCustomNetDonnee* donnee = nullptr;
    f->LireNetDonnee(donnee, erreur);
    ++blocs;
  }
  EXPECT_EQ(blocs, 8);
  EXPECT_EQ(Tables[u"CIVILITE"]->Valeurs, (std::vector<Cardinal>{7, 8}));
  EXPECT_EQ(Flux()->GetPosition(), Flux()->GetSize());
  EXPECT_TRUE(Messages.empty());

  // Its first word only: the header read fails.
  const IPtr<INetFormatter> court = Formatter(Octets(1, '\xFF'));
  EXPECT_THROW(court->LireEnteteFichier(erreur), EExceptionLectureStream);
  // A damaged parameter area stops the opening.
  const IPtr<INetFormatter> altere = Formatter(fichier.substr(0, 500));
  EXPECT_THROW(altere->LireEnteteFichier(erreur), EExceptionAbandonLecture);
  EXPECT_EQ(Messages, std::vector<String>{String(VerOldFichier::RS_FichierAltere)});
  EXPECT_FALSE(altere->EstNetDonneeSuivante());
}

}  // namespace VerFormattersQuillaryTests
