// The layouts of the school-structure tables (levels, options, groups, report-card templates,
// appreciations, mentions, orientations, subject groupings, MEF): bytes written out by hand from
// the layout tables, read into the memory tables, and for the current layouts written back to the
// same bytes (identifiers and the header's counter kept).
#include <gtest/gtest.h>

#include <functional>

#include "tables/tables/TableKel_Appreciation.h"
#include "tables/tables/TableKel_AppreciationAnnuelle.h"
#include "tables/tables/TableKel_AppreciationGenerique.h"
#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_AvisOrientation.h"
#include "tables/tables/TableKel_Bulletin.h"
#include "tables/tables/TableKel_CommentaireOrientation.h"
#include "tables/tables/TableKel_MEF.h"
#include "tables/tables/TableKel_MEFGEP.h"
#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/tables/TableKel_Mention.h"
#include "tables/tables/TableKel_MetaMatiere.h"
#include "tables/tables/TableKel_ModeleOrientation.h"
#include "tables/tables/TableKel_Nature.h"
#include "tables/tables/TableKel_Groupe.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_Option.h"
#include "tests/formats/FormatsEssai.h"

namespace NetTablesScolariteTest {
using namespace ql;
using namespace ql::essai_formats;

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
    for (const T& x : f()) {
      String texte;
      for (const String& c : t->GetInfosChamps()->StrContenu(&x, true)) texte += c + u"; ";
      r.push_back(texte);
    }
    return r;
  };
}

// A TypeChaineCourteN: its length, its UTF-16 units, the unused ones 0.
Octets Court(Word longueur, const char* hexUtf16, std::size_t capacite) {
  return Mot16(longueur) + Hex(hexUtf16) + Zeros(2 * (capacite - longueur));
}
// A String[N] / TypeChaineCourteNAnsi: its length byte, its windows-1252 bytes, the unused ones 0.
Octets Ansi(const char* hex, std::size_t longueur, std::size_t capacite) {
  return Octets{Byte(longueur)} + Hex(hex) + Zeros(capacite - longueur);
}

TypeNiveau Niveau(Cardinal ident, TypeOrigineCreationNiveau origine, const char16_t* libelle,
                  const char16_t* texte = u"", bool publier = false) {
  TypeNiveau n;
  n.Ident = ident;
  n.OrigineCreation = origine;
  n.Libelle = libelle;
  n.TexteInformatif = texte;
  n.PublierTexteInformatif = publier;
  return n;
}

using ON = TypeOrigineCreationNiveau;

void CasNiveaux(std::vector<Cas>& cas) {
  cas.push_back({"level, current", 3, {21, 0, 0, 13}, u"NIVEAU", u"TNetNiveau",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  05  04 00 00 00 32 4E 44 45  03 00 00 00 4C 79 63  01  12  01  03 00 00 00"),
                 Attendre<TypeNiveau>([] {
                   TypeNiveau n = Niveau(1, ON::OCN_Pre_2ND, u"2NDE", u"Lyc", true);
                   n.OptionsDemandeFamille.Include(TypeOptionDemandeFamille::ODF_AvecOptions)
                       .Include(TypeOptionDemandeFamille::ODF_AvecAvisConseil);
                   n.OptionsDecisionOrientation.Include(TypeOptionDecisionOrientation::ODO_AvecSpecialite);
                   n.NombreMaxDemandeFamille = 3;
                   return std::vector<TypeNiveau>{n};
                 }),
                 {}, true});
  cas.push_back({"level, family base before 21 (origin in 4 bytes, low byte kept)", 1, {20, 0, 0, 0}, u"NIVEAU",
                 u"TNetNiveauKelvraAvant21_0_0",
                 Hex("07 00 00 00 01 00 00 00") + ArTi +
                     Hex("07 00 00 00  04 00 00 00 33 65 6D 65  04 01 00 00  06 00 00 00 42 72 65 76 65 74  01"),
                 Attendre<TypeNiveau>([] { return std::vector<TypeNiveau>{Niveau(7, ON::OCN_Pre_3EME, u"3eme", u"Brevet", true)}; }),
                 {}, false});
  cas.push_back({"level, product base of 11 (short strings, origin from the label)", 3, {11, 5, 0, 0}, u"NIVEAU",
                 u"TNetNiveauVERAvant12_0_0",
                 Hex("08 00 00 00 01 00 00 00") + ArTi + Hex("08 00 00 00") + Court(3, "32 00 6E 00 64 00", 10) + Hex("01") +
                     Court(2, "4C 00 79 00", 255) + Hex("00"),
                 Attendre<TypeNiveau>([] { return std::vector<TypeNiveau>{Niveau(8, ON::OCN_Pre_2ND, u"2nd", u"Ly")}; }),
                 {}, false});
  // "2NDE" is no older label: the read gives the user's origin, the manager then takes the level
  // over by its label.
  cas.push_back({"level, raw product image before 11", 3, {10, 5, 0, 0}, u"NIVEAU", u"TNetNiveauVERAvant11_0_0",
                 Hex("09 00 00 00 02 00 00 00") + Octets(276, 0xFF) + Hex("09 00 00 00") + Ansi("32 4E 44 45", 4, 10) +
                     Hex("00") + Ansi("43 6C E9", 3, 255) + Hex("01  AA BB CC"),
                 Attendre<TypeNiveau>([] { return std::vector<TypeNiveau>{Niveau(9, ON::OCN_Pre_2ND, u"2NDE", u"Clé", true)}; }),
                 {}, false});
  cas.push_back({"level, timetabling base of 15 (no informative text)", 2, {15, 2, 0, 0}, u"NIVEAU", u"TNetNiveauTYMAvant1600",
                 Hex("0A 00 00 00 01 00 00 00") + Hex("0A 00 00 00") +
                     Court(9, "54 00 65 00 72 00 6D 00 69 00 6E 00 61 00 6C 00 65 00", 10),
                 Attendre<TypeNiveau>([] { return std::vector<TypeNiveau>{Niveau(10, ON::OCN_Pre_TERMINALE, u"Terminale")}; }),
                 {}, false});
  cas.push_back({"option, current", 3, {21, 0, 0, 13}, u"OPTION", u"TNetOption",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  05 00 00 00 4C 41 54 49 4E  00 00 00 00  04 00 00 00 47 72 C3 A8"),
                 Attendre<TypeOption>([] { return std::vector<TypeOption>{{1, u"LATIN", u"", u"Grè"}}; }), {}, true});
  cas.push_back({"option, short strings before 20", 2, {19, 0, 0, 0}, u"OPTION", u"TNetOptionKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(3, "41 00 4C 00 4C 00", 12) +
                     Court(0, "", 12) + Court(1, "45 00", 12),
                 Attendre<TypeOption>([] { return std::vector<TypeOption>{{2, u"ALL", u"", u"E"}}; }), {}, false});
  cas.push_back({"option, raw product image before 11", 3, {10, 0, 0, 0}, u"OPTION", u"TNetOptionVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Ansi("47 52 45 43", 4, 12) + Ansi("", 0, 12) +
                     Ansi("C9 50 53", 3, 12) + Hex("77"),
                 Attendre<TypeOption>([] { return std::vector<TypeOption>{{3, u"GREC", u"", u"ÉPS"}}; }), {}, false});
}

