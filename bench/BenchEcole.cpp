// Times a large school base from end to end against SQLite holding the same rows: 1,500 pupils in
// 60 classes, 120 teachers, 600 teaching services, 20,000 assignments and 400,000 grades, with the
// logins, constraints and reference records those need. Our side is the school base itself (its
// tables object with every table, the product's base object over a single file): the school is
// filled through the tables' checked creations (references checked, identifiers given by the table
// files) inside one base transaction, the base is saved to its file and opened again into new
// objects (the opened base is compared with the built one: record counts and a checksum of every
// field of every record). SQLite holds the same columns with the indexes the tables' unique
// indexes need, in a file database (synchronous=FULL, one transaction); its save is the backup
// API writing the rows to a durable file, its opening reads every row back into records. Every
// line runs after a warm-up, several times, the sides alternated. Built a second time as
// "bench_fichier_notes": one teacher's grade file of 280 pupils and 33,600 grades in the
// teacher single-file format (goal: open and save within 0.5 s each, optimised build).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchCommun.h"
#include "database/Demarrage.h"
#include "formats/Demarrage.h"
#include "database/base/BaseXiVer.h"
#include "engine/base/NetBaseKel.h"
#include "engine/base/NetXiKel.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/values/Erreur.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Units.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_AutorisationProfesseur.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/tables/TableKel_RegimeSortie.h"
#include "tables/tables/TableKel_RelationRessourceEleve.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/tables/TableKel_Statut.h"
#include "tables/types/Type_LoginCrypte.h"
#include "tables/types/Type_MotDePasseCrypte.h"
#include "tables/types/Type_Note.h"

using namespace ql;
namespace fs = std::filesystem;
using bench::Mesurer;
using bench::Sqlite;

