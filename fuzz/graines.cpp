// Writes the seed corpora of the fuzz targets with the program's own writers:
//   graines <corpus folder>   (one sub-folder per target, as fuzz/corpus/ holds them)
// (in the ordinary build: fuzz_rejouer graines <corpus folder>)
// A seed of a target whose first byte chooses a version or a format carries that byte first.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Demarrage.h"
#include "formats/Demarrage.h"
#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/NetFichier.h"
#include "engine/journal/FSFichierCommandes.h"
#include "engine/journal/FichierReseau.h"
#include "foundation/serialization/BinaryFormatter.h"
#include "foundation/serialization/FluxTexte.h"
#include "foundation/stores/DBase.h"
#include "foundation/stores/SauvegardeurXML.h"
#include "fuzz/BaseMonoFichierFuzz.h"
#include "fuzz/BaseParametresFuzz.h"
#include "fuzz/BaseParametresUtilisateurFuzz.h"
#include "fuzz/Fuzz.h"
#include "fuzz/TableMultiFichierFuzz.h"
#include "platform/rtl/DateTime.h"
#include "platform/zip/Zipper.h"
#include "screens/files/VerParametresUtilisateur.h"
#include "tests/engine/versions/VerOldFichierEssai.h"
#include "tests/database/BaseEcoleEssai.h"
#include "tests/formats/FormatsEssai.h"
#include "tables/tables/TableKel_Civilite.h"
#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_ClassePrev.h"
#include "tables/tables/TableKel_ContraintesClasse.h"
#include "tables/tables/TableKel_Entete.h"
#include "tables/tables/TableKel_Etablissement.h"
#include "tables/tables/TableKel_EtablissementBase.h"
#include "tables/tables/TableKel_MaquetteReleve.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_Pays.h"
#include "tables/tables/TableKel_Authentifiant.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_RegimeSortie.h"

namespace graines {

using namespace ql;
namespace fs = std::filesystem;

fs::path gRacine;

void Ecrire(const std::string& cible, const std::string& nom, const std::string& octets) {
  fs::create_directories(gRacine / cible);
  std::ofstream(gRacine / cible / nom, std::ios::binary) << octets;
}

std::string LireTout(const String& nom) {
  std::ifstream f(CheminSysteme(nom), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Contenu(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<std::size_t>(flux.GetSize()));
}

std::string Contenu(essai_parametres::Banc& banc) {
  const auto octets = banc.Ecrits();
  return std::string(octets.begin(), octets.end());
}

// The school's single-file base: a snapshot of three records, then the same with a journal of a
// creation, two modifications and a deletion. Answers the snapshot's bytes and the journal's.
std::pair<std::string, std::string> BasesMonoFichier(const String& liste) {
  const String nom = fuzz::DossierFuzz() + u"/graine" + liste + u".ver";
  std::string instantane, journalise;
  {
    fuzz::TBaseOuverte o;
    if (liste == u"Quillary")
      o.Base->SetGestionnaireFichier(
          static_cast<IListeNetFormatterClass*>(Construire<TListeNetFormatterClassQuillary>()));
    IPtr<IErreur> erreur;
    o.Base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr);
    for (Integer v : {100, 200, 300}) o.Creer(v);
    IPtr<IResultat> resultat;
    o.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    instantane = LireTout(nom);
    o.Base->SetSuiviModifications(true);
    o.Base->SetCommandesImmediates(true);
    const Cardinal quatrieme = o.Creer(400);
    o.Modifier(quatrieme, 401);
    o.Modifier(o.Table()->NumeroDepuisIdent(1), 101);
    o.Table()->Supprimer(o.Table()->NumeroDepuisIdent(2));
    journalise = LireTout(nom);
  }
  DeleteFile(nom);
  return {instantane, journalise};
}

void Bases() {
  const auto [instantane, journalise] = BasesMonoFichier(u"Verdane");
  Ecrire("netdatabase", "trois-articles", instantane);
  Ecrire("netdatabase", "avec-journal", journalise);
  Ecrire("reconnaissance", "ver-mono-fichier", instantane);
  Ecrire("commandes", "journal", journalise.substr(instantane.size()));
  Ecrire("commandes", "vide", "");
  const auto [professeur, professeurJournal] = BasesMonoFichier(u"Quillary");
  Ecrire("reconnaissance", "professeur", professeur);
  Ecrire("professeur", "actuel", std::string(1, '\x80') + professeur);
  Ecrire("professeur", "actuel-journal", std::string(1, '\x80') + professeurJournal);
}

// Record orders in each order file format, over the base's table.
void Commandes() {
  fuzz::TBaseOuverte o;
  const String nom = fuzz::DossierFuzz() + u"/graine-commandes.ver";
  IPtr<IErreur> erreur;
  o.Base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr);
  const Cardinal numero = o.Creer(500);
  TNetXi* table = o.Base->ChercherTable(u"ELEVES");
  TMemoryStream flux;
  {
    const IPtr<IBinaryFormatter> ecrivain(Construire<TBinaryFormatter>(TEncoding::UTF8(), true, &flux, false));
    for (TypeModificationArticle genre : {TypeModificationArticle::Creation, TypeModificationArticle::Modification,
                                          TypeModificationArticle::Suppression}) {
      Possede<TCommandeModificationArticle> commande(
          Construire<TCommandeModificationArticle>(table, numero, genre));
      TFSFichierCommandes::Format()->Serialiser(static_cast<IFSFichierCommandes*>(commande.get()), ecrivain.get());
    }
  }
  Ecrire("commandes", "format-fichier", std::string(1, '\0') + Contenu(flux));
  o.Base.reset();
  DeleteFile(nom);
}