String Inexistant(const char* table, Cardinal ident) {
  return Format(u"Article inexistant %s - IDENT = %d", {Utf8ToString(table), Integer(ident)});
}

using OG = TypeOrigineCreationGroupe;
using GN = TypeGenreNotation;
TypeGroupe Groupe(Cardinal ident, OG origine, const char16_t* nomTym, const char16_t* nomVerdane, GN genre) {
  TypeGroupe g;
  g.Ident = ident;
  g.OrigineCreation = origine;
  g.NomTym = nomTym;
  g.NomVERDANE = nomVerdane;
  g.GenreNotation = genre;
  g.Visible = true;
  return g;
}
// A TypeNetGroupe up to its GEP name: "6A1", "6A1 G", created in the timetabling product, 24
// pupils, semester grading.
const Octets GroupeFamille = Hex(
    "01 00 00 00  00  03 00 00 00 36 41 31  05 00 00 00 36 41 31 20 47  01  18 00 00 00  00  2A 00 00 00"
    "  00 00 00 00  02  00 00 00 00  02 00 00 00 47 31");

void CasGroupes(std::vector<Cas>& cas) {
  cas.push_back({"group, current", 3, {21, 0, 0, 13}, u"GROUPE", u"TNetGroupe",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex(
                     "01 00 00 00  00  03 00 00 00 36 41 31  05 00 00 00 36 41 31 20 47  01  18 00 00 00  00"
                     "  00 00 00 00  00 00 00 00  02  00 00 00 00  00 00 00 00  01"),
                 Attendre<TypeGroupe>([] {
                   TypeGroupe g = Groupe(1, OG::OCGr_Utilisateur, u"6A1", u"6A1 G", GN::Semestrielle);
                   g.CreeDansTym = true;
                   g.Effectif = 24;
                   g.MAJAutoDepuisTym = true;
                   g.Visible = false;  // not stored by the family layouts
                   return std::vector<TypeGroupe>{g};
                 }),
                 {}, true});
  cas.push_back({"group, family base of 20 (no automatic update), unknown level", 1, {20, 0, 0, 0}, u"GROUPE",
                 u"TNetGroupeAvant21", Hex("01 00 00 00 01 00 00 00") + ArTi + GroupeFamille,
                 Attendre<TypeGroupe>([] {
                   TypeGroupe g = Groupe(1, OG::OCGr_Utilisateur, u"6A1", u"6A1 G", GN::Semestrielle);
                   g.CreeDansTym = true;
                   g.Effectif = 24;
                   g.NomGroupeGEP = u"G1";
                   g.Visible = false;
                   return std::vector<TypeGroupe>{g};
                 }),
                 {u"Erreur conversion déserialisation TXiGroupe", Inexistant("TXiNiveau", 42)}, false});
  cas.push_back({"group, timetabling base (own name from the timetabling one; empty name reserved)", 2, {15, 2, 0, 0},
                 u"GROUPE", u"TNetGroupeTYMAvantKelvra",
                 Hex("02 00 00 00 02 00 00 00") +                                                          //
                     Hex("01 00 00 00") + Court(3, "36 00 41 00 31 00", 16) + Hex("1C 00 00 00  01  00 00 00 00  00 00 00 00") +
                     Court(1, "47 00", 16) + Hex("00 00 00 00") + Court(2, "20 00 20 00", 16) +            //
                     Hex("02 00 00 00") + Court(0, "", 16) + Hex("00 00 00 00  00  00 00 00 00  00 00 00 00") +
                     Court(0, "", 16) + Hex("00 00 00 00") + Court(1, "42 00", 16),
                 Attendre<TypeGroupe>([] {
                   TypeGroupe a = Groupe(1, OG::OCGr_Utilisateur, u"6A1", u"6A1", GN::Aucun);
                   a.CreeDansTym = true;
                   a.Effectif = 28;
                   a.CreeParRepartition = true;
                   a.NomGroupeGEP = u"G";
                   a.Visible = false;
                   TypeGroupe b = Groupe(2, OG::OCGr_Vide, u"", u"B", GN::Aucun);
                   b.CreeDansTym = true;
                   b.Visible = false;
                   return std::vector<TypeGroupe>{a, b};
                 }),
                 {}, false});
  cas.push_back({"group, product base of 15 (national name kept)", 3, {15, 0, 0, 0}, u"GROUPE", u"TNetGroupeVERAvantKelvra",
                 Hex("05 00 00 00 01 00 00 00") + ArTi + Hex("05 00 00 00") + Court(2, "34 00 42 00", 16) +
                     Court(4, "34 00 42 00 2D 00 53 00", 8) + Hex("01"),
                 Attendre<TypeGroupe>([] {
                   TypeGroupe g = Groupe(5, OG::OCGr_Utilisateur, u"4B", u"4B", GN::Trimestrielle);
                   g.NomGroupeGEP = u"4B-S";
                   return std::vector<TypeGroupe>{g};
                 }),
                 {}, false});
  cas.push_back({"group, product base of 11", 3, {11, 0, 0, 0}, u"GROUPE", u"TNetGroupeVERAvant12_0_0",
                 Hex("07 00 00 00 01 00 00 00") + ArTi + Hex("07 00 00 00") + Court(2, "32 00 41 00", 16) + Hex("04"),
                 Attendre<TypeGroupe>([] { return std::vector<TypeGroupe>{Groupe(7, OG::OCGr_Utilisateur, u"2A", u"2A", GN::Multiple)}; }),
                 {}, false});
  cas.push_back({"group, raw product image before 11", 3, {10, 5, 0, 0}, u"GROUPE", u"TNetGroupeVERAvant11_0_0",
                 Hex("08 00 00 00 01 00 00 00") + Hex("08 00 00 00") + Ansi("47 72 70 E9", 4, 16) + Hex("03  AA BB"),
                 Attendre<TypeGroupe>([] { return std::vector<TypeGroupe>{Groupe(8, OG::OCGr_Utilisateur, u"Grpé", u"Grpé", GN::Annuelle)}; }),
                 {}, false});
  cas.push_back({"national-import group, current (mandatory references)", 3, {21, 0, 0, 13}, u"GROUPEGEP", u"TNetGroupeGEP",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  03 00 00 00 34 42 31  1A 00 00 00  01  02 00 00 00 41 31  00 00 00 00  00 00 00 00"),
                 Attendre<TypeGroupeGEP>([] { return std::vector<TypeGroupeGEP>{{1, u"4B1", 26, true, u"A1", 0, 0}}; }),
                 {u"Erreur conversion déserialisation TXiGroupeGEP", Inexistant("TXiEtablissementBase", 0),
                  Inexistant("TXiContrat", 0)},
                 true});
  cas.push_back({"national-import group, short strings before 20", 3, {15, 0, 0, 0}, u"GROUPEGEP", u"TNetGroupeGEPKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(2, "33 00 43 00", 16) +
                     Hex("05 00 00 00  00") + Court(0, "", 4) + Hex("07 00 00 00  00 00 00 00"),
                 Attendre<TypeGroupeGEP>([] { return std::vector<TypeGroupeGEP>{{2, u"3C", 5, false, u"", 0, 0}}; }),
                 {Inexistant("TXiEtablissementBase", 7), Inexistant("TXiContrat", 0)}, false});
  cas.push_back({"national-import group, timetabling base before 16 (untranslated establishment)", 2, {15, 0, 0, 0},
                 u"GROUPEGEP", u"TNetGroupeGEPTYMAvant1600",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Court(1, "58 00", 16) + Hex("00 00 00 00  01") +
                     Court(1, "5A 00", 4) + Hex("07 00 00 00  00 00 00 00"),
                 Attendre<TypeGroupeGEP>([] { return std::vector<TypeGroupeGEP>{{3, u"X", 0, true, u"Z", 0, 0}}; }),
                 {Inexistant("TXiEtablissementBase", 0), Inexistant("TXiContrat", 0)}, false});
}

