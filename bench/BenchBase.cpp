// Times saving and opening a single-file base of 400,000 grade-like records on disk, single
// durable entries and 10,000 orders appended to its journal, against SQLite doing the same work
// on a file database at its best (page cache larger than the data, synchronous=FULL to match the
// engine's flushes, default journal and WAL), against SQLite's backup API writing the same rows
// to a durable file, and against the bare system calls (copy + fsync of our own file, write +
// fdatasync of the bytes of one order, and the same bytes as ours replacing a file durably).
// Prints each pair of figures with their ratio and the machine's load.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchCommun.h"
#include "bench/NotesBench.h"
#include "engine/Demarrage.h"
#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetXiMonoFichier.h"
#include "engine/base/NetDatabaseFormatter.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetFichier.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/Erreur.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/Units.h"

using namespace ql;
using bench::NbDevoirs;
using bench::NbNotes;
using bench::NoteInitiale;
using bench::TypeCle;
namespace fs = std::filesystem;

namespace {

constexpr Integer NbOrdres = 10000;

// ---- The base: tables, table file, file format, base object ---------------------------------

class TBaseXiNoteBench : public TBaseXi {
  QL_CLASS(TBaseXiNoteBench, TBaseXi)

 public:
  TBaseXiNoteBench() : TBaseXi(0) {}
  void CreerTables() override { AjouterTable(Construire<TXiNoteBench>()); }
  TXiNoteBench* Table() const { return GetTable<TXiNoteBench>(); }
};

// The stored record is the memory record: the grades hold no reference to convert.
// "--one-by-one": the table file creates its records one by one as it reads them, to compare
// with its reading all of them, then creating them in one step (the engine's way).
bool lectureEnBloc = true;
// "--profile=open:N": after the save, only N openings of ours, for a profiler.
int ouverturesProfil = 0;

class TNetXiNoteBench : public TNetXiMonoFichier {
  QL_OBJET_SERIALISABLE(TNetXiNoteBench, TNetXiMonoFichier)

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

 protected:
  bool LectureEnBloc() override { return lectureEnBloc; }
  void CreerSerialisateur(const TypeOptionsFormat&, IPtr<ISerialisateurParametre>& s) override {
    CreerSerialisateurChamp(u"Article", TypeInfoOf<TypeNoteBench>(), Integer(sizeof(TypeNoteBench)), s);
  }
  void ConvertirDepuisFichier(const void* fichier, void* article, IPtr<IErreur>& erreur, bool) override {
    erreur = nullptr;
    *static_cast<TypeNoteBench*>(article) = *static_cast<const TypeNoteBench*>(fichier);
  }
  void ConvertirVersFichier(const void* article, void* fichier, TObject*, const String&, bool) override {
    *static_cast<TypeNoteBench*>(fichier) = *static_cast<const TypeNoteBench*>(article);
  }
};

class TFormatNoteBench : public TNetDatabaseFormatter {
  QL_NET_DATABASE_FORMATTER(TFormatNoteBench, TNetDatabaseFormatter)

 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static Word Signature() { return 0x0B5E; }
  static Byte GenreFichier() { return 3; }
};

class TListeFormatNoteBench : public TListeNetFormatterClass {
  QL_CLASS(TListeFormatNoteBench, TListeNetFormatterClass)

 protected:
  void EnregistrerClasses() override {
    FClasseEcriture = TFormatNoteBench::ClasseNetFormatter();
    FClassesLecture = {TFormatNoteBench::ClasseNetFormatter()};
  }
};

class TSessionNoteBench : public TNetSessionDeTravail {
  QL_CLASS(TSessionNoteBench, TNetSessionDeTravail)

 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutOuvrir() override { return true; }
};

// One file, ".nbb", holding the table "NOT".
class TNetBaseNoteBench : public TNetBaseMonoFichier {
  QL_CLASS(TNetBaseNoteBench, TNetBaseMonoFichier)