// Tables files of an old multi-file base: the identifier counter, the record it skips, then
// 8-byte records (identifier, value). The first seed carries the header its formatter makes; the
// others have the target make it (first byte 0x80) and vary the records: none, a counter below
// the identifiers, a record cut short, many records.
void MultiFichier() {
  const auto entier = [](std::string& octets, std::uint32_t v) { octets.append(reinterpret_cast<const char*>(&v), 4); };
  const auto table = [&entier](std::uint32_t compteur, std::uint32_t nombre) {
    std::string octets;
    entier(octets, compteur);
    entier(octets, 0);
    entier(octets, 0);
    for (std::uint32_t i = 1; i <= nombre; ++i) {
      entier(octets, i);
      entier(octets, 10 * i);
    }
    return octets;
  };
  Ecrire("multifichier", "table-compteur", std::string(1, '\0') + fuzz::EnteteTableCompteur() + table(2, 2));
  Ecrire("multifichier", "entete-fait-vide", std::string(1, '\x80') + table(0, 0));
  Ecrire("multifichier", "entete-fait-compteur-bas", std::string(1, '\x80') + table(1, 3));
  Ecrire("multifichier", "entete-fait-coupe", std::string(1, '\x80') + table(2, 2).substr(0, 25));
  Ecrire("multifichier", "entete-fait-cent", std::string(1, '\x80') + table(100, 100));
}

// The parameter area in the current layout and in the old ones, and the old blocks.
void Parametres() {
  for (Byte majeure : {10, 11, 12, 19, 20, 21}) {
    const Byte choix = static_cast<Byte>(majeure - 8);
    auto base = fuzz::BaseParametres(choix);
    essai_parametres::Banc banc;
    IPtr<IErreur> erreur;
    CreerPossede<TNetFichierParametresKelvra>(base.get(), nullptr)->EcrireParametres(banc.F.get(), erreur);
    Ecrire("parametres", "kelvra-" + std::to_string(majeure), std::string(1, static_cast<char>(choix | 0x80)) + Contenu(banc));
    Ecrire("parametres", "ver-" + std::to_string(majeure), std::string(1, static_cast<char>(choix)) + Contenu(banc));
  }
  for (int majeure : {10, 11, 12, 15, 19}) {
    essai_parametres::Banc banc;
    essai_parametres::EcrireTym(banc, majeure);
    Ecrire("blocs_anciens", "tym-" + std::to_string(majeure),
           std::string(1, static_cast<char>(majeure - 8)) + Contenu(banc));
  }
  essai_parametres::Banc iet;
  iet.Chaine("IET");
  for (int i = 0; i < 13; ++i) iet.Chaine("Collège");
  Ecrire("blocs_anciens", "iet", std::string(1, static_cast<char>(0x80 | 2)) + Contenu(iet));
  // The old teacher file: its first word, its parameter area and two records of its first table.
  TypeEnteteNombres nombres{};
  nombres[0] = 2;
  nombres[100] = 1;
  using namespace essai_ancien;
  const std::string fichier = Mot(0xFFFF) + ZoneAncienne({10, 2, 0, 0}, nombres).Octets_ + Entier(7) +
                              Entier(8) + Repete(52, 'c');
  Ecrire("professeur", "ancien", std::string(1, '\x02') + fichier);
  Ecrire("multifichier", "ancien-mono-fichier", std::string(1, '\x02') + fichier);
}