// Bytes put at the offsets a raw or packed layout table gives, the others 0.
struct Image {
  Octets O;
  explicit Image(std::size_t taille) : O(taille, 0) {}
  Image& A(std::size_t position, const Octets& octets) {
    std::copy(octets.begin(), octets.end(), O.begin() + std::ptrdiff_t(position));
    return *this;
  }
};

// The current template's fields from its letterhead name to its competences (the family layout
// before 21 shares them): "Standard", title "T1", header shown, no letterhead name, birth date and
// council date shown, recipient's address, today's date, no mention text, pupil's average, an
// evolution against the class within 1.0, general average, one appreciation "A", punishments'
// total, sanctions' detail, the second orientation kind, the first and last competence flags.
Octets BulletinDebut(Byte origine, const char* nomHex, Cardinal longueurNom) {
  return Hex("01 00 00 00") + Octets{origine} + Mot(longueurNom) + Hex(nomHex) + Hex("02 00 00 00 54 31  01  00 00 00 00") +
         Hex("01 00 00 00 00 00 00 00 00 00 01  02  00 00 01 00  00 00 00 00") +
         Hex("00 00 00 00 01 00 00 00 00 00 00 00 00  01 02 0A 00 00 00  01") +
         Hex("01 00 00 00 41 01  00 00 00 00 00  00 00 00 00 00  01 00 00 00") + Zeros(7) +
         Hex("01 00  00 01  00 01 00 00 00 00 00") + Zeros(40) + Zeros(4) + Zeros(15) +
         Hex("01 00 00 00 00 00 00 00 00 01");
}
// From the responsible's flag: signatory "M" signed, absences of the class card, portrait, the
// first block framed in red.
const Octets BulletinSignature = Hex("01  01 00 00 00 4D  01  01 00 00 00 00 00  01  01 FF 00 00 00") + Zeros(35);

TypeBulletin BulletinAttendu(TypeOrigineCreationBulletin origine, const char16_t* nom) {
  TypeBulletin b;
  b.Ident = 1;
  b.OrigineCreation = origine;
  b.Nom = nom;
  b.Titre = u"T1";
  b.AfficherEnTete = true;
  b.AfficherNaissance = true;
  b.AfficherDateConseil = true;
  b.AfficherDestinataire = TypeAffichageDestinataire(2);
  b.AfficherDateDuJour = true;
  b.AfficherMoyenneEleve = true;
  b.EvolutionEleve = {true, TypeModeCalculEvolution::ComparaisonClasse, 10};
  b.AfficherMoyenneGenerale = true;
  b.Appreciations[0] = {u"A", true};
  b.NombreAppreciations = 1;
  b.ParamAffPunitions = {true, false};
  b.ParamAffSanctions = {false, true};
  b.OrientationVisible[TypeGenreOrientation(1)] = true;
  b.AffichageCompetence.AfficherPilier[TypePilierDeCompetenceEnGenre(0)] = true;
  b.AffichageCompetence.AfficherResultat = true;
  b.AfficherResponsable = true;
  b.NomSignataire = u"M";
  b.AfficherSignature = true;
  b.AffichageAbsenceBulletinClasse.AfficherAbsences = true;
  b.OrientationPortrait = true;
  b.EsthetiqueBulletin[TypeBlocsPiedDeBulletin::BPB_VieScolaire] = {true, 0xFF};
  return b;
}

