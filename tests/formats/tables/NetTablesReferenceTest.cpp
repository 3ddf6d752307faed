// The plain reference tables' layouts (calendars, insurance companies, general coefficients,
// authentication, import reports, previous years, establishment codes, forecast alignments, rooms,
// countries, professions, schools of origin, exit regimes): bytes written out by hand from the
// layout tables, read into the memory tables (with the exact reference errors), and for the
// current layouts written back to the same bytes (identifiers and the header's counter kept).
#include <gtest/gtest.h>

#include <functional>

#include "foundation/serialization/AttributsRTTI.h"
#include "tables/tables/TableCP_RapportDImport.h"
#include "tables/tables/TableKel_AHE.h"
#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_AlignementPrevisionnel.h"
#include "tables/tables/TableKel_AnneePrecedente.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_CoefficientGeneral.h"
#include "tables/tables/TableKel_CompagnieAssurance.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_PoleDisciplinaire.h"
#include "tables/tables/TableKel_Profession.h"
#include "tables/tables/TableKel_Provenance.h"
#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_RelationSalles.h"
#include "tables/tables/TableKel_Salle.h"
#include "tables/tables/TableKel_SalleGEP.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTablesReferenceTest {
using namespace ql;
using namespace ql::essai_formats;

// A record's fields as text (the memory table's own description).
template <typename T>
String Texte(TXiClientServeur_* table, const T& r) {
  String texte;
  for (const String& c : table->GetInfosChamps()->StrContenu(&r, true)) texte += c + u"; ";
  return texte;
}
std::vector<String> Lus(TXiClientServeur_* table) {
  std::vector<String> r;
  for (Cardinal n : table->ListeNumerosArticles()) {
    String texte;
    for (const String& c : table->GetInfosChamps()->StrContenu(table->ContenuDe(n), true)) texte += c + u"; ";
    r.push_back(texte);
  }
  return r;
}

struct Cas {
  const char* Nom;
  Integer Genre;
  std::vector<Byte> Version;
  const char16_t* Tag;
  const char16_t* Classe;
  Octets Octets_;
  // The records expected, as their texts (built from records of the memory type).
  std::function<std::vector<String>(TXiClientServeur_*)> Attendus;
  std::vector<String> Erreurs;  // messages the read must report
  bool Reecrire;                // written back to the same bytes
};

template <typename T>
std::function<std::vector<String>(TXiClientServeur_*)> Attendre(std::function<std::vector<T>()> f) {
  return [f](TXiClientServeur_* t) {
    std::vector<String> r;
    for (const T& x : f()) r.push_back(Texte(t, x));
    return r;
  };
}

Octets Court(Word longueur, const char* hexUtf16, std::size_t capacite) {
  return Mot16(longueur) + Hex(hexUtf16) + Zeros(2 * (capacite - longueur));
}
Octets Ansi(const char* hex, std::size_t longueur, std::size_t capacite) {
  return Octets{Byte(longueur)} + Hex(hex) + Zeros(capacite - longueur);
}
const Octets Un = Hex("00 00 00 00 00 00 F0 3F");       // 1.0
const Octets DeuxEtDemi = Hex("00 00 00 00 00 00 04 40");  // 2.5
String Inexistant(const char* table, Cardinal ident) {
  return Format(u"Article inexistant %s - IDENT = %d", {Utf8ToString(table), Integer(ident)});
}