// A user's settings file, written by the base's own writer: the defaults, every value set, and a
// long list.
void ParametresUtilisateur() {
  fuzz::TBaseUtilisateurOuverte o;
  const String fichier = o.Fichier();
  const auto ecrire = [&](const std::string& nom) {
    o.Base->EcrireFichierParametresUtilisateur(fichier, nullptr);
    Ecrire("parametres_utilisateur", nom, LireTout(fichier));
  };
  ecrire("defauts");
  o.Base->Reglage = 0x1234;
  o.Base->Nom = u"Mme Dupré";
  o.Base->Drapeau = true;
  o.Base->Rapport = 12.5;
  o.Base->Liste = {1, -2, 3};
  ecrire("reglages");
  o.Base->Liste.assign(100, 7);
  ecrire("longue-liste");
  DeleteFile(fichier);
}

// The user preference stream: the defaults, then settings of each kind and extraction blocks.
void Preferences() {
  using namespace VerParametresUtilisateur;
  auto ecrire = [](const std::string& nom) {
    TMemoryStream flux;
    EcrireParametresUtilisateur(flux);
    std::string octets(static_cast<std::size_t>(flux.GetSize()), '\0');
    flux.SetPosition(0);
    flux.ReadBuffer(octets.data(), flux.GetSize());
    Ecrire("preferences", nom, octets);
  };
  InitialiserParametresUtilisateur();
  ecrire("defauts");
  TParametresUtilisateur& p = Courants();
  p.CalculSurmark = true;
  p.Colonnes.push_back({2, 30, u"ColStagiairePeriode", 1, u"Court", u"Long", 3, {}});
  p.TrisListes[0] = u"Matière";
  p.Extraction[0][5] = {1, 0, 0, 0};
  p.Extraction[3][7] = {2, 0, 0, 0, 1, 0, 0, 0};
  p.ExtractionPostBac[9] = {1};
  p.MessageEmail = u"Veuillez trouver ci-joint votre fichier de notes.";
  ecrire("reglages");
}