void CasBulletins(std::vector<Cas>& cas) {
  using OB = TypeOrigineCreationBulletin;
  cas.push_back({"report-card template, current", 3, {21, 0, 0, 13}, u"BULLETIN", u"TNetBulletin",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + BulletinDebut(1, "53 74 61 6E 64 61 72 64", 8) +
                     Hex("00 00") + BulletinSignature + Zeros(6) + Hex("00 00 00 00  00  00 00 00 00"),
                 Attendre<TypeBulletin>([] { return std::vector<TypeBulletin>{BulletinAttendu(OB::OCB_Pre_Standard, u"Standard")}; }),
                 {Inexistant("TXiEntete", 0)}, true});
  cas.push_back({"report-card template, family base of 20 (origin from the name)", 1, {20, 0, 0, 0}, u"BULLETIN",
                 u"TNetBulletinAvant21_0_0",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + BulletinDebut(0, "53 54 41 4E 44 41 52 44", 8) + BulletinSignature,
                 Attendre<TypeBulletin>([] { return std::vector<TypeBulletin>{BulletinAttendu(OB::OCB_Pre_Standard, u"STANDARD")}; }),
                 {}, false});
  cas.push_back({"report-card template, product base of 15", 3, {15, 0, 0, 0}, u"BULLETIN", u"TNetBulletinVERAvantKelvra",
                 Hex("02 00 00 00 01 00 00 00") + ArTi +
                     Image(4081)
                         .A(0, Hex("02 00 00 00"))
                         .A(4, Court(2, "54 00 32 00", 20))                 // Nom "T2"
                         .A(191, Hex("01"))                                 // AfficherNaissance
                         .A(205, Hex("01"))                                 // AfficherAdresseEnvoi, not read
                         .A(303, Hex("01 01 05 00 00 00"))                  // EvolutionEleve
                         .A(310, Court(2, "41 00 70 00", 127))              // Appreciations[0] "Ap"
                         .A(566, Hex("01"))                                 // ... shown
                         .A(1081, Hex("03 00 00 00"))                       // NombreAppreciations
                         .A(1088, Hex("01"))                                // AfficherAbsences_Pied
                         .A(1090, Hex("01"))                                // PreciserAbsencesInjustifiees_EnTete, not read
                         .A(1097, Hex("01"))                                // AfficherHCoursManquees_Pied
                         .A(3169, Court(1, "52 00", 127))                   // ASSR "R"
                         .A(3425, Hex("01"))                                // ... shown
                         .A(3947, Hex("01"))                                // the eighth pillar
                         .A(3951, Court(1, "58 00", 40))                    // NomSignataire "X"
                         .A(4041, Hex("01 FF 00 00 00"))                    // the first block framed in red
                         .O,
                 Attendre<TypeBulletin>([] {
                   TypeBulletin b;
                   b.Ident = 2;
                   b.Nom = u"T2";
                   b.AfficherNaissance = true;
                   b.EvolutionEleve = {true, TypeModeCalculEvolution::ComparaisonEleve, 5};
                   b.Appreciations[0] = {u"Ap", true};
                   b.NombreAppreciations = 3;
                   b.AfficherAbsences_Pied = true;
                   b.AfficherHCoursManquees_Pied = true;
                   b.ASSR = {u"R", true};
                   b.AffichageCompetence.AfficherPilier[TypePilierDeCompetenceEnGenre(7)] = true;
                   b.NomSignataire = u"X";
                   b.EsthetiqueBulletin[TypeBlocsPiedDeBulletin::BPB_VieScolaire] = {true, 0xFF};
                   return std::vector<TypeBulletin>{b};
                 }),
                 {}, false});
  cas.push_back({"report-card template, product base of 11 (looks of 8 bytes, seven pillars)", 3, {11, 0, 0, 0}, u"BULLETIN",
                 u"TNetBulletinVERAvant12_0_0",
                 Hex("02 00 00 00 01 00 00 00") + ArTi +
                     Image(4104)
                         .A(0, Hex("02 00 00 00"))
                         .A(4, Court(8, "73 00 74 00 61 00 6E 00 64 00 61 00 72 00 64 00", 20))  // "standard"
                         .A(1090, Hex("01"))                                // AfficherAbsencesInjustifiees_Pied
                         .A(3945, Hex("01 01"))                             // the seventh and eighth pillars
                         .A(4040 + 8, Hex("01 AA BB CC 00 FF 00 00"))       // the second block framed in green
                         .O,
                 Attendre<TypeBulletin>([] {
                   TypeBulletin b;
                   b.Ident = 2;
                   b.OrigineCreation = OB::OCB_Pre_Standard;
                   b.Nom = u"standard";
                   b.AfficherAbsencesInjustifiees_Pied = true;
                   b.AffichageCompetence.AfficherPilier[TypePilierDeCompetenceEnGenre(6)] = true;
                   b.EsthetiqueBulletin[TypeBlocsPiedDeBulletin::BPB_Orientation] = {true, 0xFF00};
                   return std::vector<TypeBulletin>{b};
                 }),
                 {}, false});
  cas.push_back({"report-card template, raw product image before 11", 3, {10, 0, 0, 0}, u"BULLETIN", u"TNetBulletinVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") +
                     Image(2008)
                         .A(0, Hex("03 00 00 00"))
                         .A(4, Ansi("54 72 69 6D 31", 5, 23))               // Nom "Trim1"
                         .A(28, Hex("02 00 00 00"))                         // NombreAppreciations
                         .A(32 + 131, Ansi("C9", 1, 127))                   // Appreciations[1] "É"
                         .A(32 + 131 + 128, Hex("01 FF FF"))                // ... shown, every period
                         .A(1505, Hex("01"))                                // AfficherAbsencesVS
                         .A(1510, Hex("01"))                                // PreciserRetardsInjustifies
                         .A(1528, Hex("01 02 EE EE 0A 00 00 00"))           // EvolutionEleve, its gap
                         .A(1536, Ansi("44 69 72", 3, 40))                  // NomSignataire "Dir"
                         .A(1608, Ansi("7A", 1, 127))                       // ASSR's stored title, not read
                         .A(1736, Hex("01"))                                // ... shown
                         .A(2007, Hex("01"))                                // AfficherMoyenneNiveau, not read
                         .O,
                 [](TXiClientServeur_* t) {
                   TypeBulletin b = static_cast<TXiBulletin*>(t)->NouvelArticle();
                   b.Ident = 3;
                   b.OrigineCreation = OB::OCB_Utilisateur;
                   b.Nom = u"Trim1";
                   b.NombreAppreciations = 2;
                   for (auto& a : b.Appreciations) a = {};
                   for (auto& a : b.AppreciationsGenerales.Valeurs) a = {};
                   b.Appreciations[1] = {u"É", true};
                   b.NombreAppreciationsGenerales = 0;
                   for (ByteBool& o : b.OrientationVisible.Valeurs) o = false;
                   for (ByteBool* f : {&b.AfficherMoyenneEleve, &b.AfficherMoyenneClasse, &b.AfficherMoyenneInfSup,
                                       &b.AfficherNombreDevoirs, &b.AfficherRappelMoyenne, &b.AfficherMoyenneAnnuelle,
                                       &b.AfficherVolumeHoraire, &b.AfficherMoyenneGenerale, &b.AfficherCoefficient,
                                       &b.AfficherResponsable, &b.AfficherEffectif, &b.AfficherRedoublant,
                                       &b.AfficherNaissance, &b.AfficherEnTete, &b.OrientationPortrait,
                                       &b.AfficherProfPrincipal, &b.AfficherDateDuJour, &b.AfficherDateConseil,
                                       &b.AfficherRegime, &b.AfficherMEF, &b.AfficherNoNational, &b.AfficherClassementEleve,
                                       &b.AfficherEtabPrecedent, &b.AfficherPhotoEleve, &b.AfficherNbPointsEleve})
                     *f = false;
                   b.EvolutionEleve = {true, TypeModeCalculEvolution::ComparaisonClasse, 10};
                   b.NomSignataire = u"Dir";
                   b.NomEntete = u"";
                   b.ParamAffPunitions = {};
                   b.ParamAffSanctions = {};
                   b.AfficherAbsences_Pied = true;
                   b.AfficherAbsencesInjustifiees_Pied = false;
                   b.AfficherRetards_Pied = false;
                   b.AfficherHCoursManquees_Pied = false;
                   b.ASSR = {u"Attestation Scolaire de Sécurité Routière ", true};
                   b.B2I = {u"Brevet Informatique et Internet", false};
                   b.AFPS = {u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"", false};
                   std::vector<String> r;
                   String texte;
                   for (const String& c : t->GetInfosChamps()->StrContenu(&b, true)) texte += c + u"; ";
                   r.push_back(texte);
                   return r;
                 },
                 {}, false});
}