 public:
  explicit TNetBaseNoteBench(TBaseXi* tables)
      : TNetBaseMonoFichier(0, ClasseSessionDeTravail<TSessionNoteBench>(), nullptr, nullptr, nullptr,
                            nullptr, 0, tables) {
    GetFichierPrincipal()->SetExtension(u".nbb");
  }
  void DeclarerParametres() override {
    DeclarerTableFichierPrincipal(&TNetXi::Instancier<TNetXiNoteBench>, TXiNoteBench::ClassInfo(), {1},
                                  u"NOT");
  }

 protected:
  TNetBase* CreerInstance(Integer, TClasseSessionDeTravail, TClasseNetFichier, TMulticastEventsManager*,
                          IPersonnalisationNetBase*, TClasseFormatter, Cardinal,
                          TBaseXi* tables) override {
    return Construire<TNetBaseNoteBench>(tables);
  }
};

struct Base {
  Possede<TBaseXiNoteBench> tables{Construire<TBaseXiNoteBench>()};
  Possede<TNetBaseNoteBench> base{Construire<TNetBaseNoteBench>(tables.get())};
  Base() { base->SetGestionnaireFichier(static_cast<IListeNetFormatterClass*>(Construire<TListeFormatNoteBench>())); }
  TXiNoteBench& Table() const { return *tables->Table(); }
};

void VerifierResultat(const IPtr<IResultat>& r, const char* etape) {
  if (r) throw std::runtime_error(std::string(etape) + ": " + StringToUtf8(r->GetMessage()));
}
void VerifierErreur(const IPtr<IErreur>& r, const char* etape) {
  if (r) throw std::runtime_error(std::string(etape) + ": " + StringToUtf8(r->GetMessage()));
}

using bench::Mesurer;
using bench::Sqlite;

// ---- Files --------------------------------------------------------------------------------------

struct Descripteur {
  int fd;
  explicit Descripteur(int f) : fd(f) {
    if (fd < 0) throw std::runtime_error("open");
  }
  ~Descripteur() { ::close(fd); }
};

void EcrireTout(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w <= 0) throw std::runtime_error("write");
    p += w;
    n -= std::size_t(w);
  }
}