void Fondation() {
  // dBase: a field of each kind, two records.
  {
    const IPtr<IExportTable> table = DBase::CreerExportDBase(u"ELEVES.DBF");
    const auto nom = table->AjouterChampChaine(u"NOM", 20, u"Nom");
    const auto moyenne = table->AjouterChampNumerique(u"MOYENNE", 6, 2, u"Moyenne");
    const auto naissance = table->AjouterChampDate(u"NAISSANCE", 8, u"Naissance");
    const auto present = table->AjouterChampBooleen(u"PRESENT", 1, u"Présent");
    table->Commencer();
    for (int i = 0; i < 2; ++i) {
      table->NouvelEnregistrement();
      nom->SetValeur(i ? u"Zoé" : u"Éloïse", true);
      moyenne->SetValeur(i ? 12.5 : 3.5);
      naissance->SetDate(EncodeDate(2010, 3, static_cast<Word>(7 + i)));
      present->SetValeur(i == 0);
      table->EcrireEnregistrement();
    }
    const IPtr<IFluxImportExport> resultat = table->Terminer();
    TStream* flux = resultat->GetFlux();
    std::string octets(static_cast<std::size_t>(flux->GetSize()), '\0');
    flux->SetPosition(0);
    flux->Read(octets.data(), flux->GetSize());
    Ecrire("dbase", "eleves", octets);
  }
  // Option file: every kind of entry, nested.
  {
    using V = TProprietes::TypeValeurProp;
    TProprietes arbre;
    arbre.Ajouter(u"i", V::DepuisInteger(-7));
    arbre.Ajouter(u"c", V::DepuisCardinal(4294967295u));
    arbre.Ajouter(u"texte.nom", V::DepuisChaine(u"é & <fin"));
    arbre.Ajouter(u"texte.vide", V::DepuisChaine(u""));
    TDocumentXml document;
    TSauvegardeurXML::EcrireXML(arbre, document.CreerRacine(u"Options"));
    Ecrire("xml", "options", document.EnOctets());
    Ecrire("xml", "document", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a b=\"&amp;\"><c>t&#233;</c><![CDATA[x]]><!-- n --></a>");
  }
  // Zip: two entries, one compressed.
  {
    TMemoryStream flux;
    {
      TZipper zip;
      zip.SetStream(&flux);
      zip.AjouterOctets(std::vector<Byte>(200, 'a'), u"dossier/a.txt", 0);
      zip.AjouterOctets(std::vector<Byte>{1, 2, 3}, u"b.bin", 0);
      zip.FermerArchive();
    }
    Ecrire("zip", "deux-elements", Contenu(flux));
    // No entry; an empty entry, a name with accents under folders, one written twice (the
    // second replaces the first), a long compressible entry and one that does not compress.
    const auto archive = [](const std::vector<std::pair<String, std::vector<Byte>>>& entrees) {
      TMemoryStream f;
      TZipper zip;
      zip.SetStream(&f);
      for (const auto& [nom, octets] : entrees) zip.AjouterOctets(octets, nom, 86400 * 365 * 40);
      zip.FermerArchive();
      return Contenu(f);
    };
    Ecrire("zip", "vide", archive({}));
    std::vector<Byte> aleatoires(300);
    for (std::size_t i = 0; i < aleatoires.size(); ++i) aleatoires[i] = Byte((i * 7919u + 13u) >> 3);
    Ecrire("zip", "plusieurs-elements",
           archive({{u"vide.txt", {}},
                    {u"/élèves/2025/liste.csv", std::vector<Byte>(5000, ';')},
                    {u"b.bin", {1}},
                    {u"b.bin", {2, 3}},
                    {u"aleatoires", aleatoires}}));
  }
  // Text: each encoding with its mark, entities and every line break.
  {
    const String texte = u"Élève &amp; &#233;l&egrave;ve\r\nligne\rseule\nfin &lt;";
    const std::pair<const char*, const TEncoding*> encodages[] = {
        {"utf8", TEncoding::UTF8()},
        {"ansi", TEncoding::ANSI()},
        {"utf16", FluxTexte::EncodageUnicode()},
        {"utf16be", FluxTexte::EncodageBigEndianUnicode()}};
    for (const auto& [nom, encodage] : encodages) {
      TFluxMemoireTexte flux;
      flux.EcrireContenu(texte, encodage);
      Ecrire("texte", nom, Contenu(flux));
    }
  }
}

// The school holidays file (first byte: zone A, reference day 1 September 2025): a school year
// with a range before and one after its window, a zone of calendar years, a zone listed twice,
// and ranges whose dates cannot be read.
void Vacances() {
  Ecrire("vacances", "annee-scolaire",
         std::string(1, '\0') +
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<calendriers>\n <calendrier>\n"
             "  <zone libelle=\"A\">\n"
             "   <vacances debut=\"2024-10-19\" fin=\"2024-11-04\"/>\n"
             "   <vacances debut=\"2025-07-05\" fin=\"2025-09-01\"/>\n"
             "   <vacances debut=\"2025-10-18\" fin=\"2025-11-03\"/>\n"
             "   <vacances debut=\"2025-12-20\" fin=\"2026-01-05\"/>\n"
             "   <vacances debut=\"2026-02-07\" fin=\"2026-02-23\"/>\n"
             "   <vacances debut=\"2026-04-04\" fin=\"2026-04-20\"/>\n"
             "   <vacances debut=\"2026-07-04\" fin=\"2026-09-01\"/>\n"
             "   <vacances debut=\"2026-10-17\" fin=\"2026-11-02\"/>\n"
             "  </zone>\n"
             "  <zone libelle=\"B\">\n   <vacances debut=\"2025-10-18\" fin=\"2025-11-03\"/>\n  </zone>\n"
             " </calendrier>\n</calendriers>\n");
  // Zone "Calédonie" (9 + 1), reference day 20 January 2026 (second choice).
  Ecrire("vacances", "annee-civile",
         std::string(1, char(9 + 13)) +
             "<calendriers><calendrier><zone libelle=\"Cal\xc3\xa9" "donie\">"
             "<vacances debut=\"2025-12-15\" fin=\"2026-02-16\"/>"
             "<vacances debut=\"2026-04-11\" fin=\"2026-04-27\"/>"
             "<vacances debut=\"2026-08-15\" fin=\"2026-08-31\"/>"
             "<vacances debut=\"2026-12-19\" fin=\"2027-02-15\"/>"
             "</zone></calendrier></calendriers>");
  Ecrire("vacances", "dates-illisibles",
         std::string(1, '\0') +
             "<calendrier><zone libelle=\"A\"><vacances debut=\"2025/07/05\" fin=\"2025-09-01\"/>"
             "<vacances fin=\"2025-11-03\"/><vacances debut=\"2025-02-30\" fin=\"2026-01-05\"/>"
             "<vacances debut=\" 2026-02-07\" fin=\"2026-02-23 \"/></zone></calendrier>");
}