void CasAppreciations(std::vector<Cas>& cas) {
  using E = TypeEvolution;
  cas.push_back({"appreciation, current", 3, {21, 0, 0, 13}, u"APPRECIATION", u"TNetAppreciation",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  02 00 00 00"
                         "  03 00 00 00 42 69 65  01 00"),
                 Attendre<TypeAppreciation>([] { return std::vector<TypeAppreciation>{{1, 0, 0, 0, 0, 2, u"Bie", E::Hausse}}; }),
                 {u"Erreur conversion déserialisation TXiAppreciation", Inexistant("TXiClasse", 0)}, true});
  cas.push_back({"appreciation, evolution word keeps its low byte", 3, {21, 0, 0, 13}, u"APPRECIATION", u"TNetAppreciation",
                 Hex("05 00 00 00 01 00 00 00") + ArTi +
                     Hex("05 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  08 00 00 00  00 00 00 00  03 01"),
                 Attendre<TypeAppreciation>([] { return std::vector<TypeAppreciation>{{5, 0, 0, 0, 0, 8, u"", E::Baisse}}; }),
                 {Inexistant("TXiClasse", 0)}, false});
  // No pupil and no history translator: the record stays, its errors are dropped.
  cas.push_back({"appreciation, product base of 15 (class appreciation, errors dropped)", 3, {15, 0, 0, 0}, u"APPRECIATION",
                 u"TNetAppreciationVERAvantKelvra",
                 Hex("06 00 00 00 01 00 00 00") + ArTi +
                     Hex("06 00 00 00  00 00 00 00  07 00 00 00  09 00 00 00  00 00 00 00  01 00 00 00"
                         "  01 00 00 00 43  00 00"),
                 Attendre<TypeAppreciation>([] { return std::vector<TypeAppreciation>{{6, 0, 0, 0, 0, 1, u"C", E::Vide}}; }),
                 {}, false});
  cas.push_back({"appreciation, raw product image before 11 (text or evolution by rank)", 3, {10, 0, 0, 0}, u"APPRECIATION",
                 u"TNetAppreciationVERAvant11_0_0",
                 Hex("0C 00 00 00 03 00 00 00") +                                                        //
                     Hex("0A 00 00 00  00 EE EE EE") + Zeros(16) + Hex("08 00 00 00  02") + Zeros(255) +  //
                     Hex("0B 00 00 00  00 00 00 00") + Zeros(16) + Hex("09 00 00 00") + Ansi("C9 74 65", 3, 255) +
                     Hex("0C 00 00 00  00 00 00 00") + Zeros(16) + Hex("0C 00 00 00") + Ansi("58", 1, 255),
                 Attendre<TypeAppreciation>([] {
                   return std::vector<TypeAppreciation>{{10, 0, 0, 0, 0, 8, u"", E::sTable},
                                                        {11, 0, 0, 0, 0, 9, u"Éte", E::Vide},
                                                        {12, 0, 0, 0, 0, 12, u"", E::Vide}};
                 }),
                 {}, false});
  cas.push_back({"yearly appreciation, current", 3, {21, 0, 0, 13}, u"APPRECIATIONANNUELLE", u"TNetAppreciationAnnuelle",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  01  02 00 00 00 4F 6B"),
                 Attendre<TypeAppreciationAnnuelle>([] { return std::vector<TypeAppreciationAnnuelle>{{1, 0, 0, 0, 0, true, u"Ok"}}; }),
                 {Inexistant("TXiEleve", 0), Inexistant("TXiNiveau", 0)}, true});
  cas.push_back({"yearly appreciation, product base of 15", 3, {15, 0, 0, 0}, u"APPRECIATIONANNUELLE",
                 u"TNetAppreciationAnnuelleVERAvantKelvra",
                 Hex("02 00 00 00 01 00 00 00") + ArTi +
                     Hex("02 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00 00 00 00  00  01 00 00 00 41"),
                 Attendre<TypeAppreciationAnnuelle>([] { return std::vector<TypeAppreciationAnnuelle>{{2, 0, 0, 0, 0, false, u"A"}}; }),
                 {}, false});
  cas.push_back({"yearly appreciation, raw product image before 11", 3, {10, 0, 0, 0}, u"APPRECIATIONANNUELLE",
                 u"TNetAppreciationAnnuelleVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00  00 AA AA AA") + Zeros(16) + Hex("01") +
                     Ansi("E0 20 76 6F 75 73", 6, 255) + Hex("BB BB BB"),
                 Attendre<TypeAppreciationAnnuelle>([] { return std::vector<TypeAppreciationAnnuelle>{{3, 0, 0, 0, 0, true, u"à vous"}}; }),
                 {}, false});
  cas.push_back({"ready-made appreciation, current", 3, {21, 0, 0, 13}, u"APPRECIATIONGENERIQUE", u"TNetAppreciationGenerique",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  00 00 00 00  04 00 00 00 42 69 65 6E  00 00 00 00"),
                 Attendre<TypeAppreciationGenerique>([] { return std::vector<TypeAppreciationGenerique>{{1, 0, u"Bien", 0}}; }),
                 {Inexistant("TXiFamilleGenerique", 0)}, true});
  cas.push_back({"ready-made appreciation, product base of 11 reads the current layout", 3, {11, 0, 0, 0},
                 u"APPRECIATIONGENERIQUE", u"TNetAppreciationGenerique",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00  00 00 00 00  01 00 00 00 42  2B 00 00 00"),
                 Attendre<TypeAppreciationGenerique>([] { return std::vector<TypeAppreciationGenerique>{{2, 0, u"B", 0}}; }),
                 {Inexistant("TXiFamilleGenerique", 0), Inexistant("TXiProfesseur", 43)}, false});
  cas.push_back({"ready-made appreciation, raw product image before 11", 3, {10, 0, 0, 0}, u"APPRECIATIONGENERIQUE",
                 u"TNetAppreciationGeneriqueVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00  01 00 00 00  00 00 00 00") + Ansi("50 61 73 73 61 62 6C 65", 8, 255) +
                     Hex("00 00 00 00"),
                 Attendre<TypeAppreciationGenerique>([] { return std::vector<TypeAppreciationGenerique>{{3, 0, u"Passable", 0}}; }),
                 {Inexistant("TXiFamilleGenerique", 0)}, false});
}

// The column arrays of an orientation model: rank 15 - c, column c visible when even, the widths
// 100 c + w; their bytes, little-endian, column after column.
Octets ColonnesOrientation() {
  Octets o;
  for (Cardinal c = 0; c < 15; ++c) o = o + Mot(15 - c);
  for (Cardinal c = 0; c < 15; ++c) o.push_back(c % 2 == 0 ? 1 : 0);
  for (Cardinal c = 0; c < 15; ++c)
    for (Cardinal w = 0; w < 10; ++w) o = o + Mot(100 * c + w);
  return o;
}
TypeModeleOrientation Modele(Cardinal ident, TypeOrigineCreationModeleOrientation origine, const char16_t* libelle) {
  TypeModeleOrientation m;
  m.Ident = ident;
  m.OrigineCreation = origine;
  m.Libelle = libelle;
  for (std::size_t c = 0; c < 15; ++c) {
    m.TabRangCol[c] = Cardinal(15 - c);
    m.TabVisibleCol[c] = c % 2 == 0;
    for (std::size_t w = 0; w < 10; ++w) m.TabLargeurCol[c][w] = Integer(100 * c + w);
  }
  return m;
}