std::vector<Cas> TousLesCas() {
  std::vector<Cas> cas;
  cas.push_back({"calendar, current", 3, {21, 0, 0, 13}, u"CALENDRIER", u"TNetCalendrier",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02 00 00 00 54 31  02  03 00 00 00"),
                 Attendre<TypeCalendrier>([] { return std::vector<TypeCalendrier>{{1, u"T1", TypeModeleCalendrier::Hebdomadaire, 3}}; }),
                 {}, true});
  cas.push_back({"calendar, short string before 20", 3, {15, 0, 0, 0}, u"CALENDRIER", u"TNetCalendrierKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(4, "53 00 65 00 6D 00 2E 00", 25) +
                     Hex("01  05 00 00 00"),
                 Attendre<TypeCalendrier>([] { return std::vector<TypeCalendrier>{{2, u"Sem.", TypeModeleCalendrier::Semestriel, 5}}; }),
                 {}, false});
  cas.push_back({"insurance company", 3, {21, 0, 0, 13}, u"COMPAGNIEASSURANCE", u"TNetCompagnieAssurance",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  03 00 00 00 41 78 61"),
                 Attendre<TypeCompagnieAssurance>([] { return std::vector<TypeCompagnieAssurance>{{1, u"Axa"}}; }), {}, true});
  cas.push_back({"previous year", 3, {21, 0, 0, 13}, u"ANNEEPRECEDENTE", u"TNetAnneePrecedente",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02 00 00 00 32 34") + Un + DeuxEtDemi,
                 Attendre<TypeAnneePrecedente>([] { return std::vector<TypeAnneePrecedente>{{1, u"24", TDateTime(1.0), TDateTime(2.5)}}; }),
                 {}, true});
  cas.push_back({"establishment code, current", 3, {21, 0, 0, 13}, u"AHE", u"TNetAHE",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  01 00 00 00 43  01 00 00 00 4C  00 00 00 00  01  01"),
                 Attendre<TypeAHE>([] {
                   TypeAHE a;
                   a.Ident = 1;
                   a.Code = u"C";
                   a.Libelle = u"L";
                   a.Genre = TypeGenreAHE::Academie;
                   a.DepuisGEP = true;
                   return std::vector<TypeAHE>{a};
                 }),
                 {}, true});
  cas.push_back({"establishment code, raw timetabling image", 2, {14, 0, 0, 0}, u"AHE", u"TNetAHEKELAvant20_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Court(2, "30 00 36 00", 4) + Court(1, "58 00", 10) +
                     Court(0, "", 40) + Hex("00 00"),
                 Attendre<TypeAHE>([] {
                   TypeAHE a;
                   a.Ident = 3;
                   a.Code = u"06";
                   a.Libelle = u"X";
                   return std::vector<TypeAHE>{a};
                 }),
                 {}, false});
  cas.push_back({"authentication", 3, {21, 0, 0, 13}, u"AUTHENTIFIANT", u"TNetAuthentifiant",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  03  02") + Octets(68, 0xA5) + Octets(28, 0x5A) +
                     Hex("01  02") + Un,
                 Attendre<TypeAuthentifiant>([] {
                   TypeAuthentifiant a;
                   a.Ident = 1;
                   a.GenreAuthentifiant = TypeGenreAuthentifiant(3);
                   a.GenreConnexion = TypeGenreConnexion(2);
                   a.Login.FValeurCryptee.fill(0xA5);
                   a.MotDePasse.FValeurCryptee.fill(0x5A);
                   a.MasquerMDP = true;
                   a.GenreModifMDP = TypeModificationMotDePasse(2);
                   a.DateModifMDP = TDateTime(1.0);
                   return std::vector<TypeAuthentifiant>{a};
                 }),
                 {}, true});
  cas.push_back({"forecast alignment, unknown subject", 3, {21, 0, 0, 13}, u"ALIGNEMENTPREVISIONNEL", u"TNetAlignementPrevisionnel",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  2A 00 00 00  99 66 33 00"),
                 Attendre<TypeAlignementPrevisionnel>([] { return std::vector<TypeAlignementPrevisionnel>{{1, 0, 0x00336699}}; }),
                 {u"Erreur conversion déserialisation TXiAlignementPrevisionnel", Inexistant("TXiMatiere", 42)}, false});
  cas.push_back({"forecast subject alignment, mandatory 0", 3, {21, 0, 0, 13}, u"ALIGNEMENTMATIEREPREVISIONNEL",
                 u"TNetAlignementMatierePrevisionnel", Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  00 00 00 00  00 00 00 00"),
                 Attendre<TypeAlignementMatierePrevisionnel>([] { return std::vector<TypeAlignementMatierePrevisionnel>{{1, 0, 0}}; }),
                 {Inexistant("TXiMatiere", 0), Inexistant("TXiAlignementPrevisionnel", 0)}, false});
  cas.push_back({"general coefficient, current", 3, {21, 0, 0, 13}, u"COEFFICIENTGENERAL", u"TNetCoefficientGeneral",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00") + Zeros(20) + Hex("00 01"),
                 Attendre<TypeCoefficientGeneral>([] { return std::vector<TypeCoefficientGeneral>{{1, 0, 0, 0, 0, 0, 256}}; }),
                 {Inexistant("TXiMatiere", 0), Inexistant("TXiClasse", 0), Inexistant("TXiPeriodeNotation", 0)}, false});
  cas.push_back({"general coefficient, raw aligned image, blank image skipped", 3, {10, 0, 0, 0}, u"COEFFICIENTGENERAL",
                 u"TNetCoefficientGeneralVERAvant11_0_0",
                 // A blank (all 0xFF) image skipped, then one whose gap holds anything.
                 Hex("06 00 00 00 02 00 00 00") + Octets(28, 0xFF) + Hex("06 00 00 00") + Zeros(20) + Hex("00 02 CC DD"),
                 Attendre<TypeCoefficientGeneral>([] { return std::vector<TypeCoefficientGeneral>{{6, 0, 0, 0, 0, 0, 512}}; }),
                 {Inexistant("TXiMatiere", 0)}, false});
  cas.push_back({"import report", 3, {21, 0, 0, 13}, u"RAPPORTDIMPORT", u"TNetRapportDImport",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  01 00 00 00 52") + Un + Hex("07 00 00 00  00 00 00 00  0C"),
                 Attendre<TypeRapportDImport>([] {
                   TypeRapportDImport r;
                   r.Ident = 1;
                   r.Libelle = u"R";
                   r.Date = TDateTime(1.0);
                   r.Createur = 7;
                   r.ProduitsUtilisateurs.Include(TypeProduitOrvalis::PO_TYM).Include(TypeProduitOrvalis::PO_VERDANE);
                   return std::vector<TypeRapportDImport>{r};
                 }),
                 {Inexistant("TXiFichierExterne", 0)}, false});
  cas.push_back({"room, current", 3, {21, 0, 0, 13}, u"SALLE", u"TNetSalle",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  02 00 00 00 42 31  02 00 00 00  1E 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00 "
                         " 03 00 00 00 61 40 62"),
                 Attendre<TypeSalle>([] {
                   TypeSalle s;
                   s.Ident = 1;
                   s.Nom = u"B1";
                   s.NombreDOccurences = 2;
                   s.Capacite = 30;
                   s.EmailResponsable = u"a@b";
                   return std::vector<TypeSalle>{s};
                 }),
                 {Inexistant("TXiSite", 0)}, false});
  cas.push_back({"room, timetabling base of 15 (no e-mail read)", 2, {15, 0, 0, 0}, u"SALLE", u"TNetSalleTYMAvant1600",
                 Hex("04 00 00 00 01 00 00 00") + Hex("04 00 00 00") + Court(2, "42 00 32 00", 15) +
                     Hex("01 00 00 00  14 00 00 00  00 00 00 00  00 00 00 00") + Court(1, "78 00", 40) +
                     Court(3, "65 00 40 00 66 00", 60),
                 Attendre<TypeSalle>([] {
                   TypeSalle s;
                   s.Ident = 4;
                   s.Nom = u"B2";
                   s.NombreDOccurences = 1;
                   s.Capacite = 20;
                   s.Infos = u"x";
                   return std::vector<TypeSalle>{s};
                 }),
                 {Inexistant("TXiSite", 0)}, false});
  cas.push_back({"GEP room before 20", 3, {19, 0, 0, 0}, u"SALLEGEP", u"TNetSalleGEPKelAvant20_0_0",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(1, "47 00", 15) + Hex("01"),
                 Attendre<TypeSalleGEP>([] {
                   TypeSalleGEP s;
                   s.Ident = 2;
                   s.Nom = u"G";
                   s.Traite = true;
                   return std::vector<TypeSalleGEP>{s};
                 }),
                 {}, false});
  cas.push_back({"room group", 3, {21, 0, 0, 13}, u"RELATIONSALLES", u"TNetRelationSalles",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  00 00 00 00  00 00 00 00  03 00 00 00"),
                 Attendre<TypeRelationSalles>([] { return std::vector<TypeRelationSalles>{{1, 0, 0, 3}}; }),
                 {Inexistant("TXiSalle", 0)}, false});
  cas.push_back({"country, current", 3, {21, 0, 0, 13}, u"PAYS", u"TNetPays",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  03 00 00 00 31 30 30  02 00 00 00 46 52  00 00 00 00"),
                 Attendre<TypePays>([] { return std::vector<TypePays>{{1, u"100", u"FR", u""}}; }), {}, true});
  cas.push_back({"country, raw windows-1252 image before 11", 3, {10, 0, 0, 0}, u"PAYS", u"TNetPaysVERAvant11_0_0",
                 Hex("08 00 00 00 01 00 00 00") + Hex("08 00 00 00") + Ansi("31 30 30", 3, 3) + Ansi("43 F4 74 65", 4, 30) +
                     Ansi("49", 1, 32),
                 Attendre<TypePays>([] { return std::vector<TypePays>{{8, u"100", u"Côte", u"I"}}; }), {}, false});
  cas.push_back({"country, short strings before 20", 3, {15, 0, 0, 0}, u"PAYS", u"TNetPaysKelAvant2000",
                 Hex("09 00 00 00 01 00 00 00") + ArTi + Hex("09 00 00 00") + Court(1, "39 00", 3) + Court(1, "4E 00", 30) +
                     Court(0, "", 30),
                 Attendre<TypePays>([] { return std::vector<TypePays>{{9, u"9", u"N", u""}}; }), {}, false});
  cas.push_back({"profession, timetabling raw image (code from the GEP code)", 2, {14, 0, 0, 0}, u"PROFESSION",
                 u"TNetProfessionTYMAvant1600",
                 Hex("05 00 00 00 01 00 00 00") + Hex("05 00 00 00") + Court(3, "50 00 72 00 6F 00", 40) + Court(1, "50 00", 10) +
                     Court(1, "37 00", 2),
                 Attendre<TypeProfession>([] { return std::vector<TypeProfession>{{5, u"Pro", u"P", u"7"}}; }), {}, false});
  cas.push_back({"school of origin, raw image before 11", 3, {10, 0, 0, 0}, u"PROVENANCE", u"TNetProvenanceAvantKelvra",
                 Hex("06 00 00 00 01 00 00 00") + Hex("06 00 00 00") + Ansi("43 4F 4C", 3, 40) + Ansi("43", 1, 10) +
                     Ansi("31 32", 2, 3),
                 Attendre<TypeProvenance>([] { return std::vector<TypeProvenance>{{6, u"COL", u"C", u"12"}}; }), {}, false});
  cas.push_back({"exit regime, short strings before 20", 3, {15, 0, 0, 0}, u"REGIMESORTIE", u"TNetRegimeSortieKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(3, "45 00 58 00 54 00", 3) +
                     Court(3, "45 00 78 00 74 00", 255),
                 Attendre<TypeRegimeSortie>([] { return std::vector<TypeRegimeSortie>{{2, u"EXT", u"Ext"}}; }), {}, false});
  cas.push_back({"boarding regime, timetabling raw image named as boarders", 2, {14, 0, 0, 0}, u"REGIMEELEVE",
                 u"TNetRegimeTYMAvant1600",
                 Hex("07 00 00 00 01 00 00 00") + Hex("07 00 00 00") + Court(7, "69 00 6E 00 74 00 65 00 72 00 6E 00 65 00", 40) +
                     Court(1, "49 00", 10) + Court(1, "32 00", 2),
                 Attendre<TypeRegimeEleve>([] {
                   TypeRegimeEleve r;
                   r.Ident = 7;
                   r.LibelleCourt = u"I";
                   r.LibelleLong = u"interne";
                   r.GenreRegime = TypeRepasEleve{TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
                   r.Internat = true;
                   r.CodeSconet = u"2";
                   return std::vector<TypeRegimeEleve>{r};
                 }),
                 {}, false});
  cas.push_back({"boarding regime, raw image before 11", 3, {10, 0, 0, 0}, u"REGIMEELEVE", u"TNetRegimeEleveVERAvant11_0_0",
                 Hex("08 00 00 00 01 00 00 00") + Hex("08 00 00 00") + Ansi("44 50", 2, 50) + Hex("01 00") + Ansi("33", 1, 2),
                 Attendre<TypeRegimeEleve>([] {
                   TypeRegimeEleve r;
                   r.Ident = 8;
                   r.LibelleLong = u"DP";
                   r.GenreRegime = TypeRepasEleve{TypeGenreRepasEleve::RepasMidi};
                   r.CodeSconet = u"3";
                   return std::vector<TypeRegimeEleve>{r};
                 }),
                 {}, false});
  cas.push_back({"subject department, current", 3, {21, 0, 0, 13}, u"POLEDISCIPLINAIRE", u"TNetPoleDisciplinaire",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02  01 00 00 00 41  00 00 00 00"),
                 Attendre<TypePoleDisciplinaire>([] {
                   return std::vector<TypePoleDisciplinaire>{{1, TypeOrigineCreationPoleDisciplinaire::OCPD_Expl_Artistique, u"A", 0}};
                 }),
                 {}, true});
  cas.push_back({"subject department of a timetabling base, origin from its label", 2, {19, 0, 0, 0}, u"POLEDISCIPLINAIRE",
                 u"TNetPoleDisciplinaireTYMAvantKelvra",
                 Hex("03 00 00 00 01 00 00 00") + ArTi + Hex("03 00 00 00") +
                     Court(15, "50 00 F4 00 6C 00 65 00 20 00 6C 00 69 00 74 00 74 00 E9 00 72 00 61 00 69 00 72 00 65 00", 30) +
                     Hex("00 00 00 00"),
                 Attendre<TypePoleDisciplinaire>([] {
                   return std::vector<TypePoleDisciplinaire>{{3, TypeOrigineCreationPoleDisciplinaire::OCPD_Expl_Litteraire, u"Pôle littéraire", 0}};
                 }),
                 {}, false});
  return cas;
}

TEST(NetTablesReference, EveryLayoutReadsTheBytesOfItsLayoutTable) {
  for (const Cas& c : TousLesCas()) {
    SCOPED_TRACE(c.Nom);
    BaseFormats b(c.Genre, c.Version);
    ASSERT_EQ(b.Classe(c.Tag), String(c.Classe));
    const auto messages = Messages(b.Lire(c.Tag, c.Octets_).get());
    for (const String& e : c.Erreurs) {
      EXPECT_TRUE(Contient(messages, e)) << StringToUtf8(e);
    }
    if (c.Erreurs.empty()) {
      for (const String& m : messages) {
        ADD_FAILURE() << StringToUtf8(m);
      }
    }
    TXiClientServeur_* table = b.Fichier(c.Tag)->GetTable();
    EXPECT_EQ(Lus(table), c.Attendus(table));
    if (c.Reecrire) {
      EXPECT_EQ(b.Ecrire(c.Tag), c.Octets_);
    }
  }
}

}  // namespace NetTablesReferenceTest