// The table file formats: a table of each kind written by its current layout (first byte: the
// table's place in the target's list; second: the current base), and older layouts' images.
void Formats() {
  using essai_formats::Octets;
  essai_formats::BaseFormats b(3, {21, 0, 0, 13});
  const auto ecrire = [&](Byte table, const char16_t* tag, const std::string& nom) {
    const Octets o = b.Ecrire(tag);
    Ecrire("formats", nom, std::string(1, char(table)) + std::string(1, '\0') + std::string(o.begin(), o.end()));
  };
  for (const char16_t* nom : {u"M.", u"Mme", u"M. et Mme"}) {
    TypeCivilite c = b.Tables->XiCivilite->NouvelArticle();
    c.Nom = nom;
    b.Tables->XiCivilite->Creer(c);
  }
  ecrire(0, u"CIVILITE", "civilites");
  TypeCalendrier cal = b.Tables->XiCalendrier->NouvelArticle();
  cal.Libelle = u"Trimestres";
  b.Tables->XiCalendrier->Creer(cal);
  ecrire(1, u"CALENDRIER", "calendrier");
  TypePays p = b.Tables->XiPays->NouvelArticle();
  p.Code = u"100";
  p.Nom = u"France";
  b.Tables->XiPays->Creer(p);
  ecrire(13, u"PAYS", "pays");
  // Raw images of a product base before 11 (second byte 1): civilities of 28 bytes, blank one.
  std::string civilites = std::string("\0\1", 2) + std::string("\2\0\0\0\2\0\0\0", 8);
  civilites += std::string("\1\0\0\0\2M.", 7) + std::string(21, '\0') + std::string(28, '\xFF');
  Ecrire("formats", "civilites-avant-11", civilites);
  // A guardian pair of a product base before 11 (its 1,024-byte raw image, the first guardian named).
  std::string paire = std::string("\x11\1", 2) + std::string("\1\0\0\0\1\0\0\0", 8) + std::string("\1\0\0\0\0\0\0\0", 8);
  std::string responsable(508, '\0');
  responsable.replace(0, 7, "\6DUPONT");
  paire += responsable + std::string(508, '\0');
  Ecrire("formats", "responsables-avant-11", paire);
  // A pupil of the current layout and the records it names.
  TypeRegimeSortie sortie;
  sortie.Code = u"S";
  TypeEleve eleve = b.Tables->XiEleve->NouvelArticle();
  eleve.ScolariteActive.NumeroRegimeSortie = b.Tables->XiRegimeSortie->Creer(sortie);
  TypeAuthentifiant compte = b.Tables->XiAuthentifiant->NouvelArticle();
  eleve.NumeroAuthentifiant = b.Tables->XiAuthentifiant->Creer(compte);
  compte.GenreAuthentifiant = TypeGenreAuthentifiant::GAut_ENT;
  eleve.NumeroAuthentifiantENT = b.Tables->XiAuthentifiant->Creer(compte);
  eleve.Nom = u"Roy";
  eleve.ScolaritePrecedente.NomClasse = u"4A";
  b.Tables->XiEleve->Creer(eleve);
  ecrire(18, u"ELEVE", "eleves");
  TypeMatiere matiere = b.Tables->XiMatiere->NouvelArticle();
  matiere.Code = u"MA";
  matiere.Libelle = u"Maths";
  b.Tables->XiMatiere->Creer(matiere);
  ecrire(19, u"MATIERE", "matieres");
  // A national subject of a timetabling base before 16 (fifth base): 172 packed bytes, no markers.
  std::string gep = std::string("\x14\4", 2) + std::string("\1\0\0\0\1\0\0\0", 8) + std::string("\1\0\0\0", 4);
  std::string champs(168, '\0');
  champs.replace(0, 6, std::string("\2\0F\0R\0", 6));
  Ecrire("formats", "matieres-gep-tym", gep + champs);
  // A class of the current layout, a forecast class, and a class of a timetabling base of 16
  // (eighth base: markers, 191 bytes field by field).
  TypeEtablissementBase etablissement = b.Tables->XiEtablissementBase->NouvelArticle();
  auto entete = b.Tables->XiEntete->NouvelArticle();
  TypeEtablissement etab = b.Tables->XiEtablissement->NouvelArticle();
  etablissement.NumeroEnteteParDefaut = b.Tables->XiEntete->Creer(entete);
  etablissement.NumeroEtablissement = b.Tables->XiEtablissement->Creer(etab);
  TypeContraintesClasse contraintes = b.Tables->XiContraintesClasse->NouvelArticle();
  TypeClasse classe = b.Tables->XiClasse->NouvelArticle();
  classe.Nom = u"6A";
  classe.NumeroEtablissementBase = b.Tables->XiEtablissementBase->Creer(etablissement);
  classe.NumeroContraintes = b.Tables->XiContraintesClasse->Creer(contraintes);
  TypeMaquetteReleve maquette = b.Tables->XiMaquetteReleve->NouvelArticle();
  maquette.NumeroEntete = etablissement.NumeroEnteteParDefaut;
  classe.NumeroMaquetteReleve = b.Tables->XiMaquetteReleve->Creer(maquette);
  b.Tables->XiClasse->Creer(classe);
  ecrire(35, u"CLASSE", "classes");
  TypeClassePrev prev = b.Tables->XiClassePrev->NouvelArticle();
  prev.Nom = u"5A";
  b.Tables->XiClassePrev->Creer(prev);
  ecrire(37, u"CLASSEPREV", "classes-prev");
  std::string tym = std::string("\x23\7", 2) + std::string("\1\0\0\0\1\0\0\0", 8) + "ArTi" + std::string("\1\0\0\0", 4);
  std::string classeTym(187, '\0');
  classeTym.replace(0, 6, std::string("\2\0" "5\0B\0", 6));
  Ecrire("formats", "classes-tym", tym + classeTym);
}