void CasOrientations(std::vector<Cas>& cas) {
  using OM = TypeOrigineCreationMention;
  using ONa = TypeOrigineCreationNature;
  using OMO = TypeOrigineCreationModeleOrientation;
  cas.push_back({"mention, current", 3, {21, 0, 0, 13}, u"MENTION", u"TNetMention",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  0E 00 00 00 46 C3 A9 6C 69 63 69 74 61 74 69 6F 6E 73  01"),
                 Attendre<TypeMention>([] { return std::vector<TypeMention>{{1, u"Félicitations", OM::OCMent_Expl_Felicitations}}; }),
                 {}, true});
  cas.push_back({"mention, product base of 15 (origin from the whole label, case ignored)", 3, {15, 0, 0, 0}, u"MENTION",
                 u"TNetMentionVERAvantKelvra",
                 Hex("02 00 00 00 02 00 00 00") + ArTi + Hex("01 00 00 00") +
                     Court(13, "46 00 C9 00 4C 00 49 00 43 00 49 00 54 00 41 00 54 00 49 00 4F 00 4E 00 53 00", 150) + ArTi +
                     Hex("02 00 00 00") + Court(14, "46 00 E9 00 6C 00 69 00 63 00 69 00 74 00 61 00 74 00 69 00 6F 00 6E 00 73 00 21 00", 150),
                 Attendre<TypeMention>([] {
                   return std::vector<TypeMention>{{1, u"FÉLICITATIONS", OM::OCMent_Expl_Felicitations},
                                                   {2, u"Félicitations!", OM::OCMent_Utilisateur}};
                 }),
                 {}, false});
  cas.push_back({"mention, raw product image before 11", 3, {10, 0, 0, 0}, u"MENTION", u"TNetMentionVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") +
                     Ansi("45 6E 63 6F 75 72 61 67 65 6D 65 6E 74 73", 14, 151),
                 Attendre<TypeMention>([] { return std::vector<TypeMention>{{3, u"Encouragements", OM::OCMent_Expl_Encouragements}}; }),
                 {}, false});
  cas.push_back({"nature, current", 3, {21, 0, 0, 13}, u"NATURE", u"TNetNature",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02  07 00 00 00 50 61 73 73 61 67 65"),
                 Attendre<TypeNature>([] { return std::vector<TypeNature>{{1, ONa::OCN_Pre_Passage, u"Passage", 0}}; }), {}, true});
  cas.push_back({"nature, product base of 15 (label trimmed, case ignored)", 3, {15, 0, 0, 0}, u"NATURE", u"TNetNatureVERAvantKelvra",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") +
                     Court(10, "20 00 20 00 70 00 61 00 73 00 73 00 61 00 67 00 65 00 20 00", 20),
                 Attendre<TypeNature>([] { return std::vector<TypeNature>{{2, ONa::OCN_Pre_Passage, u"  passage ", 0}}; }), {}, false});
  cas.push_back({"nature, raw product image before 11", 3, {10, 0, 0, 0}, u"NATURE", u"TNetNatureVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Ansi("56 69 65 20 61 63 74 69 76 65", 10, 23),
                 Attendre<TypeNature>([] { return std::vector<TypeNature>{{3, ONa::OCN_Pre_VieActive, u"Vie active", 0}}; }), {}, false});
  cas.push_back({"orientation model, current", 3, {21, 0, 0, 13}, u"MODELEORIENTATION", u"TNetModeleOrientation",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02  03 00 00 00 43 53 50") + ColonnesOrientation(),
                 Attendre<TypeModeleOrientation>([] { return std::vector<TypeModeleOrientation>{Modele(1, OMO::OCMO_Pre_CSP, u"CSP")}; }),
                 {}, true});
  cas.push_back({"orientation model, product base of 15", 3, {15, 0, 0, 0}, u"MODELEORIENTATION",
                 u"TNetModeleOrientationVERAvantKelvra",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") +
                     Court(7, "73 00 65 00 63 00 74 00 65 00 75 00 72 00", 10) + ColonnesOrientation(),
                 Attendre<TypeModeleOrientation>([] { return std::vector<TypeModeleOrientation>{Modele(2, OMO::OCMO_Pre_Secteur, u"secteur")}; }),
                 {}, false});
  const Octets colonnes = ColonnesOrientation();
  cas.push_back({"orientation model, raw product image before 11 (its gaps)", 3, {10, 0, 0, 0}, u"MODELEORIENTATION",
                 u"TNetModeleOrientationVERAvant11_0_0",
                 Hex("03 00 00 00 01 00 00 00") + Hex("03 00 00 00") + Ansi("20 4D 61 74 68 73 20", 7, 10) + Hex("EE") +
                     Octets(colonnes.begin(), colonnes.begin() + 75) + Hex("EE") + Octets(colonnes.begin() + 75, colonnes.end()),
                 Attendre<TypeModeleOrientation>([] { return std::vector<TypeModeleOrientation>{Modele(3, OMO::OCMO_Utilisateur, u" Maths ")}; }),
                 {}, false});
}

void CasAvis(std::vector<Cas>& cas) {
  cas.push_back({"orientation opinion", 3, {21, 0, 0, 13}, u"AVISORIENTATION", u"TNetAvisOrientation",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  07 00 00 00 52 C3 A9 73 65 72 76"),
                 Attendre<TypeAvisOrientation>([] { return std::vector<TypeAvisOrientation>{{1, u"Réserv"}}; }), {}, true});
  cas.push_back({"head teacher's opinion", 3, {21, 0, 0, 13}, u"AVISCHEFDETABLISSEMENT", u"TNetAvisChefDEtablissement",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  04  03 00 00 00 4A 75 72  FE FF FF FF  01"),
                 Attendre<TypeAvisChefDEtablissement>([] {
                   return std::vector<TypeAvisChefDEtablissement>{
                       {1, TypeOrigineCreationAvisChefDEtablissement::OCACDE_CasSoumisAuJury, u"Jur", -2, true}};
                 }),
                 {}, true});
  cas.push_back({"orientation comment", 3, {21, 0, 0, 13}, u"COMMENTAIREORIENTATION", u"TNetCommentaireOrientation",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  02 00 00 00 4F 4B"),
                 Attendre<TypeCommentaireOrientation>([] { return std::vector<TypeCommentaireOrientation>{{1, u"OK"}}; }), {}, true});
}

TypeMetaMatiere Regroupement(Cardinal ident, TypeOrigineCreationMetaMatiere origine, const char16_t* libelle,
                             const char16_t* libelleLong, Integer couleur) {
  TypeMetaMatiere m;
  m.Ident = ident;
  m.OrigineCreation = origine;
  m.Libelle = libelle;
  m.LibelleLong = libelleLong;
  m.CouleurMeta = couleur;
  return m;
}

