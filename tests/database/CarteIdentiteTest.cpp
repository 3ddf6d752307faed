// The identity card of a school base, computed at each write of the base's file into "PROP".
#include <gtest/gtest.h>

#include <string>

#include "database/base/BaseXiVer.h"
#include "database/blocks/NetParametresKel_Propriete.h"
#include "database/parameters/CarteIdentiteKel.h"
#include "database/parameters/ParametresKel_Propriete.h"
#include "platform/rtl/BoucleEvenements.h"
#include "tables/tables/TableKel_EleveHistorique.h"
#include "tables/tables/TableKel_InformationBase.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_Site.h"
#include "tests/database/BaseVersionEssai.h"
#include "tests/database/JeuParametresEssai.h"

using namespace ql;

namespace CarteIdentiteTests {
using namespace ql::essai_jeux;

// Sites, former pupils and the base log: tables that need no other table.
class TTablesCarteEssai : public TBaseXi {
  QL_CLASS(TTablesCarteEssai, TBaseXi)

 public:
  TTablesCarteEssai() : TBaseXi(0) {}
  void CreerParametres() override {}
  void CreerTables() override {
    Sites = Construire<TXiSite>();
    AjouterTable(Sites);
    Historiques = Construire<TXiEleveHistorique>();
    AjouterTable(Historiques);
    Journal = Construire<TXiInformationBase>();
    AjouterTable(Journal);
  }
  TXiSite* Sites = nullptr;
  TXiEleveHistorique* Historiques = nullptr;
  TXiInformationBase* Journal = nullptr;
};

// The card's text for these counts (sites, former pupils; every other 0), dates and name.
std::string CarteAttendue(int sites, int anciens, const char* construction, const char* ecriture, const char* nom) {
  std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CARTEIDENTITE><VERSION>KELVRA20</VERSION>";
  const char* noms[] = {"NBMATIERES", "NBPROFS", "NBCLASSES", "NBPARTIES", "NBGROUPES", "NBSALLES", "NBSITES",
                        "NBELEVES", "NBRESPONSABLES", "NBPERSONNELS", "NBCOURS", "NBCONSEILS", "NBRENCONTRES",
                        "NBABSENCESRESSOURCES", "NBMEFS", "NBSERVICEPREVISIONNELS", "NBDEVOIRS", "NBABSENCESELEVES",
                        "NBNOTES", "NBAPPREC", "NBDOCJOINT", "NBANCIENELEVE", "NBSANCTION", "NBRETARD", "NBSUIVI",
                        "NBPUNITION", "NBCAHIERTEXTE"};
  for (const char* n : noms) {
    const std::string balise(n);
    const int v = balise == "NBSITES" ? sites : balise == "NBANCIENELEVE" ? anciens : 0;
    s += "<" + balise + ">" + std::to_string(v) + "</" + balise + ">";
  }
  s += std::string("<DATECONSTRUCTION>") + construction + "</DATECONSTRUCTION><DATEECRITURE>" + ecriture +
       "</DATEECRITURE><NOMBASEORIGINAL>" + nom + "</NOMBASEORIGINAL></CARTEIDENTITE>";
  return s;
}

TEST(CarteIdentite, CountsDatesAndNameAsXml) {
  Possede<TTablesCarteEssai> tables(Construire<TTablesCarteEssai>());
  for (const char16_t* nom : {u"Nord", u"Sud", u"Est"}) {
    TypeSite s;
    s.Nom = nom;
    tables->Sites->Creer(s);
  }
  TypeEleveHistorique e;
  e.Nom = u"Martin";
  tables->Historiques->Creer(e);
  e.Nom = u"Durand";
  tables->Historiques->Creer(e);
  TypeInformationBase i;
  i.Date = TDateTime(45100);
  tables->Journal->Creer(i);
  i.Date = TDateTime(45000.5);  // the oldest operation is the construction
  tables->Journal->Creer(i);

  Possede<TCarteIdentiteKel> carte(Construire<TCarteIdentiteKel>(false));
  carte->Remplir(tables.get(), TDateTime(46000.25), u"Lycée <Nord>");
  EXPECT_EQ(StringToUtf8(carte->EnTexte()),
            CarteAttendue(3, 2, "2023-03-15T12:00:00", "2025-12-09T06:00:00", "Lyc\xC3\xA9" "e &lt;Nord&gt;"));
  // Without tables every count is 0, the construction date too.
  EXPECT_EQ(StringToUtf8(CarteIdentiteKel::Calculer(nullptr, TDateTime(46000.25))),
            CarteAttendue(0, 0, "1899-12-30T00:00:00", "2025-12-09T06:00:00", ""));
}

TEST(CarteIdentite, TheNameIsTheFileWithoutFolderAndExtension) {
  Possede<TBaseVersionEssai> base(Construire<TBaseVersionEssai>(3, std::vector<Byte>{21, 0, 0, 0}));
  base->SetNomFichier(u"/bases/2026/Lycée Nord.ver");
  EXPECT_EQ(CarteIdentiteKel::NomBaseOriginal(base.get()), u"Lycée Nord");
  EXPECT_EQ(CarteIdentiteKel::NomBaseOriginal(nullptr), u"");
}

// Writing the base's file stores a new card in the set and writes it; any other writing (a
// rollback copy) writes the card as it stands.
TEST(CarteIdentite, EachWriteOfTheBaseFileComputesTheCard) {
  TBoucleEvenementsManuelle boucle;
  TBoucleEvenements* precedente = BoucleEvenements::Definir(&boucle);
  boucle.DefinirHeure(TDateTime(46000.25));
  Possede<TTablesCarteEssai> tables(Construire<TTablesCarteEssai>());
  TypeSite s;
  s.Nom = u"Nord";
  tables->Sites->Creer(s);
  {
    Possede<TParametresPropriete> jeu(Construire<TParametresPropriete>());
    jeu->InitialiserParDefaut();
    Possede<TBaseVersionEssai> base(
        Construire<TBaseVersionEssai>(3, std::vector<Byte>{21, 0, 0, 0}, tables.get()));
    base->SetNomFichier(u"/bases/ecole.ver");
    Possede<TNetParametresPropriete> net(Construire<TNetParametresPropriete>(base.get(), jeu.get()));
    jeu->SetCarteIdentite(u"<C/>");
    const auto carteEcrite = [&] {
      const Octets octets = BlocDe(*net);
      // Row 8 follows the name, the two dates, a canary, the record between its canaries (38
      // bytes), a canary, row 6 and a canary.
      const std::size_t position = Chaine("PROP").size() + 16 + 4 + 38 + 4 + 8 + 4;
      const std::uint32_t n = std::uint32_t(Byte(octets[position])) | std::uint32_t(Byte(octets[position + 1])) << 8;
      return octets.substr(position + 4, n);
    };
    EXPECT_EQ(carteEcrite(), "<C/>");
    EXPECT_EQ(jeu->GetCarteIdentite(), u"<C/>");
    base->AjouterEtat(14);  // the base writes its file
    const std::string attendue = CarteAttendue(1, 0, "1899-12-30T00:00:00", "2025-12-09T06:00:00", "ecole");
    EXPECT_EQ(carteEcrite(), attendue);
    EXPECT_EQ(StringToUtf8(jeu->GetCarteIdentite()), attendue);
    net.reset();
  }
  BoucleEvenements::Definir(precedente);
}

}  // namespace CarteIdentiteTests