// A school base written by its own base object: empty, then with two levels.
void BaseEcole() {
  // The school base is written as the program's own version writes it (the fuzz target reads so).
  NetBase::DefinirVersionProgramme({});
  const essai_base_ecole::TablesStockees stockees;
  const std::string fichier = fuzz::DossierProcessus() + "/graine-ecole.ver";
  for (const bool remplie : {false, true}) {
    DeleteFile(CheminDepuisSysteme(fichier));
    {
      essai_base_ecole::BaseEcole b;
      IPtr<IErreur> erreur;
      b.Base->CreerNouvelleBase(CheminDepuisSysteme(fichier), {}, erreur, nullptr, 0, 0, nullptr);
      if (remplie) {
        TypeNiveau n = b.Tables->XiNiveau->NouvelArticle();
        n.Libelle = u"6EME";
        b.Tables->XiNiveau->Creer(&n);
        n.Libelle = u"5EME";
        b.Tables->XiNiveau->Creer(&n);
      }
      IPtr<IResultat> resultat;
      b.Base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr);
    }
    Ecrire("base_ecole", remplie ? "remplie" : "vide", LireTout(CheminDepuisSysteme(fichier)));
  }
  NetBase::DefinirVersionProgramme(fuzz::VersionFuzz);
}

int Principal(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: graines <corpus folder>\n";
    return 2;
  }
  gRacine = argv[1];
  fuzz::Demarrer(&formats::DeclarerUnites);
  NetBase::DefinirVersionProgramme(fuzz::VersionFuzz);
  Bases();
  Commandes();
  MultiFichier();
  Parametres();
  ParametresUtilisateur();
  Preferences();
  Fondation();
  Vacances();
  Formats();
  BaseEcole();
  return 0;
}

}  // namespace graines

QL_FUZZ_PROGRAMME(graines, graines::Principal)