void CasRegroupements(std::vector<Cas>& cas) {
  using OM = TypeOrigineCreationMetaMatiere;
  cas.push_back({"subject grouping, current", 3, {21, 0, 0, 13}, u"METAMATIERE", u"TNetMetaMatiere",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  01  08 00 00 00 46 52 41 4E 43 41 49 53  00 00 00 00  99 66 33 00  00 00 00 00"),
                 Attendre<TypeMetaMatiere>([] {
                   return std::vector<TypeMetaMatiere>{Regroupement(1, OM::OCMM_Pre_Francais, u"FRANCAIS", u"", 0x336699)};
                 }),
                 {}, true});
  cas.push_back({"subject grouping, product base of 15 (unknown pillar)", 3, {15, 0, 0, 0}, u"METAMATIERE",
                 u"TNetMetaMatiereVerAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00  02") + Court(5, "4D 00 61 00 74 00 68 00 73 00", 30) +
                     Court(0, "", 50) + Hex("FF 00 00 00  2A 00 00 00"),
                 Attendre<TypeMetaMatiere>([] {
                   return std::vector<TypeMetaMatiere>{Regroupement(2, OM::OCMM_Pre_Mathematiques, u"Maths", u"", 0xFF)};
                 }),
                 {Inexistant("TXiPilierDeCompetence", 42)}, false});
  cas.push_back({"subject grouping, timetabling base of 18 (stored origin kept, no pillar)", 2, {18, 0, 0, 0}, u"METAMATIERE",
                 u"TNetMetaMatiereTYMAvant20_0_0",
                 Hex("03 00 00 00 01 00 00 00") + ArTi + Hex("03 00 00 00  06") + Court(3, "45 00 50 00 53 00", 30) +
                     Court(1, "53 00", 50) + Hex("00 FF 00 00"),
                 Attendre<TypeMetaMatiere>([] { return std::vector<TypeMetaMatiere>{Regroupement(3, OM::OCMM_Pre_EPS, u"EPS", u"S", 0xFF00)}; }),
                 {}, false});
  // "francais" could be deleted: predefined; "LV1" could not: the user's, then taken over by the
  // manager through its label.
  cas.push_back({"subject grouping, product base of 11 (origin from the label when deletable)", 3, {11, 0, 0, 0},
                 u"METAMATIERE", u"TNetMetaMatiereVERAvant12_0_0",
                 Hex("05 00 00 00 02 00 00 00") +                                                                    //
                     ArTi + Hex("04 00 00 00") + Court(8, "66 00 72 00 61 00 6E 00 63 00 61 00 69 00 73 00", 30) +  //
                     Court(0, "", 50) + Hex("01  00 00 00 00") +                                                     //
                     ArTi + Hex("05 00 00 00") + Court(3, "4C 00 56 00 31 00", 30) + Court(0, "", 50) + Hex("00  00 00 00 00"),
                 Attendre<TypeMetaMatiere>([] {
                   return std::vector<TypeMetaMatiere>{Regroupement(4, OM::OCMM_Pre_Francais, u"francais", u"", 0),
                                                       Regroupement(5, OM::OCMM_Pre_LV1, u"LV1", u"", 0)};
                 }),
                 {}, false});
  cas.push_back({"subject grouping, raw product image before 11", 3, {10, 0, 0, 0}, u"METAMATIERE", u"TNetMetaMatiereVERAvant11_0_0",
                 Hex("06 00 00 00 01 00 00 00") + Hex("06 00 00 00") + Ansi("4C 61 74 69 6E", 5, 30) +
                     Ansi("4F 70 74 69 6F 6E", 6, 50) + Hex("01  EE  0A 0B 0C 00"),
                 Attendre<TypeMetaMatiere>([] {
                   return std::vector<TypeMetaMatiere>{Regroupement(6, OM::OCMM_Pre_Latin, u"Latin", u"Option", 0x0C0B0A)};
                 }),
                 {}, false});
}

TypeMEF Programme(Cardinal ident, const char16_t* matricule, const char16_t* code, const char16_t* code2,
                  const char16_t* libelle, const char16_t* libelleLong) {
  TypeMEF m;
  m.Ident = ident;
  m.Matricule = matricule;
  m.Code = code;
  m.Code2 = code2;
  m.Libelle = libelle;
  m.LibelleLong = libelleLong;
  return m;
}
// A current programme "M1", code "100", label "6E", 28 pupils a class, 112 in all, by hand.
const Octets ProgrammeCourant = Hex(
    "01 00 00 00  02 00 00 00 4D 31  03 00 00 00 31 30 30  00 00 00 00  02 00 00 00 36 45  00 00 00 00"
    "  00 00 00 00  00 00 00 00  1C 00 00 00  70 00 00 00  01");