namespace {

// ---- The school ----------------------------------------------------------------------------------

#ifdef QL_BENCH_FICHIER_NOTES
// One teacher's grade file: the teacher's eight classes of 35 pupils (280), two services in each,
// 960 assignments each graded for the whole class (33,600 grades), with the teachers of those
// classes; written in the teacher single-file format.
constexpr Cardinal NbClasses = 8, ElevesParClasse = 35, NbEleves = NbClasses * ElevesParClasse;
constexpr Cardinal NbProfesseurs = 24, NbMatieres = 12, ProfesseursParMatiere = NbProfesseurs / NbMatieres;
constexpr Cardinal ServicesParClasse = 2, NbServices = NbClasses * ServicesParClasse;
constexpr Cardinal NbDevoirs = 960;
constexpr Cardinal ElevesParGroupe = ElevesParClasse;
constexpr Cardinal NbNotes = NbDevoirs * ElevesParClasse;
static_assert(NbEleves == 280 && NbNotes == 33600);
constexpr const char* NomProgramme = "bench_fichier_notes";
#else
constexpr Cardinal NbClasses = 60, ElevesParClasse = 25, NbEleves = NbClasses * ElevesParClasse;
constexpr Cardinal NbProfesseurs = 120, NbMatieres = 12, ProfesseursParMatiere = NbProfesseurs / NbMatieres;
constexpr Cardinal ServicesParClasse = 10, NbServices = NbClasses * ServicesParClasse;
constexpr Cardinal NbDevoirs = 20000;
// Half the assignments (alternately in each service and each round over the services) are
// graded for the whole class, the others for a group of 15 pupils: 10,000 x 25 + 10,000 x 15 =
// 400,000 grades.
constexpr Cardinal ElevesParGroupe = 15;
constexpr Cardinal NbNotes = NbDevoirs / 2 * ElevesParClasse + NbDevoirs / 2 * ElevesParGroupe;
static_assert(NbNotes == 400000);
constexpr const char* NomProgramme = "bench_ecole";
#endif
// Monday 7 September 2026 and Monday 31 August 2026 (day numbers of TDateTime).
constexpr Double PremierLundiDesCours = 46272, RentreeScolaire = 46265;

// A small deterministic generator (splitmix64): the same school on every machine and compiler.
class TAlea {
 public:
  explicit TAlea(std::uint64_t graine) : FEtat(graine) {}
  std::uint64_t Suivant() {
    std::uint64_t z = (FEtat += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  Cardinal Entre(Cardinal n) { return Cardinal(Suivant() % n); }

 private:
  std::uint64_t FEtat;
};

const char16_t* const Noms[] = {
    u"Martin",   u"Bernard", u"Thomas",   u"Petit",   u"Robert",   u"Richard",  u"Durand",   u"Dubois",    u"Moreau",
    u"Laurent",  u"Simon",   u"Michel",   u"Lefèvre", u"Leroy",    u"Roux",     u"David",    u"Bertrand",  u"Morel",
    u"Fournier", u"Girard",  u"Bonnet",   u"Dupont",  u"Lambert",  u"Fontaine", u"Rousseau", u"Vincent",   u"Müller",
    u"Lefebvre", u"Faure",   u"André",    u"Mercier", u"Blanc",    u"Guérin",   u"Boyer",    u"Garnier",   u"Chevalier",
    u"François", u"Legrand", u"Gauthier", u"Garcia",  u"Perrin",   u"Robin",    u"Clément",  u"Morin",     u"Nicolas",
    u"Henry",    u"Roussel", u"Mathieu",  u"Gautier", u"Masson",   u"Marchand", u"Duval",    u"Denis",     u"Dumont",
    u"Marie",    u"Lemaire", u"Noël",     u"Meyer",   u"Dufour",   u"Meunier",  u"Brun",     u"Blanchard", u"Giraud",
    u"Joly",     u"Rivière", u"Lucas",    u"Brunet",  u"Gaillard", u"Barbier",  u"Arnaud",   u"Martínez",  u"Gérard",
    u"Roche",    u"Renard",  u"Schmitt",  u"Roy",     u"Leroux",   u"Colin",    u"Vidal",    u"Caron"};
const char16_t* const Prenoms[] = {
    u"Emma",    u"Louise", u"Jade",    u"Alice",  u"Chloé",  u"Lina",  u"Léa",      u"Rose",  u"Anna",   u"Mila",
    u"Inès",    u"Ambre",  u"Julia",   u"Mia",    u"Léna",   u"Manon", u"Juliette", u"Lou",   u"Zoé",    u"Camille",
    u"Agathe",  u"Jeanne", u"Lucie",   u"Éva",    u"Nina",   u"Sarah", u"Romane",   u"Iris",  u"Adèle",  u"Margaux",
    u"Gabriel", u"Léo",    u"Raphaël", u"Arthur", u"Louis",  u"Jules", u"Adam",     u"Maël",  u"Lucas",  u"Hugo",
    u"Noah",    u"Liam",   u"Sacha",   u"Gabin",  u"Nathan", u"Aaron", u"Mohamed",  u"Éthan", u"Tom",    u"Léon",
    u"Théo",    u"Noé",    u"Timéo",   u"Martin", u"Axel",   u"Paul",  u"Victor",   u"Nolan", u"Mathis", u"Côme"};
constexpr Cardinal NbNoms = sizeof(Noms) / sizeof(Noms[0]), NbPrenoms = sizeof(Prenoms) / sizeof(Prenoms[0]);
constexpr Cardinal PremierPrenomMasculin = 30;

struct TypeMatiereEcole {
  const char16_t* Code;
  const char16_t* Libelle;
};
const TypeMatiereEcole Matieres[NbMatieres] = {{u"FRANC", u"Français"},
                                               {u"MATHS", u"Mathématiques"},
                                               {u"HI-GE", u"Histoire-géographie"},
                                               {u"AGL1", u"Anglais LV1"},
                                               {u"SVT", u"Sciences de la vie et de la Terre"},
                                               {u"PH-CH", u"Physique-chimie"},
                                               {u"TECHN", u"Technologie"},
                                               {u"EPS", u"Éducation physique et sportive"},
                                               {u"ESP2", u"Espagnol LV2"},
                                               {u"ALL2", u"Allemand LV2"},
                                               {u"LATIN", u"Latin"},
                                               {u"ED-MU", u"Éducation musicale"}};
// Each class takes the eight first subjects and one of each pair of options.
Cardinal MatiereDeService(Cardinal AClasse, Cardinal ARang) {
  if (ARang < 8) return ARang;
  return ARang == 8 ? 8 + AClasse % 2 : 10 + (AClasse / 2) % 2;
}

const char16_t* const NaturesDevoir[] = {u"Contrôle",   u"Devoir maison", u"Interrogation écrite",
                                         u"Évaluation", u"Exposé",        u"Travaux pratiques"};

// ---- Table files: until the table file formats exist, each table that holds records is stored
// in the base file by its record description (every field, strings as counted UTF-8). ----------

template <typename T>
class TNetXiEcoleBench_ : public TNetXiKel {
 public:
  using TNetXiKel::TNetXiKel;

 protected:
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<T>(), Integer(sizeof(T)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    *static_cast<T*>(article) = *static_cast<const T*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    *static_cast<T*>(fichier) = *static_cast<const T*>(article);
  }
};

// The record type of a school table class (the T of its TXiClientServeur<T>).
template <typename T>
T ArticleDeTable(const IXiType<T>*);
template <typename X>
using TypeArticleDe = decltype(ArticleDeTable(static_cast<const X*>(nullptr)));

// The stored tables, by their name in the school tables' catalogue
// (database/base/CatalogueTablesEcole.def): the class TXi<Nom>, the base's member Xi<Nom>, the
// record of the class, the tag <NOM> of the base's declarations all follow from it.
#define QL_TABLES_STOCKEES(X)                                                                      \
  X(Civilite) X(RegimeSortie) X(Entete) X(Etablissement) X(EtablissementBase) X(MaquetteReleve)     \
  X(Niveau) X(ContraintesClasse) X(AutorisationProfesseur) X(Statut) X(ContraintesProfesseur)       \
  X(Authentifiant) X(Matiere) X(Professeur) X(Classe) X(Eleve) X(RelationRessourceEleve) X(Service) \
  X(Devoir) X(NoteDEleve)

#define QL_FICHIER_TABLE_ECOLE(Nom)                                                                     \
  class TNetXi##Nom##EcoleBench : public TNetXiEcoleBench_<TypeArticleDe<TXi##Nom>> {                   \
    QL_OBJET_SERIALISABLE(TNetXi##Nom##EcoleBench, TNetXiEcoleBench_<TypeArticleDe<TXi##Nom>>)          \
                                                                                                        \
   public:                                                                                              \
    using TNetXiEcoleBench_<TypeArticleDe<TXi##Nom>>::TNetXiEcoleBench_;                                \
  };

QL_TABLES_STOCKEES(QL_FICHIER_TABLE_ECOLE)

// One stored table: its tag in the school base's declarations, how the base declares it, how
// the tables object finds it, and its record's description.
struct TypeTableStockee {
  String Tag;
  TInstanciateurTableKel Instanciateur;
  TXiClientServeur_* (*Table)(const TBaseXiVer& tables);
  PTypeInfo (*TypeArticle)();
};

template <typename X, typename N>
TNetXi* InstancierEcole(TNetBaseKel* base, const TDeclarationTableKel& declaration) {
  return base->DeclarerTable(&TNetXi::Instancier<N>, X::ClassInfo(), {}, String(declaration.Extension),
                             String(declaration.Tag));
}

// The tag of a table in the base's declarations: its name in capitals.
String TagDeTable(const char16_t* ANom) {
  String tag = ANom;
  for (char16_t& c : tag)
    if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
  return tag;
}

#define QL_TABLE_STOCKEE(Nom)                                                                            \
  TypeTableStockee{TagDeTable(u"" #Nom), &InstancierEcole<TXi##Nom, TNetXi##Nom##EcoleBench>,            \
                   +[](const TBaseXiVer& t) -> TXiClientServeur_* { return t.Xi##Nom; },                 \
                   &TypeInfoOf<TypeArticleDe<TXi##Nom>>},

const TypeTableStockee TablesStockees[] = {QL_TABLES_STOCKEES(QL_TABLE_STOCKEE)};

// ---- The base object over its file ---------------------------------------------------------------

#ifdef QL_BENCH_FICHIER_NOTES
// The product's base object reading the teacher format, as the teacher-side base does (its
// owner and password checks are not timed here).
class TNetBaseFichierNotesBench : public TNetBaseClientServeurVER {
  QL_CLASS(TNetBaseFichierNotesBench, TNetBaseClientServeurVER)

 public:
  using TNetBaseClientServeurVER::TNetBaseClientServeurVER;
  Integer VerifierVersion(Integer code, TClasseNetFormatter classe, IPtr<IErreur>& erreur,
                          const TypeVersion& version) override {
    if (classe == TVerFormatterQuillaryMonoFichier::ClasseNetFormatter()) {
      erreur = nullptr;
      return 1;
    }
    return TNetBaseClientServeurVER::VerifierVersion(code, classe, erreur, version);
  }
};
using TNetBaseBench = TNetBaseFichierNotesBench;
#else
using TNetBaseBench = TNetBaseClientServeurVER;
#endif

struct TBaseEcole {
  Possede<TBaseXiVer> Tables{Construire<TBaseXiVer>(0)};
  Possede<TNetBaseBench> Base{Construire<TNetBaseBench>(0, nullptr, nullptr, nullptr, nullptr, 0, Tables.get())};
  TBaseEcole() {
#ifdef QL_BENCH_FICHIER_NOTES
    Base->SetGestionnaireFichier(static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassQuillary>()));
#else
    Base->SetGestionnaireFichier(static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassVerdane>()));
#endif
  }
  ~TBaseEcole() {
    // The base goes first: it leaves the tables without manager.
    Base.reset();
    Tables.reset();
  }
};

String NomBase(const fs::path& p) { return Utf8ToString(p.string()); }

void VerifierResultat(const IPtr<IResultat>& r, const char* etape) {
  if (r) throw std::runtime_error(std::string(etape) + " : " + StringToUtf8(r->GetMessage()));
}
void VerifierErreur(const IPtr<IErreur>& r, const char* etape) {
  if (r) throw std::runtime_error(std::string(etape) + " : " + StringToUtf8(r->GetMessage()));
}

// ---- Filling the school through the tables --------------------------------------------------------

// Creates a record through the table's checked creation and checks it got the number the plan
// gives it (every table starts empty and records are never deleted here).
template <typename X, typename T>
Cardinal CreerArticle(X* ATable, T& AArticle) {
  const Cardinal numero = ATable->Creer(AArticle);
  if (numero == 0) throw std::runtime_error("création refusée");
  return numero;
}

Cardinal CreerLogin(TXiAuthentifiant* ATable, TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion,
                    const String& ALogin, TAlea& AAlea) {
  TypeAuthentifiant a = ATable->NouvelArticle();
  a.GenreAuthentifiant = AGenre;
  a.GenreConnexion = AConnexion;
  CrypterLogin(a.Login, ALogin);
  CrypterMotDePasse(a.MotDePasse, u"Mdp-" + IntToStr(Integer(AAlea.Entre(1000000))));
  return CreerArticle(ATable, a);
}

String Minuscules(const String& s) {
  String r = s;
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
  return r;
}

// A mark of 0 to 20 in halves, around 12, or (rarely) absent, exempt or not handed in.
TypeNote NoteAuHasard(TAlea& AAlea) {
  const Cardinal tirage = AAlea.Entre(1000);
  if (tirage < 30) return NoteAbsent;
  if (tirage < 40) return NoteDispense;
  if (tirage < 45) return NoteNonRendue;
  const Cardinal demis = (AAlea.Entre(41) + AAlea.Entre(41) + AAlea.Entre(41) + 3 * 8) / 3;  // 0..48
  const Cardinal sur40 = demis > 40 ? 40 : demis;
  return ComposerNote(Word(sur40 / 2), Word(sur40 % 2 ? 50 : 0));
}

// The whole school, in the order a school's first weeks would enter it: the records the table
// formats create with a new base, the structure, the people, the services, then the year's
// assignments and their grades.
void Remplir(TBaseXiVer& b) {
  TAlea alea(20260907);
  // Records a new base starts with.
  TypeCivilite civilite = b.XiCivilite->NouvelArticle();
  civilite.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Monsieur;
  civilite.Nom = u"M.";
  const Cardinal monsieur = CreerArticle(b.XiCivilite, civilite);
  civilite.OrigineCreation = TypeOrigineCreationCivilite::OCC_Pre_Madame;
  civilite.Nom = u"Mme";
  const Cardinal madame = CreerArticle(b.XiCivilite, civilite);
  TypeRegimeSortie regime = b.XiRegimeSortie->NouvelArticle();
  regime.Code = u"NL";
  regime.Description = u"Non libre";
  b.XiRegimeSortie->SetNumeroRegimeSortieParDefaut(CreerArticle(b.XiRegimeSortie, regime));
  TypeEnteteCP entete = b.XiEntete->NouvelArticle();
  entete.Libelle = u"En-tête de l'établissement";
  const Cardinal numeroEntete = CreerArticle(b.XiEntete, entete);
  TypeEtablissement etablissement = b.XiEtablissement->NouvelArticle();
  etablissement.Nom = u"Collège Jean Moulin";
  etablissement.Abreviation = u"CLG J. MOULIN";
  etablissement.NumeroRNE = u"0691234X";
  etablissement.Academie = u"Lyon";
  const Cardinal numeroEtablissement = CreerArticle(b.XiEtablissement, etablissement);
  TypeEtablissementBase etablissementBase = b.XiEtablissementBase->NouvelArticle();
  etablissementBase.Rang = TypeRangEtablissement::Et_Principal;
  etablissementBase.NumeroEtablissement = numeroEtablissement;
  etablissementBase.NumeroEnteteParDefaut = numeroEntete;
  etablissementBase.NumeroRNESconet = u"0691234X";
  CreerArticle(b.XiEtablissementBase, etablissementBase);
  TypeMaquetteReleve maquette = b.XiMaquetteReleve->NouvelArticle();
  maquette.OrigineCreation = TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard;
  maquette.Libelle = u"Relevé standard";
  maquette.TitreReleve = u"Relevé de notes";
  maquette.NumeroEntete = numeroEntete;
  CreerArticle(b.XiMaquetteReleve, maquette);
  TypeAutorisationProfesseur profil = b.XiAutorisationProfesseur->NouvelArticle();
  profil.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
  profil.Libelle = u"Professeurs";
  CreerArticle(b.XiAutorisationProfesseur, profil);
  TypeStatut statut = b.XiStatut->NouvelArticle();
  statut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
  statut.Libelle = u"Titulaire";
  CreerArticle(b.XiStatut, statut);
  statut.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire;
  statut.Libelle = u"Contractuel";
  const Cardinal contractuel = CreerArticle(b.XiStatut, statut);
  TypeMatiere matiere = b.XiMatiere->NouvelArticle();
  b.XiMatiere->SetNumeroMatiereVide(CreerArticle(b.XiMatiere, matiere));
  const TypeOrigineCreationNiveau origines[] = {
      TypeOrigineCreationNiveau::OCN_Pre_6EME, TypeOrigineCreationNiveau::OCN_Pre_5EME,
      TypeOrigineCreationNiveau::OCN_Pre_4EME, TypeOrigineCreationNiveau::OCN_Pre_3EME};
  const char16_t* const libellesNiveaux[] = {u"6EME", u"5EME", u"4EME", u"3EME"};
  Cardinal niveaux[4];
  for (int n = 0; n < 4; ++n) {
    TypeNiveau niveau = b.XiNiveau->NouvelArticle();
    niveau.OrigineCreation = origines[n];
    niveau.Libelle = libellesNiveaux[n];
    niveaux[n] = CreerArticle(b.XiNiveau, niveau);
  }

  // Subjects.
  Cardinal matieres[NbMatieres];
  for (Cardinal m = 0; m < NbMatieres; ++m) {
    TypeMatiere s = b.XiMatiere->NouvelArticle();
    s.Code = Matieres[m].Code;
    s.Libelle = Matieres[m].Libelle;
    s.LibelleLong = Matieres[m].Libelle;
    s.CouleurMatiere = Integer(alea.Entre(0x1000000));
    s.ValeurTriMatiere = Integer(m + 1);
    s.EstLVE = m == 3 || m == 8 || m == 9;
    matieres[m] = CreerArticle(b.XiMatiere, s);
  }

  // Names: distinct (name, first name) pairs, drawn once for pupils and teachers.
  std::vector<Cardinal> paires(NbNoms * NbPrenoms);
  for (Cardinal i = 0; i < paires.size(); ++i) paires[i] = i;
  for (Cardinal i = Cardinal(paires.size()) - 1; i > 0; --i) std::swap(paires[i], paires[alea.Entre(i + 1)]);

  // Teachers: ten per subject, each with three logins, a constraints record and a status.
  Cardinal professeurs[NbProfesseurs];
  for (Cardinal p = 0; p < NbProfesseurs; ++p) {
    const Cardinal paire = paires[NbEleves + p];
    const String nom = Noms[paire / NbPrenoms], prenom = Prenoms[paire % NbPrenoms];
    const String login = Minuscules(prenom.substr(0, 1) + nom) + IntToStr(Integer(p + 1));
    TypeContraintesProfesseur contraintes = b.XiContraintesProfesseur->NouvelArticle();
    contraintes.MaxHeuresParJour = 6 + alea.Entre(3);
    TypeProfesseur prof = b.XiProfesseur->NouvelArticle();
    prof.Nom = nom;
    prof.Prenom = prenom;
    prof.AbreviationNom = nom.substr(0, 3);
    prof.NumeroCivilite = paire % NbPrenoms >= PremierPrenomMasculin ? monsieur : madame;
    prof.NumeroContraintes = CreerArticle(b.XiContraintesProfesseur, contraintes);
    prof.NumeroAuthentifiant = CreerLogin(b.XiAuthentifiant, TypeGenreAuthentifiant::GAut_Kelvra,
                                          TypeGenreConnexion::GConnex_PersonnelProfs, login, alea);
    prof.NumeroAuthentifiantENT = CreerLogin(b.XiAuthentifiant, TypeGenreAuthentifiant::GAut_ENT,
                                             TypeGenreConnexion::GConnex_PersonnelProfs, login, alea);
    prof.NumeroAuthentifiantQuillary = CreerLogin(b.XiAuthentifiant, TypeGenreAuthentifiant::GAut_Kelvra,
                                                  TypeGenreConnexion::GConnex_PersonnelProfs, login + u".q", alea);
    prof.NumeroMatierePref = matieres[p / ProfesseursParMatiere];
    if (p % 7 == 3) prof.NumeroStatut = contractuel;
    prof.DateNaissance = TDateTime(Double(22000 + alea.Entre(12000)));
    prof.NUMEN = u"NUMEN" + IntToStr(Integer(10000000 + p));
    prof.CodeProfesseur = IntToStr(Integer(p + 1));
    professeurs[p] = CreerArticle(b.XiProfesseur, prof);
  }

  // Classes: fifteen a level, each with its constraints record and its form teacher.
  Cardinal classes[NbClasses];
  for (Cardinal c = 0; c < NbClasses; ++c) {
    TypeContraintesClasse contraintes = b.XiContraintesClasse->NouvelArticle();
    contraintes.MaxHeuresParJour = 7;
    TypeClasse classe = b.XiClasse->NouvelArticle();
    classe.Nom = String(1, char16_t(u'6' - c / 15)) + String(1, char16_t(u'A' + c % 15));
    classe.NumeroNiveau = niveaux[c / 15];
    classe.NumeroContraintes = CreerArticle(b.XiContraintesClasse, contraintes);
    classe.NumeroProfPrincipal = professeurs[(c * 7) % NbProfesseurs];
    classe.Effectif = ElevesParClasse;
    classes[c] = CreerArticle(b.XiClasse, classe);
  }

  // Pupils, each with two logins and a place in a class for the year.
  std::vector<Cardinal> eleves(NbEleves);
  for (Cardinal e = 0; e < NbEleves; ++e) {
    const Cardinal paire = paires[e], c = e / ElevesParClasse;
    const String nom = Noms[paire / NbPrenoms], prenom = Prenoms[paire % NbPrenoms];
    const String login = Minuscules(prenom.substr(0, 1) + nom) + IntToStr(Integer(e + 1));
    TypeEleve eleve = b.XiEleve->NouvelArticle();
    eleve.Nom = nom;
    eleve.Prenom = prenom;
    eleve.NumeroCivilite = paire % NbPrenoms >= PremierPrenomMasculin ? monsieur : madame;
    eleve.InfoNaissance.Sexe = paire % NbPrenoms < PremierPrenomMasculin;
    // Born in the year their level gives (6e: 2015), a few a year behind.
    eleve.InfoNaissance.Date =
        TDateTime(Double(42005 - 365 * Integer(c / 15) - (alea.Entre(20) == 0 ? 365 : 0) + Integer(alea.Entre(365))));
    eleve.NumeroNational = IntToStr(Integer(100000000 + e * 7)) + u"AB";
    eleve.NumeroDansEtablissement = IntToStr(Integer(2026000 + e));
    eleve.DateEntreeEtablissement = TDateTime(RentreeScolaire - 365.0 * Double(c / 15));
    eleve.ScolariteActive.Redoublant = alea.Entre(25) == 0;
    eleve.NumeroAuthentifiant = CreerLogin(b.XiAuthentifiant, TypeGenreAuthentifiant::GAut_Kelvra,
                                           TypeGenreConnexion::GConnex_Eleves, login, alea);
    eleve.NumeroAuthentifiantENT = CreerLogin(b.XiAuthentifiant, TypeGenreAuthentifiant::GAut_ENT,
                                              TypeGenreConnexion::GConnex_Eleves, login, alea);
    eleves[e] = CreerArticle(b.XiEleve, eleve);
    TypeRelationRessourceEleve place = b.XiRelationRessourceEleve->NouvelArticle();
    place.GenreRessource = TypeGenreRessource::Classe;
    place.NumeroRessource = classes[c];
    place.NumeroEleve = eleves[e];
    place.DateDebut = TDateTime(RentreeScolaire);
    place.DateFin = TDateTime(TXiRelationRessourceEleve::DateSansFin);
    CreerArticle(b.XiRelationRessourceEleve, place);
  }

  // Services: ten a class, the subject's teachers sharing the classes.
  std::vector<Cardinal> services(NbServices);
  for (Cardinal s = 0; s < NbServices; ++s) {
    const Cardinal c = s / ServicesParClasse, m = MatiereDeService(c, s % ServicesParClasse);
    TypeService service = b.XiService->NouvelArticle();
    service.GenreService = TypeGenreService::GS_Matiere;
    service.NumeroMatiere = matieres[m];
    service.NumeroClasse = classes[c];
    service.NumeroProfesseur = professeurs[m * ProfesseursParMatiere + c % ProfesseursParMatiere];
    service.VolumeHoraire = 2 + alea.Entre(3);
    services[s] = CreerArticle(b.XiService, service);
  }

  // The year's assignments, in turn over the services, each graded as it is given back.
  for (Cardinal k = 0; k < NbDevoirs; ++k) {
    const Cardinal s = k % NbServices, rang = k / NbServices, c = s / ServicesParClasse;
    TypeDevoir devoir = b.XiDevoir->NouvelArticle();
    Byte guid[16];
    for (Byte& o : guid) o = Byte(alea.Entre(256));
    devoir.IdentifiantGUID = TGUID::DepuisOctets(guid);
    devoir.NumeroService = services[s];
    const Double jour = PremierLundiDesCours + 7.0 * Double(rang * 42 / 34) + Double(k % 5);
    devoir.DateDevoir = TDateTime(jour);
    devoir.DateCreation = TDateTime(jour - 2 + Double(k % 97) / 100);
    devoir.DatePublication = TDateTime(jour + 7);
    devoir.Coefficient = alea.Entre(4) == 0 ? ComposerNote(2, 0) : ComposerNote(1, 0);
    devoir.Bareme = ComposerNote(20, 0);
    devoir.NatureDevoir = NaturesDevoir[alea.Entre(sizeof(NaturesDevoir) / sizeof(NaturesDevoir[0]))];
    if (alea.Entre(5) == 0) devoir.Commentaire = u"Chapitre " + IntToStr(Integer(rang + 1));
    devoir.Facultatif = alea.Entre(40) == 0;
    const Cardinal numeroDevoir = CreerArticle(b.XiDevoir, devoir);
    const Cardinal premier = c * ElevesParClasse;
    const bool classeEntiere = (k + rang) % 2 == 0;
    const Cardinal nombre = classeEntiere ? ElevesParClasse : ElevesParGroupe;
    const Cardinal decalage = classeEntiere ? 0 : (k / 2) % ElevesParClasse;
    for (Cardinal i = 0; i < nombre; ++i) {
      TypeNoteDEleve note = b.XiNoteDEleve->NouvelArticle();
      note.NumeroDevoir = numeroDevoir;
      note.NumeroEleve = eleves[premier + (decalage + i) % ElevesParClasse];
      note.Note = NoteAuHasard(alea);
      CreerArticle(b.XiNoteDEleve, note);
    }
  }
}

// ---- Record images: columns, checksums, SQLite rows --------------------------------------------

// One stored value of a record: a column of its SQLite table.
struct TypeColonne {
  std::string Nom;
  std::size_t Offset = 0;
  PTypeInfo Type = nullptr;
  enum TypeGenre { Entier, Reel, Texte, Octets, TableauDynamique } Genre = Octets;
  Integer Taille = 0;
  bool Signe = false;
};

void AjouterColonnes(std::vector<TypeColonne>& AColonnes, const std::string& ANom, std::size_t AOffset,
                     PTypeInfo AType) {
  TypeColonne c{ANom, AOffset, AType};
  c.Taille = AType->Size;
  switch (AType->Kind) {
    case TTypeKind::tkRecord:
    case TTypeKind::tkMRecord:
      if (!AType->Fields.empty()) {
        for (const TFieldInfo& f : AType->Fields)
          AjouterColonnes(AColonnes, ANom.empty() ? std::string(f.Name) : ANom + "_" + std::string(f.Name),
                          AOffset + f.Offset, f.Type);
        return;
      }
      break;
    case TTypeKind::tkArray:
      if (AType->ElemType && AType->ElemCount > 0 && (AType->ElemType->Gere || AType->ElemCount <= 16)) {
        const std::size_t pas = std::size_t(AType->Size / AType->ElemCount);
        for (Integer i = 0; i < AType->ElemCount; ++i)
          AjouterColonnes(AColonnes, ANom + "_" + std::to_string(i), AOffset + std::size_t(i) * pas, AType->ElemType);
        return;
      }
      break;
    case TTypeKind::tkUString:
      c.Genre = TypeColonne::Texte;
      break;
    case TTypeKind::tkDynArray:
      if (!AType->ElemType || AType->ElemType->Gere)
        throw std::runtime_error("tableau dynamique non pris en charge : " + ANom);
      c.Genre = TypeColonne::TableauDynamique;
      break;
    case TTypeKind::tkFloat:
      if (AType->Size == 8) c.Genre = TypeColonne::Reel;
      break;
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64:
    case TTypeKind::tkSet:
      if (AType->Size <= 8) {
        c.Genre = TypeColonne::Entier;
        c.Signe = AType->Kind == TTypeKind::tkInt64 ||
                  (AType->Kind == TTypeKind::tkInteger &&
                   (AType->OrdType == TOrdType::otSByte || AType->OrdType == TOrdType::otSWord ||
                    AType->OrdType == TOrdType::otSLong));
      }
      break;
    default:
      if (AType->Gere) throw std::runtime_error("champ non pris en charge : " + ANom);
      break;
  }
  AColonnes.push_back(c);
}

std::vector<TypeColonne> Colonnes(PTypeInfo AType) {
  std::vector<TypeColonne> r;
  AjouterColonnes(r, "", 0, AType);
  return r;
}

Int64 LireEntier(const Byte* p, const TypeColonne& c) {
  std::uint64_t v = 0;
  std::memcpy(&v, p, std::size_t(c.Taille));
  if (c.Signe && c.Taille < 8 && (v >> (8 * c.Taille - 1)) & 1) v |= ~std::uint64_t(0) << (8 * c.Taille);
  return Int64(v);
}

// FNV-1a over the values of a record: strings by content, everything else by its bytes.
struct THachage {
  std::uint64_t H = 0xCBF29CE484222325ull;
  void Ajouter(const void* p, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) H = (H ^ static_cast<const Byte*>(p)[i]) * 0x100000001B3ull;
  }
};

std::uint64_t HacherArticle(const void* AArticle, const std::vector<TypeColonne>& AColonnes) {
  THachage h;
  const auto* base = static_cast<const Byte*>(AArticle);
  for (const TypeColonne& c : AColonnes) {
    const Byte* p = base + c.Offset;
    switch (c.Genre) {
      case TypeColonne::Texte: {
        const String& s = *reinterpret_cast<const String*>(p);
        const std::uint64_t n = s.size();
        h.Ajouter(&n, sizeof n);
        h.Ajouter(s.data(), s.size() * sizeof(char16_t));
        break;
      }
      case TypeColonne::TableauDynamique: {
        void* tableau = const_cast<Byte*>(p);
        const Integer n = c.Type->LongueurTableau(tableau);
        h.Ajouter(&n, sizeof n);
        if (n > 0) h.Ajouter(c.Type->ElementTableau(tableau, 0), std::size_t(n) * std::size_t(c.Type->ElemType->Size));
        break;
      }
      default:
        h.Ajouter(p, std::size_t(c.Taille));
        break;
    }
  }
  return h.H;
}

// What a table holds: its record count and the sum of its records' checksums (the order of
// the records does not count).
struct TypeEmpreinte {
  Int64 Nombre = 0;
  std::uint64_t Somme = 0;
  bool operator==(const TypeEmpreinte&) const = default;
};
using TypeEmpreintes = std::map<std::string, TypeEmpreinte>;

TypeEmpreintes Empreintes(const TBaseXiVer& ATables) {
  TypeEmpreintes r;
  for (const TypeTableStockee& t : TablesStockees) {
    const auto colonnes = Colonnes(t.TypeArticle());
    TXiClientServeur_* table = t.Table(ATables);
    TypeEmpreinte& e = r[StringToUtf8(t.Tag)];
    for (Cardinal n : *table) {
      ++e.Nombre;
      e.Somme += HacherArticle(table->ContenuDe(n), colonnes);
    }
  }
  return r;
}

void ComparerEmpreintes(const TypeEmpreintes& AAttendues, const TypeEmpreintes& ALues, const char* AQui) {
  for (const auto& [tag, e] : AAttendues) {
    const auto it = ALues.find(tag);
    if (it == ALues.end() || !(it->second == e))
      throw std::runtime_error(std::string(AQui) + " : la table " + tag + " diffère de la base construite");
  }
}

// ---- SQLite: the same columns, the unique indexes, the same rows ---------------------------------

std::string NomColonne(const String& ANomChamp) {
  std::string r = StringToUtf8(ANomChamp);
  for (char& c : r)
    if (c == '.' || c == '[' || c == ']') c = '_';
  while (!r.empty() && r.back() == '_') r.pop_back();
  return r;
}

struct TypeTableSqlite {
  std::string Nom;
  std::vector<TypeColonne> Colonnes;
  std::vector<std::string> Creation;  // the table and its unique indexes
  std::string Insertion, Lecture;
  const TypeTableStockee* Source = nullptr;
};

std::vector<TypeTableSqlite> SchemaSqlite(const TBaseXiVer& ATables) {
  std::vector<TypeTableSqlite> r;
  for (const TypeTableStockee& t : TablesStockees) {
    TypeTableSqlite s;
    s.Source = &t;
    s.Nom = "t_" + StringToUtf8(t.Tag);
    s.Colonnes = Colonnes(t.TypeArticle());
    std::string colonnes, valeurs, liste;
    for (const TypeColonne& c : s.Colonnes) {
      const char* genre = c.Genre == TypeColonne::Entier  ? "INTEGER"
                          : c.Genre == TypeColonne::Reel  ? "REAL"
                          : c.Genre == TypeColonne::Texte ? "TEXT"
                                                          : "BLOB";
      colonnes += (colonnes.empty() ? "" : ", ") + c.Nom + " " + (c.Nom == "Ident" ? "INTEGER PRIMARY KEY" : genre);
      liste += (liste.empty() ? "" : ", ") + c.Nom;
      valeurs += valeurs.empty() ? "?" : ", ?";
    }
    s.Creation.push_back("CREATE TABLE " + s.Nom + "(" + colonnes + ")");
    Integer numero = 0;
    for (TIndexComparaison_* index : Xi::ListeIndexUniques(t.Table(ATables))) {
      std::string cle;
      for (TInfoChamp* champ : index->GetChampsCompares()) {
        // A field of the key is a column, or a nested record: its columns.
        const std::string nom = NomColonne(champ->FNomChamp);
        bool trouve = false;
        for (const TypeColonne& c : s.Colonnes)
          if (c.Nom == nom || c.Nom.rfind(nom + "_", 0) == 0) {
            trouve = true;
            cle += (cle.empty() ? "" : ", ") + c.Nom + (c.Genre == TypeColonne::Texte ? " COLLATE NOCASE" : "");
          }
        if (!trouve) throw std::runtime_error("index de " + s.Nom + " : colonne inconnue " + nom);
      }
      // The identifier is the row's key already.
      if (cle.empty() || cle == "Ident") continue;
      s.Creation.push_back("CREATE UNIQUE INDEX " + s.Nom + "_u" + std::to_string(++numero) + " ON " + s.Nom + "(" +
                           cle + ")");
    }
    s.Insertion = "INSERT INTO " + s.Nom + "(" + liste + ") VALUES(" + valeurs + ")";
    s.Lecture = "SELECT " + liste + " FROM " + s.Nom;
    r.push_back(std::move(s));
  }
  return r;
}

void LierColonnes(sqlite3_stmt* AInsertion, const void* AArticle, const std::vector<TypeColonne>& AColonnes) {
  const auto* base = static_cast<const Byte*>(AArticle);
  int i = 0;
  for (const TypeColonne& c : AColonnes) {
    const Byte* p = base + c.Offset;
    ++i;
    switch (c.Genre) {
      case TypeColonne::Entier:
        sqlite3_bind_int64(AInsertion, i, LireEntier(p, c));
        break;
      case TypeColonne::Reel: {
        double v;
        std::memcpy(&v, p, sizeof v);
        sqlite3_bind_double(AInsertion, i, v);
        break;
      }
      case TypeColonne::Texte: {
        const String& s = *reinterpret_cast<const String*>(p);
        sqlite3_bind_text16(AInsertion, i, s.data(), int(s.size() * sizeof(char16_t)), SQLITE_STATIC);
        break;
      }
      case TypeColonne::TableauDynamique: {
        void* tableau = const_cast<Byte*>(p);
        const Integer n = c.Type->LongueurTableau(tableau);
        sqlite3_bind_blob(AInsertion, i, n > 0 ? c.Type->ElementTableau(tableau, 0) : "",
                          int(n) * c.Type->ElemType->Size, SQLITE_STATIC);
        break;
      }
      case TypeColonne::Octets:
        sqlite3_bind_blob(AInsertion, i, p, c.Taille, SQLITE_STATIC);
        break;
    }
  }
}

// A column read back into its place in the record.
void LireColonne(sqlite3_stmt* ALecture, int AIndice, void* AArticle, const TypeColonne& c) {
  Byte* p = static_cast<Byte*>(AArticle) + c.Offset;
  switch (c.Genre) {
    case TypeColonne::Entier: {
      const Int64 v = sqlite3_column_int64(ALecture, AIndice);
      std::memcpy(p, &v, std::size_t(c.Taille));
      break;
    }
    case TypeColonne::Reel: {
      const double v = sqlite3_column_double(ALecture, AIndice);
      std::memcpy(p, &v, sizeof v);
      break;
    }
    case TypeColonne::Texte: {
      const auto* t = static_cast<const char16_t*>(sqlite3_column_text16(ALecture, AIndice));
      const int n = sqlite3_column_bytes16(ALecture, AIndice);
      reinterpret_cast<String*>(p)->assign(t ? t : u"", std::size_t(n) / sizeof(char16_t));
      break;
    }
    case TypeColonne::TableauDynamique: {
      const void* o = sqlite3_column_blob(ALecture, AIndice);
      const Integer n = sqlite3_column_bytes(ALecture, AIndice) / c.Type->ElemType->Size;
      c.Type->DefinirLongueurTableau(p, n);
      if (n > 0) std::memcpy(c.Type->ElementTableau(p, 0), o, std::size_t(n) * std::size_t(c.Type->ElemType->Size));
      break;
    }
    case TypeColonne::Octets: {
      const void* o = sqlite3_column_blob(ALecture, AIndice);
      if (o && sqlite3_column_bytes(ALecture, AIndice) == c.Taille) std::memcpy(p, o, std::size_t(c.Taille));
      break;
    }
  }
}

// A connection at its best for this data: a page cache larger than the file and full
// synchronous commits (the engine flushes its journal and its snapshot).
std::unique_ptr<Sqlite> OuvrirSqlite(const std::string& AChemin) {
  auto q = std::make_unique<Sqlite>(AChemin);
  q->Exec("PRAGMA cache_size=-262144");
  q->Exec("PRAGMA synchronous=FULL");
  return q;
}

// The rows of our built base, copied once: what SQLite is given to store.
struct TypeLignes {
  const TypeTableSqlite* Table;
  std::vector<const void*> Articles;  // records of the reference base (it outlives the runs)
};

void RemplirSqlite(Sqlite& q, const std::vector<TypeLignes>& ALignes) {
  q.Exec("BEGIN");
  for (const TypeLignes& l : ALignes) {
    sqlite3_stmt* ins = q.Preparer(l.Table->Insertion.c_str());
    for (const void* a : l.Articles) {
      LierColonnes(ins, a, l.Table->Colonnes);
      q.Executer(ins);
    }
  }
  q.Exec("COMMIT");
}

void CreerSchemaSqlite(Sqlite& q, const std::vector<TypeTableSqlite>& ASchema) {
  q.Exec("BEGIN");
  for (const TypeTableSqlite& t : ASchema)
    for (const std::string& sql : t.Creation) q.Exec(sql);
  q.Exec("COMMIT");
}

// Records read back from SQLite, in blocks that never move (strings are not moved byte-wise).
class TArticlesLus {
 public:
  explicit TArticlesLus(PTypeInfo AType) : FType(AType) {}
  ~TArticlesLus() {
    for (Integer i = 0; i < FNombre; ++i) FType->Finaliser(Article(i));
  }
  TArticlesLus(const TArticlesLus&) = delete;
  TArticlesLus& operator=(const TArticlesLus&) = delete;
  void* Nouveau() {
    if (FNombre % ParBloc == 0) FBlocs.emplace_back(new Byte[std::size_t(ParBloc) * std::size_t(FType->Size)]);
    void* a = Article(FNombre++);
    FType->Initialiser(a);
    return a;
  }
  Integer Nombre() const { return FNombre; }
  void* Article(Integer i) const {
    return FBlocs[std::size_t(i / ParBloc)].get() + std::size_t(i % ParBloc) * std::size_t(FType->Size);
  }

 private:
  static constexpr Integer ParBloc = 4096;
  PTypeInfo FType;
  std::vector<std::unique_ptr<Byte[]>> FBlocs;
  Integer FNombre = 0;
};

// Every row of every table read back into records (timed), then their fingerprints.
TypeEmpreintes LireSqlite(const fs::path& AFichier, const std::vector<TypeTableSqlite>& ASchema, double& ASecondes) {
  std::vector<std::unique_ptr<TArticlesLus>> lus;
  ASecondes = Mesurer([&] {
    Sqlite q(AFichier.string());
    q.Exec("PRAGMA cache_size=-262144");
    for (const TypeTableSqlite& t : ASchema) {
      lus.push_back(std::make_unique<TArticlesLus>(t.Source->TypeArticle()));
      TArticlesLus& articles = *lus.back();
      sqlite3_stmt* sel = q.Preparer(t.Lecture.c_str());
      int rc;
      while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
        void* a = articles.Nouveau();
        for (std::size_t i = 0; i < t.Colonnes.size(); ++i) LireColonne(sel, int(i), a, t.Colonnes[i]);
      }
      bench::Verifier(rc, q.Db());
    }
  });
  TypeEmpreintes r;
  for (std::size_t k = 0; k < ASchema.size(); ++k) {
    TypeEmpreinte& e = r[StringToUtf8(ASchema[k].Source->Tag)];
    for (Integer i = 0; i < lus[k]->Nombre(); ++i) {
      ++e.Nombre;
      e.Somme += HacherArticle(lus[k]->Article(i), ASchema[k].Colonnes);
    }
  }
  return r;
}

// ---- Our side ------------------------------------------------------------------------------------

// A new base file, then (timed) the school filled through the tables in one base transaction,
// committed. With AJournal the base records its changes (as a base open for work does): the
// commit appends the transaction's orders to the base file's journal; otherwise the records
// reach the file at the next save.
double ConstruireNous(const fs::path& AFichier, std::unique_ptr<TBaseEcole>* AGarder = nullptr, bool AJournal = false) {
  auto b = std::make_unique<TBaseEcole>();
  fs::remove(AFichier);
  IPtr<IErreur> erreur;
  b->Base->CreerNouvelleBase(NomBase(AFichier), {}, erreur, nullptr, 0, 0, nullptr, TNetBase::TInitialisateurDonnees());
  VerifierErreur(erreur, "création");
  if (AJournal) {
    b->Base->SetSuiviModifications(true);
    b->Base->SetCommandesImmediates(true);
  }
  const double s = Mesurer([&] {
    IPtr<ITransactionBase> transaction = b->Tables->OuvrirTransaction(false);
    Remplir(*b->Tables);
    transaction->Valider();
  });
  if (AGarder) *AGarder = std::move(b);
  return s;
}

double Enregistrer(TBaseEcole& ABase) {
  IPtr<IResultat> resultat;
  const double s = Mesurer([&] { ABase.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr); });
  VerifierResultat(resultat, "enregistrement");
  return s;
}

// The base opened into new objects and every index of every table brought up to date (the
// indexes that are not unique place their entries on first use): the base as ready as the
// built one.
// Without AIndex, the indexes that wait for their first use are left waiting.
std::unique_ptr<TBaseEcole> Ouvrir(const fs::path& AFichier, double& ASecondes, bool AIndex = true) {
  auto b = std::make_unique<TBaseEcole>();
  IPtr<IResultat> resultat;
  ASecondes = Mesurer([&] {
    b->Base->LireBase(NomBase(AFichier), {}, resultat, nullptr, 0, 0, nullptr);
    for (Integer i = 0; AIndex && i < b->Tables->NombreTables(); ++i)
      for (THookXi* h : b->Tables->GetTableParIndice(i)->Hooks())
        if (auto* index = dynamic_cast<TIndexXi*>(h)) index->NombreElements();
  });
  VerifierResultat(resultat, "lecture");
  return b;
}

void SupprimerSqlite(const fs::path& AFichier) {
  for (const char* suffixe : {"", "-journal", "-wal", "-shm"}) fs::remove(AFichier.string() + suffixe);
}

// "--profile=build|journal|save|open": that step of our side alone, ten times after the
// reference base is made, for a profiler.
void Profiler(const std::string& AEtape, TBaseEcole& AReference, const fs::path& ADossier,
              const fs::path& AInstantane) {
  double total = 0;
  for (int i = 0; i < 10; ++i) {
    double s = 0;
    if (AEtape == "build")
      s = ConstruireNous(ADossier / "construction.ver");
    else if (AEtape == "journal")
      s = ConstruireNous(ADossier / "construction.ver", nullptr, true);
    else if (AEtape == "save")
      s = Enregistrer(AReference);
    else if (AEtape == "open")
      Ouvrir(AInstantane, s);
    else
      throw std::runtime_error("étape inconnue : " + AEtape);
    total += s;
  }
  std::printf("%s: %.1f ms a run\n", AEtape.c_str(), total * 100);
}

void Executer(const fs::path& ADossier, int ARepetitions, const std::string& AProfil) {
  std::printf("load before the runs: %s\n", bench::ChargeMachine().c_str());
  // The reference base: built, saved, kept open; the saves rewrite its file.
  const fs::path fichier = ADossier / "ecole.ver";
  std::unique_ptr<TBaseEcole> reference;
  const double premiere = ConstruireNous(fichier, &reference);
  const Int64 avecJournal = Int64(fs::file_size(fichier));
  Enregistrer(*reference);
  // The reference base keeps its file open and locked: the openings read a copy of it.
  const fs::path instantane = ADossier / "instantane.ver";
  fs::copy_file(fichier, instantane, fs::copy_options::overwrite_existing);
  if (!AProfil.empty()) return Profiler(AProfil, *reference, ADossier, instantane);
  const TypeEmpreintes attendues = Empreintes(*reference->Tables);
  std::printf("first build %.0f ms; base file with the build's orders %lld bytes\n", premiere * 1e3,
              static_cast<long long>(avecJournal));
  std::printf("\n%-26s %10s %16s\n", "table", "records", "checksum");
  Int64 total = 0;
  for (const auto& [tag, e] : attendues) {
    std::printf("%-26s %10lld %016llx\n", tag.c_str(), static_cast<long long>(e.Nombre),
                static_cast<unsigned long long>(e.Somme));
    total += e.Nombre;
  }
  std::printf("%-26s %10lld\n", "(all)", static_cast<long long>(total));
  if (attendues.at("NOTEDELEVE").Nombre != NbNotes || attendues.at("DEVOIR").Nombre != NbDevoirs ||
      attendues.at("ELEVE").Nombre != NbEleves || attendues.at("PROFESSEUR").Nombre != NbProfesseurs ||
      attendues.at("CLASSE").Nombre != NbClasses)
    throw std::runtime_error("l'école construite n'a pas la taille prévue");

  // SQLite: the same rows, from the reference base.
  const std::vector<TypeTableSqlite> schema = SchemaSqlite(*reference->Tables);
  std::vector<TypeLignes> lignesSql;
  for (const TypeTableSqlite& t : schema) {
    TypeLignes l{&t, {}};
    TXiClientServeur_* table = t.Source->Table(*reference->Tables);
    for (Cardinal n : *table) l.Articles.push_back(table->ContenuDe(n));
    lignesSql.push_back(std::move(l));
  }
  const fs::path fichierSql = ADossier / "ecole.sqlite";
  const auto construireSqlite = [&](const std::string& AChemin) {
    if (AChemin != ":memory:") SupprimerSqlite(AChemin);
    auto q = OuvrirSqlite(AChemin);
    CreerSchemaSqlite(*q, schema);
    const double s = Mesurer([&] { RemplirSqlite(*q, lignesSql); });
    return std::make_pair(s, std::move(q));
  };
  construireSqlite(fichierSql.string());
  auto memoire = construireSqlite(":memory:").second;
  double secondes = 0;
  ComparerEmpreintes(attendues, LireSqlite(fichierSql, schema, secondes), "SQLite");
  const Int64 tailleNous = Int64(fs::file_size(fichier)), tailleSql = Int64(fs::file_size(fichierSql));
  std::size_t indexSql = 0;
  for (const TypeTableSqlite& t : schema) indexSql += t.Creation.size() - 1;
  std::printf("SQLite: %zu tables, %zu unique indexes besides the row keys\n", schema.size(), indexSql);

  std::vector<bench::Ligne> lignes;
  lignes.push_back({"build in memory",
                    {"", [&] { return ConstruireNous(ADossier / "construction.ver"); }},
                    {{"in memory, one transaction", [&] { return construireSqlite(":memory:").first; }}}});
  Int64 tailleJournal = 0;
  lignes.push_back({"build, orders journaled",
                    {"",
                     [&] {
                       const double s = ConstruireNous(ADossier / "journal.ver", nullptr, true);
                       tailleJournal = Int64(fs::file_size(ADossier / "journal.ver"));
                       return s;
                     }},
                    {{"file, one transaction, FULL",
                      [&] { return construireSqlite((ADossier / "construction.sqlite").string()).first; }}}});
  // Durable on both sides: our build then its save, against SQLite's build in its file.
  lignes.push_back({"build + save",
                    {"",
                     [&] {
                       std::unique_ptr<TBaseEcole> b;
                       const double s = ConstruireNous(ADossier / "construction.ver", &b);
                       return s + Enregistrer(*b);
                     }},
                    {{"file, one transaction, FULL",
                      [&] { return construireSqlite((ADossier / "construction.sqlite").string()).first; }}}});
  lignes.push_back({"save",
                    {"", [&] { return Enregistrer(*reference); }},
                    {{"backup API to a durable file",
                      [&] {
                        const fs::path cible = ADossier / "sauvegarde.sqlite";
                        SupprimerSqlite(cible);
                        return Mesurer([&] {
                          Sqlite q(cible.string());
                          q.Exec("PRAGMA synchronous=FULL");
                          sqlite3_backup* s = sqlite3_backup_init(q.Db(), "main", memoire->Db(), "main");
                          if (!s) throw std::runtime_error(sqlite3_errmsg(q.Db()));
                          const int rc = sqlite3_backup_step(s, -1);
                          sqlite3_backup_finish(s);
                          if (rc != SQLITE_DONE) throw std::runtime_error("sqlite3_backup_step");
                        });
                      }},
                     {"cp + fsync of our file",
                      [&] { return Mesurer([&] { bench::CopierAvecFsync(fichier, ADossier / "copie.ver"); }); }}}});
  const bench::Cote lireSqlite{"read every row into records", [&] {
                                 double s = 0;
                                 ComparerEmpreintes(attendues, LireSqlite(fichierSql, schema, s), "SQLite");
                                 return s;
                               }};
  for (const bool index : {true, false})
    lignes.push_back({index ? "open" : "open, lazy indexes",
                      {"",
                       [&, index] {
                         double s = 0;
                         auto b = Ouvrir(instantane, s, index);
                         ComparerEmpreintes(attendues, Empreintes(*b->Tables), "base relue");
                         return s;
                       }},
                      {lireSqlite}});
  bench::ComparerAvecCharge(lignes, ARepetitions);
  std::printf("\nfile size: ours %lld bytes, SQLite %lld bytes, ratio %.3f\n", static_cast<long long>(tailleNous),
              static_cast<long long>(tailleSql), double(tailleNous) / double(tailleSql));
  std::printf("base file with the build's orders journaled: %lld bytes\n", static_cast<long long>(tailleJournal));
  std::printf("load after the runs: %s\n", bench::ChargeMachine().c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // "--formats": the tables whose file format is built are stored by their layouts (the format
  // units' instantiators), the others by the bench's form; without it every table by the bench's.
  bool avecFormats = false;
  for (int i = 1; i < argc; ++i) avecFormats = avecFormats || std::string(argv[i]) == "--formats";
  if (avecFormats)
    formats::DeclarerUnites();
  else
    database::DeclarerUnites();
  DemarrerUnites();
  for (const TypeTableStockee& t : TablesStockees)
    if (!NetBaseKel::GetInstanciateur(t.Tag)) NetBaseKel::DefinirInstanciateur(t.Tag, t.Instanciateur);
  fs::path dossier;
  const int code = bench::Lancer([&] {
    std::string profil;
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]).rfind("--profile=", 0) == 0) profil = std::string(argv[i]).substr(10);
    dossier = bench::DossierTemporaire(NomProgramme);
    Executer(dossier, bench::Repetitions(argc, argv, 3), profil);
  });
  std::error_code ignore;
  if (!dossier.empty()) fs::remove_all(dossier, ignore);
  for (const TypeTableStockee& t : TablesStockees) NetBaseKel::DefinirInstanciateur(t.Tag, nullptr);
  ArreterUnites();
  return code;
}