namespace CarteIdentiteTests {

// Over the whole school base: subjects without their reserved first record, teachers without it
// nor the one not yet designated, sites all counted.
TEST(CarteIdentite, CountsOfTheSchoolBase) {
  Possede<TBaseXiVer> tables(Construire<TBaseXiVer>(0));
  for (const char16_t* code : {u"VIDE", u"MATH", u"FRAN"}) {
    TypeMatiere m;
    m.Code = code;
    m.Libelle = code;
    tables->XiMatiere->Creer(&m);
  }
  std::vector<Cardinal> professeurs;
  for (const char16_t* nom : {u"", u"Non désigné", u"Martin", u"Durand"}) {
    TypeProfesseur p;
    p.Nom = nom;
    p.Ident = Cardinal(professeurs.size() + 1);
    // The engine's own creation (identifier kept): the teachers' references are not the point.
    professeurs.push_back(static_cast<TXi*>(tables->XiProfesseur)->Creer(&p));
  }
  Possede<TCarteIdentiteKel> carte(Construire<TCarteIdentiteKel>(false));
  carte->Remplir(tables.get(), TDateTime(), u"ecole");
  EXPECT_EQ(carte->Comptes[0], 2u);  // NBMATIERES
  EXPECT_EQ(carte->Comptes[1], 3u);  // NBPROFS: the reserved first record left out
  tables->XiProfesseur->SetNumeroProfesseurNonDesigne(professeurs[1]);
  carte->Remplir(tables.get(), TDateTime(), u"ecole");
  EXPECT_EQ(carte->Comptes[1], 2u);  // and the one not yet designated
  EXPECT_EQ(carte->Comptes[6], 0u);  // NBSITES
}

}  // namespace CarteIdentiteTests