void CasMEF(std::vector<Cas>& cas) {
  cas.push_back({"programme, current", 3, {21, 0, 0, 13}, u"MEF", u"TNetMEF",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + ProgrammeCourant,
                 Attendre<TypeMEF>([] {
                   TypeMEF m = Programme(1, u"M1", u"100", u"", u"6E", u"");
                   m.EffectifParClasse = 28;
                   m.EffectifMEF = 112;
                   m.CreationManuelle = true;
                   return std::vector<TypeMEF>{m};
                 }),
                 {}, true});
  cas.push_back({"programme, product base of 15 (no number of pupils in all)", 3, {15, 0, 0, 0}, u"MEF", u"TNetMEFVERAvant2000",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + ProgrammeCourant,
                 Attendre<TypeMEF>([] {
                   TypeMEF m = Programme(1, u"M1", u"100", u"", u"6E", u"");
                   m.EffectifParClasse = 28;
                   m.CreationManuelle = true;
                   return std::vector<TypeMEF>{m};
                 }),
                 {}, false});
  cas.push_back({"programme, timetabling base of 19", 2, {19, 0, 0, 0}, u"MEF", u"TNetMEFTYMAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(1, "4D 00", 11) + Court(1, "32 00", 6) +
                     Court(1, "58 00", 5) + Court(1, "35 00", 6) + Court(2, "35 00 45 00", 40) +
                     Hex("00 00 00 00  00 00 00 00  18 00 00 00  05 00 00 00  00"),
                 Attendre<TypeMEF>([] {
                   TypeMEF m = Programme(2, u"M", u"2", u"X", u"5", u"5E");
                   m.EffectifParClasse = 24;
                   m.EffectifMEF = 5;
                   return std::vector<TypeMEF>{m};
                 }),
                 {}, false});
  // Three programmes of codes ("1", "A"), then ("1", "B"): the first of the pair is kept.
  cas.push_back({"programme, product base of 11 (pairs of codes merged)", 3, {11, 0, 0, 0}, u"MEF", u"TNetMEFVERAvant12_0_0",
                 Hex("07 00 00 00 04 00 00 00") +                                                                    //
                     ArTi + Hex("05 00 00 00") + Court(1, "31 00", 6) + Court(1, "41 00", 6) + Court(1, "50 00", 40) +  //
                     Court(2, "4D 00 35 00", 11) +                                                                   //
                     ArTi + Hex("06 00 00 00") + Court(1, "31 00", 6) + Court(1, "41 00", 6) + Court(1, "51 00", 40) +  //
                     Court(0, "", 11) +                                                                              //
                     ArTi + Hex("07 00 00 00") + Court(1, "31 00", 6) + Court(1, "42 00", 6) + Court(0, "", 40) +       //
                     Court(0, "", 11) +                                                                              //
                     ArTi + Hex("03 00 00 00") + Court(1, "31 00", 6) + Court(1, "41 00", 6) + Court(0, "", 40) +       //
                     Court(0, "", 11),
                 Attendre<TypeMEF>([] {
                   return std::vector<TypeMEF>{Programme(5, u"M5", u"1", u"A", u"", u"P"), Programme(7, u"", u"1", u"B", u"", u"")};
                 }),
                 {}, false});
  cas.push_back({"programme, raw product image of 10.0.1", 3, {10, 0, 1, 0}, u"MEF", u"TNetMEFVERAvant11_0_0",
                 Hex("08 00 00 00 01 00 00 00") + Hex("08 00 00 00") + Ansi("31 30", 2, 6) + Ansi("", 0, 6) +
                     Ansi("53 49 58 49 C8 4D 45", 7, 40) + Ansi("4D 38", 2, 12),
                 Attendre<TypeMEF>([] { return std::vector<TypeMEF>{Programme(8, u"M8", u"10", u"", u"", u"SIXIÈME")}; }), {}, false});
  cas.push_back({"programme, raw product image before 10.0.1 (no national identifier)", 3, {10, 0, 0, 9}, u"MEF",
                 u"TNetMEFVERAvant10_0_1",
                 Hex("09 00 00 00 01 00 00 00") + Hex("09 00 00 00") + Ansi("31 31", 2, 6) + Ansi("", 0, 6) +
                     Ansi("43 49 4E 51", 4, 41) + Hex("00 00"),
                 Attendre<TypeMEF>([] { return std::vector<TypeMEF>{Programme(9, u"", u"11", u"", u"", u"CINQ")}; }), {}, false});
  cas.push_back({"statistical grouping, current", 3, {21, 0, 0, 13}, u"MEFSTAT4GEP", u"TNetMEFStat4GEP",
                 Hex("01 00 00 00 01 00 00 00") + ArTi + Hex("01 00 00 00  04 00 00 00 32 31 31 31  01"),
                 Attendre<TypeMEFStat4GEP>([] { return std::vector<TypeMEFStat4GEP>{{1, u"2111", true}}; }), {}, true});
  cas.push_back({"statistical grouping, before 20", 3, {12, 0, 0, 0}, u"MEFSTAT4GEP", u"TNetMEFStat4GEPKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(4, "32 00 31 00 31 00 32 00", 4) + Hex("00"),
                 Attendre<TypeMEFStat4GEP>([] { return std::vector<TypeMEFStat4GEP>{{2, u"2112", false}}; }), {}, false});
  cas.push_back({"national programme, current", 3, {21, 0, 0, 13}, u"MEFGEP", u"TNetMEFGEP",
                 Hex("01 00 00 00 01 00 00 00") + ArTi +
                     Hex("01 00 00 00  02 00 00 00 31 30  01 00 00 00 41  00 00 00 00  02 00 00 00 36 45  00 00 00 00"
                         "  1E 00 00 00  00 00 00 00"),
                 Attendre<TypeMEFGEP>([] { return std::vector<TypeMEFGEP>{{1, u"10", u"A", u"", u"6E", u"", 30, 0}}; }), {}, true});
  cas.push_back({"national programme, before 20 (unknown grouping)", 3, {15, 0, 0, 0}, u"MEFGEP", u"TNetMEFGEPKelAvant2000",
                 Hex("02 00 00 00 01 00 00 00") + ArTi + Hex("02 00 00 00") + Court(2, "31 00 31 00", 11) + Court(1, "42 00", 6) +
                     Court(0, "", 5) + Court(2, "35 00 45 00", 6) + Court(1, "4C 00", 40) + Hex("19 00 00 00  09 00 00 00"),
                 Attendre<TypeMEFGEP>([] { return std::vector<TypeMEFGEP>{{2, u"11", u"B", u"", u"5E", u"L", 25, 0}}; }),
                 {Inexistant("TXiMEFStat4GEP", 9)}, false});
  // An empty grouping code is no grouping; an unknown one is reported.
  cas.push_back({"national programme, timetabling base of 15 (grouping by code)", 2, {15, 0, 0, 0}, u"MEFGEP",
                 u"TNetMEFGEPTYMAvant1600",
                 Hex("04 00 00 00 02 00 00 00") +                                                                      //
                     Hex("03 00 00 00") + Court(0, "", 11) + Court(0, "", 6) + Court(0, "", 5) + Court(0, "", 6) +      //
                     Court(0, "", 40) + Hex("00 00 00 00") + Court(0, "", 4) +                                         //
                     Hex("04 00 00 00") + Court(1, "39 00", 11) + Court(1, "39 00", 6) + Court(0, "", 5) + Court(0, "", 6) +  //
                     Court(0, "", 40) + Hex("00 00 00 00") + Court(4, "39 00 39 00 39 00 39 00", 4),
                 Attendre<TypeMEFGEP>([] {
                   return std::vector<TypeMEFGEP>{{3, u"", u"", u"", u"", u"", 0, 0}, {4, u"9", u"9", u"", u"", u"", 0, 0}};
                 }),
                 {u"Erreur conversion déserialisation MEFGEP (TNetMEFGEPTYMAvant1600)", u"Code MEF Stat4 Inexistant"}, false});
}

std::vector<Cas> TousLesCas() {
  std::vector<Cas> cas;
  CasMEF(cas);
  CasRegroupements(cas);
  CasAvis(cas);
  CasOrientations(cas);
  CasAppreciations(cas);
  CasBulletins(cas);
  CasNiveaux(cas);
  CasGroupes(cas);
  return cas;
}

TEST(NetTablesScolarite, EveryLayoutReadsTheBytesOfItsLayoutTable) {
  for (const Cas& c : TousLesCas()) {
    SCOPED_TRACE(c.Nom);
    BaseFormats b(c.Genre, c.Version);
    ASSERT_EQ(b.Classe(c.Tag), String(c.Classe));
    const auto messages = Messages(b.Lire(c.Tag, c.Octets_).get());
    for (const String& e : c.Erreurs) EXPECT_TRUE(Contient(messages, e)) << StringToUtf8(e);
    if (c.Erreurs.empty()) {
      for (const String& m : messages) ADD_FAILURE() << StringToUtf8(m);
    }
    TXiClientServeur_* table = b.Fichier(c.Tag)->GetTable();
    EXPECT_EQ(Lus(table), c.Attendus(table));
    if (c.Reecrire) {
      EXPECT_EQ(b.Ecrire(c.Tag), c.Octets_);
    }
  }
}

}  // namespace NetTablesScolariteTest