// The physical limit of a save under the engine's durability rules: the same bytes, already in
// memory, written in one go to a new file beside the target, the file flushed, renamed over the
// target, then the folder flushed (a rename is durable only once its folder is).
void RemplacerAvecFsync(const std::vector<char>& octets, const fs::path& vers) {
  const fs::path temporaire = vers.string() + ".tmp";
  {
    Descripteur cible(::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    EcrireTout(cible.fd, octets.data(), octets.size());
    if (::fsync(cible.fd) != 0) throw std::runtime_error("fsync");
  }
  if (::rename(temporaire.c_str(), vers.c_str()) != 0) throw std::runtime_error("rename");
  Descripteur dossier(::open(vers.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (::fsync(dossier.fd) != 0) throw std::runtime_error("fsync");
}

std::vector<char> LireFichier(const fs::path& de) {
  Descripteur source(::open(de.c_str(), O_RDONLY | O_CLOEXEC));
  std::vector<char> r(static_cast<std::size_t>(fs::file_size(de)));
  std::size_t lus = 0;
  while (lus < r.size()) {
    const ssize_t n = ::read(source.fd, r.data() + lus, r.size() - lus);
    if (n <= 0) throw std::runtime_error("read");
    lus += std::size_t(n);
  }
  return r;
}

// A file's bytes and its folder's entry put on disk.
void MettreSurDisque(const fs::path& fichier) {
  Descripteur f(::open(fichier.c_str(), O_RDONLY | O_CLOEXEC));
  Descripteur dossier(::open(fichier.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (::fsync(f.fd) != 0 || ::fsync(dossier.fd) != 0) throw std::runtime_error("fsync");
}

// ---- Shared state -------------------------------------------------------------------------------

std::vector<Cardinal> PositionsAuHasard(Integer n, unsigned graine) {
  std::mt19937 alea(graine);
  std::vector<Cardinal> r;
  for (Integer i = 0; i < n; ++i) r.push_back(alea() % Cardinal(NbNotes));
  return r;
}

Int64 SommeNotes(TXiNoteBench& t) {
  Int64 somme = 0;
  for (Cardinal n : t) somme += static_cast<const TypeNoteBench*>(t.ContenuDe(n))->Note;
  return somme;
}

struct Etat {
  fs::path dossier;
  fs::path instantane;      // our base as saved, without orders
  fs::path instantaneSql;   // the same rows in a SQLite file, default journal
  Int64 sommeEnregistree = 0;
  Int64 somme = 0;  // keeps the reads from being optimised away

  fs::path Chemin(const char* nom) const { return dossier / nom; }
};

String NomBase(const fs::path& p) { return Utf8ToString(p.string()); }

// Our base, opened into new objects; the non-unique index brought up to date is part of the
// opening (it places its entries on first use).
std::unique_ptr<Base> OuvrirBase(const fs::path& fichier, double* secondes = nullptr) {
  auto b = std::make_unique<Base>();
  IPtr<IResultat> resultat;
  const double s = Mesurer([&] {
    b->base->LireBase(NomBase(fichier), {}, resultat, nullptr, 0, 0, nullptr);
    b->Table().IndexEleve->NombreElements();
  });
  VerifierResultat(resultat, "lecture");
  if (secondes) *secondes = s;
  return b;
}

// The grades' record orders for the journal, after the changes were made in the table.
void EcrireOrdres(Base& b, const std::vector<Cardinal>& numeros) {
  auto* netXi = b.base->ChercherTable(u"NOT");
  std::vector<Possede<TCommandeModificationArticle>> ordres;
  TypeListeObjet liste;
  for (Cardinal numero : numeros) {
    ordres.emplace_back(Construire<TCommandeModificationArticle>(netXi, numero, TypeModificationArticle::Modification));
    liste.Ajouter(ordres.back().get());
  }
  IPtr<IErreur> erreur;
  b.base->GetFichierPrincipal()->EcrireCommandes(liste, erreur);
  VerifierErreur(erreur, "journal");
}

// Adds 1 to the marks at these positions (in record number order) and journals them: in one
// append, or one durable append per grade.
double ModifierEtJournaliser(Base& b, const std::vector<Cardinal>& positions, bool unParUn) {
  TXiNoteBench& t = b.Table();
  std::vector<Cardinal> numeros;
  for (Cardinal n : t) numeros.push_back(n);
  return Mesurer([&] {
    TypeNoteBench n;
    std::vector<Cardinal> modifies;
    for (Cardinal p : positions) {
      const Cardinal numero = numeros[p];
      t.Lire(numero, n);
      n.Note = SmallInt(n.Note + 1);
      t.Modifier(numero, n);
      modifies.push_back(numero);
      if (unParUn) {
        EcrireOrdres(b, modifies);
        modifies.clear();
      }
    }
    if (!modifies.empty()) EcrireOrdres(b, modifies);
  });
}

// ---- SQLite -------------------------------------------------------------------------------------

// A connection at its best for this data: a page cache larger than the file, full synchronous
// commits (the engine flushes every append), the journal mode given.
std::unique_ptr<Sqlite> OuvrirSqlite(const fs::path& fichier, const char* journal) {
  auto q = std::make_unique<Sqlite>(fichier.string());
  q->Exec("PRAGMA cache_size=-262144");
  q->Exec("PRAGMA synchronous=FULL");
  q->Exec(std::string("PRAGMA journal_mode=") + journal);
  return q;
}

void RemplirSqlite(Sqlite& q, const std::vector<TypeCle>& cles) {
  q.Exec("BEGIN");
  q.Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, eleve INTEGER NOT NULL, "
         "note INTEGER NOT NULL)");
  q.Exec("CREATE UNIQUE INDEX note_devoir_eleve ON note(devoir, eleve)");
  q.Exec("CREATE INDEX note_eleve ON note(eleve)");
  sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
  Integer i = 0;
  for (const TypeCle& c : cles) {
    sqlite3_bind_int(ins, 1, Integer(c.Devoir));
    sqlite3_bind_int(ins, 2, Integer(c.Eleve));
    sqlite3_bind_int(ins, 3, NoteInitiale(i++));
    q.Executer(ins);
  }
  q.Exec("COMMIT");
}

// The memory database copied whole to a new durable file by the backup API.
double SauverSqlite(Sqlite& memoire, const fs::path& fichier) {
  fs::remove(fichier);
  return Mesurer([&] {
    Sqlite cible(fichier.string());
    cible.Exec("PRAGMA synchronous=FULL");
    sqlite3_backup* s = sqlite3_backup_init(cible.Db(), "main", memoire.Db(), "main");
    if (!s) throw std::runtime_error(sqlite3_errmsg(cible.Db()));
    const int rc = sqlite3_backup_step(s, -1);
    sqlite3_backup_finish(s);
    if (rc != SQLITE_DONE) throw std::runtime_error("sqlite3_backup_step");
  });
}

double LireSqlite(const fs::path& fichier, Etat& e) {
  std::vector<TypeNoteBench> notes;
  const double s = Mesurer([&] {
    Sqlite q(fichier.string());
    q.Exec("PRAGMA cache_size=-262144");
    sqlite3_stmt* sel = q.Preparer("SELECT ident, devoir, eleve, note FROM note");
    notes.reserve(std::size_t(NbNotes));
    while (sqlite3_step(sel) == SQLITE_ROW)
      notes.push_back({Cardinal(sqlite3_column_int(sel, 0)), Cardinal(sqlite3_column_int(sel, 1)),
                       Cardinal(sqlite3_column_int(sel, 2)), SmallInt(sqlite3_column_int(sel, 3))});
  });
  if (notes.size() != std::size_t(NbNotes)) throw std::runtime_error("lecture sqlite incomplète");
  for (const TypeNoteBench& n : notes) e.somme += n.Note;
  return s;
}

// Each position's mark + 1: in one transaction, or one transaction per grade.
double ModifierSqlite(const fs::path& fichier, const char* journal, const std::vector<Cardinal>& positions,
                      bool unParUn) {
  auto q = OuvrirSqlite(fichier, journal);
  sqlite3_stmt* upd = q->Preparer("UPDATE note SET note = note + 1 WHERE ident = ?");
  return Mesurer([&] {
    if (!unParUn) q->Exec("BEGIN");
    for (Cardinal p : positions) {
      sqlite3_bind_int(upd, 1, Integer(p + 1));
      q->Executer(upd);
    }
    if (!unParUn) q->Exec("COMMIT");
  });
}

fs::path DossierTemporaire() {
  const char* tmp = std::getenv("TMPDIR");
  std::string modele = (fs::path(tmp && *tmp ? tmp : "/tmp") / "bench_base-XXXXXX").string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  return modele;
}

constexpr Integer NbEntreesUnitaires = 20;

// What the machine charges for the first touch of a page the process gets from the system: on
// some virtual machines it outweighs the work of a whole save or opening, for SQLite as for us.
double MicrosecondesParPageNeuve() {
  constexpr std::size_t Taille = std::size_t(16) << 20;
  const long page = ::sysconf(_SC_PAGESIZE);
  void* p = ::mmap(nullptr, Taille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return 0;
  const double s = Mesurer([&] {
    for (std::size_t i = 0; i < Taille; i += std::size_t(page)) static_cast<volatile char*>(p)[i] = 1;
  });
  ::munmap(p, Taille);
  return s * 1e6 / double(Taille / std::size_t(page));
}

void Executer(Etat& e, int repetitions) {
  const std::vector<TypeCle> cles = bench::Cles();
  const auto ordres = PositionsAuHasard(NbOrdres, 13);
  const auto unitaires = PositionsAuHasard(NbEntreesUnitaires, 23);

  // Our base, made and filled once; the saves rewrite it.
  const fs::path fichier = e.Chemin("notes.nbb");
  auto base = std::make_unique<Base>();
  {
    IPtr<IErreur> erreur;
    base->base->CreerNouvelleBase(NomBase(fichier), {}, erreur, nullptr, 0, 0, nullptr,
                                  TNetBase::TInitialisateurDonnees());
    VerifierErreur(erreur, "création");
    TXiNoteBench& t = base->Table();
    t.DebuterTransaction();
    TypeNoteBench n;
    Integer i = 0;
    for (const TypeCle& c : cles) {
      n.NumeroDevoir = c.Devoir;
      n.NumeroEleve = c.Eleve;
      n.Note = NoteInitiale(i++);
      t.Creer(n);
    }
    t.ValiderTransaction();
    e.sommeEnregistree = SommeNotes(t);
  }
  Sqlite memoire(":memory:");
  RemplirSqlite(memoire, cles);

  const auto enregistrer = [&] {
    IPtr<IResultat> resultat;
    const double s = Mesurer([&] { base->base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr); });
    VerifierResultat(resultat, "enregistrement");
    return s;
  };
  enregistrer();
  e.instantane = e.Chemin("notes-instantane.nbb");
  fs::copy_file(fichier, e.instantane, fs::copy_options::overwrite_existing);
  e.instantaneSql = e.Chemin("notes-instantane.sqlite");
  SauverSqlite(memoire, e.instantaneSql);
  std::printf("first touch of a fresh memory page: %.2f us\n", MicrosecondesParPageNeuve());
  std::printf("file sizes: ours %lld bytes, SQLite %lld bytes\n", static_cast<long long>(fs::file_size(fichier)),
              static_cast<long long>(fs::file_size(e.instantaneSql)));

  std::vector<bench::Ligne> lignes;
  lignes.push_back({"save 400000",
                    {"", enregistrer},
                    {{"backup API to a durable file", [&] { return SauverSqlite(memoire, e.Chemin("sauve.sqlite")); }},
                     {"cp + fsync of our file", [&] {
                        return Mesurer([&] { bench::CopierAvecFsync(e.instantane, e.Chemin("copie.nbb")); });
                      }},
                     {"write+fsync+rename+fsync dir", [&, octets = LireFichier(e.instantane)] {
                        return Mesurer([&] { RemplacerAvecFsync(octets, e.Chemin("remplace.nbb")); });
                      }}}});
  bench::ComparerAvecCharge(lignes, repetitions);
  lignes.clear();
  base.reset();  // the file is free for the openings
  if (ouverturesProfil > 0) {
    for (int i = 0; i < ouverturesProfil; ++i) e.somme += SommeNotes(OuvrirBase(e.instantane)->Table());
    return;
  }

  // The base file with orders: a copy of the snapshot, put on disk (the first durable entry of
  // either side must not flush the copy's bytes), opened, then changed.
  const auto copieOuverte = [&](const char* nom) {
    const fs::path p = e.Chemin(nom);
    fs::copy_file(e.instantane, p, fs::copy_options::overwrite_existing);
    MettreSurDisque(p);
    return OuvrirBase(p);
  };
  const auto copieSql = [&](const char* nom) {
    const fs::path p = e.Chemin(nom);
    fs::copy_file(e.instantaneSql, p, fs::copy_options::overwrite_existing);
    fs::remove(fs::path(p.string() + "-wal"));
    MettreSurDisque(p);
    return p;
  };
  Int64 octetsOrdre = 0;
  {
    auto b = copieOuverte("mesure.nbb");
    const Int64 avant = Int64(fs::file_size(e.Chemin("mesure.nbb")));
    ModifierEtJournaliser(*b, {0}, true);
    octetsOrdre = Int64(fs::file_size(e.Chemin("mesure.nbb"))) - avant;
  }
  std::printf("one order appended: %lld bytes\n", static_cast<long long>(octetsOrdre));
  const std::vector<char> octets(std::size_t(octetsOrdre * NbEntreesUnitaires), 'x');

  lignes.push_back({"open 400000",
                    {"",
                     [&] {
                       double s = 0;
                       auto b = OuvrirBase(e.instantane, &s);
                       if (b->Table().NombreArticles() != NbNotes || SommeNotes(b->Table()) != e.sommeEnregistree)
                         throw std::runtime_error("base relue différente de la base enregistrée");
                       return s;
                     }},
                    {{"read every row", [&] { return LireSqlite(e.instantaneSql, e); }}}});
  lignes.push_back(
      {"20 single durable entries",
       {"", [&] { return ModifierEtJournaliser(*copieOuverte("unitaire.nbb"), unitaires, true); }},
       {{"20 transactions, rollback journal",
         [&] { return ModifierSqlite(copieSql("unitaire.sqlite"), "DELETE", unitaires, true); }},
        {"20 transactions, WAL", [&] { return ModifierSqlite(copieSql("unitaire.sqlite"), "WAL", unitaires, true); }},
        {"20 x (write + fdatasync)", [&] {
           Descripteur f(::open(e.Chemin("brut.bin").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
           return Mesurer([&] {
             for (Integer i = 0; i < NbEntreesUnitaires; ++i) {
               EcrireTout(f.fd, octets.data() + i * octetsOrdre, std::size_t(octetsOrdre));
               if (::fdatasync(f.fd) != 0) throw std::runtime_error("fdatasync");
             }
           });
         }}}});
  lignes.push_back({"journal 10000",
                    {"", [&] { return ModifierEtJournaliser(*copieOuverte("journal.nbb"), ordres, false); }},
                    {{"one transaction, rollback journal",
                      [&] { return ModifierSqlite(copieSql("journal.sqlite"), "DELETE", ordres, false); }},
                     {"one transaction, WAL",
                      [&] { return ModifierSqlite(copieSql("journal.sqlite"), "WAL", ordres, false); }}}});
  bench::ComparerAvecCharge(lignes, repetitions);
  lignes.clear();

  // Opening with the 10,000 orders of the last journal run replayed after the blocks.
  Int64 sommeJournal = 0;
  {
    auto b = OuvrirBase(e.Chemin("journal.nbb"));
    sommeJournal = SommeNotes(b->Table());
    if (sommeJournal != e.sommeEnregistree + NbOrdres) throw std::runtime_error("journal relu incomplet");
  }
  lignes.push_back({"open + 10000 orders",
                    {"",
                     [&] {
                       double s = 0;
                       auto b = OuvrirBase(e.Chemin("journal.nbb"), &s);
                       return s;
                     }},
                    {{"read every row", [&] { return LireSqlite(e.Chemin("journal.sqlite"), e); }}}});
  bench::ComparerAvecCharge(lignes, repetitions);
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  NetBase::DefinirVersionProgramme({{1, 0, 0}, {}});
  int code = 0;
  {
    Etat e;
    code = bench::Lancer([&] {
      for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--one-by-one")
          lectureEnBloc = false;
        else if (std::string(argv[i]).rfind("--profile=open:", 0) == 0)
          ouverturesProfil = std::max(1, std::stoi(std::string(argv[i]).substr(15)));
      e.dossier = DossierTemporaire();
      Executer(e, bench::Repetitions(argc, argv, 5));
      std::printf("[%lld]\n", static_cast<long long>(e.somme));
    });
    std::error_code ignore;
    if (!e.dossier.empty()) fs::remove_all(e.dossier, ignore);
  }
  NetBase::DefinirVersionProgramme({});
  ArreterUnites();
  return code;
}
