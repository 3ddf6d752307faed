// Times saving and opening a single-file base of 400,000 grade-like records on disk, and appending
// 10,000 orders to its journal, against SQLite doing the same work on a file database (one
// transaction, synchronous=FULL to match the engine's fsync), and prints each pair of figures
// with their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Demarrage.h"
#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/NetBaseMonoFichier.h"
#include "engine/base/NetXiMonoFichier.h"
#include "engine/formats/NetDatabaseFormatter.h"
#include "engine/journal/ListeNetFormatterClass.h"
#include "engine/journal/NetFichier.h"
#include "engine/journal/NetSessionDeTravail.h"
#include "engine/tables/BaseXi.h"
#include "engine/tables/Xi.h"
#include "foundation/core/Erreur.h"
#include "foundation/core/ListeObjet.h"
#include "foundation/core/NetException.h"
#include "platform/rtl/Units.h"

namespace ql {

// A grade: the assignment, the pupil and the mark (hundredths in the low byte).
struct TypeNoteBench {
  Cardinal Ident = 0;
  Cardinal NumeroDevoir = 0;
  Cardinal NumeroEleve = 0;
  SmallInt Note = 0;
};
QL_RECORD(TypeNoteBench, Ident, NumeroDevoir, NumeroEleve, Note)

class TXiNoteBench : public TXiClientServeur<TypeNoteBench> {
  QL_CLASS(TXiNoteBench, TXiClientServeur<TypeNoteBench>)

 public:
  TXiNoteBench() {
    IndexDevoirEleve = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroEleve"});
    IndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  }
  TIndexComparaison<TypeNoteBench>* IndexDevoirEleve;
  TIndexComparaison<TypeNoteBench>* IndexEleve;
};

}  // namespace ql

using namespace ql;
namespace fs = std::filesystem;

namespace {

constexpr Cardinal NbDevoirs = 400;
constexpr Cardinal NbEleves = 1000;
constexpr Integer NbNotes = Integer(NbDevoirs * NbEleves);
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
class TNetXiNoteBench : public TNetXiMonoFichier {
  QL_OBJET_SERIALISABLE(TNetXiNoteBench, TNetXiMonoFichier)

 public:
  using TNetXiMonoFichier::TNetXiMonoFichier;

 protected:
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

// ---- SQLite -------------------------------------------------------------------------------------

void Verifier(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

class Sqlite {
 public:
  explicit Sqlite(const std::string& chemin) {
    Verifier(sqlite3_open(chemin.c_str(), &FDb), FDb);
    Exec("PRAGMA synchronous=FULL");
  }
  ~Sqlite() {
    for (sqlite3_stmt* s : FRequetes) sqlite3_finalize(s);
    sqlite3_close(FDb);
  }
  void Exec(const char* sql) { Verifier(sqlite3_exec(FDb, sql, nullptr, nullptr, nullptr), FDb); }
  sqlite3_stmt* Preparer(const char* sql) {
    sqlite3_stmt* s = nullptr;
    Verifier(sqlite3_prepare_v2(FDb, sql, -1, &s, nullptr), FDb);
    FRequetes.push_back(s);
    return s;
  }
  sqlite3* Db() const { return FDb; }

 private:
  sqlite3* FDb = nullptr;
  std::vector<sqlite3_stmt*> FRequetes;
};

void Executer(sqlite3_stmt* s, sqlite3* db) {
  Verifier(sqlite3_step(s), db);
  sqlite3_reset(s);
}

// ---- Shared state -------------------------------------------------------------------------------

struct TypeCle {
  Cardinal Devoir, Eleve;
};

// The grades in entry order: assignment by assignment, the pupils of each in a shuffled order.
std::vector<TypeCle> Cles() {
  std::vector<TypeCle> r;
  r.reserve(std::size_t(NbNotes));
  std::mt19937 alea(7);
  std::vector<Cardinal> eleves(NbEleves);
  for (Cardinal e = 0; e < NbEleves; ++e) eleves[e] = e + 1;
  for (Cardinal d = 1; d <= NbDevoirs; ++d) {
    std::shuffle(eleves.begin(), eleves.end(), alea);
    for (Cardinal e : eleves) r.push_back({d, e});
  }
  return r;
}

struct Etat {
  std::vector<TypeCle> cles = Cles();
  fs::path dossier;
  String nomBase;
  std::string nomSqlite;
  std::unique_ptr<Base> base;  // the base as last opened
  Int64 sommeEnregistree = 0;  // the sum of the marks saved
  Int64 somme = 0;             // keeps the reads from being optimised away
};
Etat* etat = nullptr;

using Horloge = std::chrono::steady_clock;
template <typename F>
double Mesurer(F&& f) {
  const auto debut = Horloge::now();
  f();
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

std::map<std::string, double> resultats;

void Noter(benchmark::State& state, const std::string& nom, double secondes) {
  state.SetIterationTime(secondes);
  resultats[nom] = secondes;
}

// ---- Steps --------------------------------------------------------------------------------------

Int64 SommeNotes(TXiNoteBench& t) {
  Int64 somme = 0;
  for (Cardinal n : t) somme += static_cast<const TypeNoteBench*>(t.ContenuDe(n))->Note;
  return somme;
}

// A new base on disk, filled with the grades (not timed), then one full save (timed).
void EnregistrerBase(benchmark::State& state) {
  for (auto _ : state) {
    fs::remove(fs::path(StringToUtf8(etat->nomBase)));
    etat->base.reset();
    auto b = std::make_unique<Base>();
    IPtr<IErreur> erreur;
    b->base->CreerNouvelleBase(etat->nomBase, {}, erreur, nullptr, 0, 0, nullptr,
                               TNetBase::TInitialisateurDonnees());
    VerifierErreur(erreur, "création");
    TXiNoteBench& t = b->Table();
    // The same records made in memory, for comparison with the opening's share of creations.
    state.counters["remplir_ms"] = 1e3 * Mesurer([&] {
      t.DebuterTransaction();
      TypeNoteBench n;
      Integer i = 0;
      for (const TypeCle& c : etat->cles) {
        n.NumeroDevoir = c.Devoir;
        n.NumeroEleve = c.Eleve;
        n.Note = SmallInt((i++ % 20) << 8);
        t.Creer(n);
      }
      t.ValiderTransaction();
      t.IndexEleve->NombreElements();
    });
    etat->sommeEnregistree = SommeNotes(t);
    IPtr<IResultat> resultat;
    const double s = Mesurer([&] { b->base->Enregistrer(0, 0, resultat, nullptr, 0, nullptr); });
    VerifierResultat(resultat, "enregistrement");
    Noter(state, "enregistrer", s);
    state.counters["octets"] = double(fs::file_size(fs::path(StringToUtf8(etat->nomBase))));
  }
}

void EcrireSqlite(benchmark::State& state) {
  for (auto _ : state) {
    fs::remove(etat->nomSqlite);
    const double s = Mesurer([&] {
      Sqlite q(etat->nomSqlite);
      q.Exec("BEGIN");
      q.Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, eleve INTEGER NOT NULL, "
             "note INTEGER NOT NULL)");
      q.Exec("CREATE UNIQUE INDEX note_devoir_eleve ON note(devoir, eleve)");
      q.Exec("CREATE INDEX note_eleve ON note(eleve)");
      sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
      Integer i = 0;
      for (const TypeCle& c : etat->cles) {
        sqlite3_bind_int(ins, 1, Integer(c.Devoir));
        sqlite3_bind_int(ins, 2, Integer(c.Eleve));
        sqlite3_bind_int(ins, 3, (i++ % 20) << 8);
        Executer(ins, q.Db());
      }
      q.Exec("COMMIT");
    });
    Noter(state, "enregistrer/sqlite", s);
    state.counters["octets"] = double(fs::file_size(etat->nomSqlite));
  }
}

// Opening into new objects: header, blocks, journal replay, then the indexes brought up to date.
// The marks read back must add up to `sommeAttendue`.
void Ouvrir(const char* nom, benchmark::State& state, Int64 sommeAttendue) {
  etat->base.reset();
  auto b = std::make_unique<Base>();
  IPtr<IResultat> resultat;
  const double lecture = Mesurer([&] { b->base->LireBase(etat->nomBase, {}, resultat, nullptr, 0, 0, nullptr); });
  // The non-unique index places its pending entries at its first use.
  const double index = Mesurer([&] { b->Table().IndexEleve->NombreElements(); });
  const double s = lecture + index;
  state.counters["index_ms"] = 1e3 * index;
  VerifierResultat(resultat, "lecture");
  if (b->Table().NombreArticles() != Cardinal(NbNotes) || SommeNotes(b->Table()) != sommeAttendue)
    throw std::runtime_error("base relue différente de la base enregistrée");
  Noter(state, nom, s);
  etat->base = std::move(b);
}

void OuvrirBase(benchmark::State& state) {
  for (auto _ : state) Ouvrir("ouvrir", state, etat->sommeEnregistree);
}

void LireSqlite(const char* nom, benchmark::State& state) {
  std::vector<TypeNoteBench> notes;
  const double s = Mesurer([&] {
    Sqlite q(etat->nomSqlite);
    sqlite3_stmt* sel = q.Preparer("SELECT ident, devoir, eleve, note FROM note");
    notes.reserve(std::size_t(NbNotes));
    while (sqlite3_step(sel) == SQLITE_ROW)
      notes.push_back({Cardinal(sqlite3_column_int(sel, 0)), Cardinal(sqlite3_column_int(sel, 1)),
                       Cardinal(sqlite3_column_int(sel, 2)), SmallInt(sqlite3_column_int(sel, 3))});
  });
  if (notes.size() != std::size_t(NbNotes)) throw std::runtime_error("lecture sqlite incomplète");
  for (const TypeNoteBench& n : notes) etat->somme += n.Note;
  Noter(state, nom, s);
}

void OuvrirSqlite(benchmark::State& state) {
  for (auto _ : state) LireSqlite("ouvrir/sqlite", state);
}

std::vector<Cardinal> PositionsAuHasard() {
  std::mt19937 alea(13);
  std::vector<Cardinal> r;
  for (Integer i = 0; i < NbOrdres; ++i) r.push_back(alea() % Cardinal(NbNotes));
  return r;
}

// 10,000 modifications of the open base appended to the file as record orders.
void JournalBase(benchmark::State& state) {
  const auto positions = PositionsAuHasard();
  for (auto _ : state) {
    Base& b = *etat->base;
    TXiNoteBench& t = b.Table();
    std::vector<Cardinal> numeros;
    for (Cardinal n : t) numeros.push_back(n);
    auto* netXi = b.base->ChercherTable(u"NOT");
    std::vector<Possede<TCommandeModificationArticle>> ordres;
    TypeListeObjet liste;
    const double s = Mesurer([&] {
      TypeNoteBench n;
      for (Cardinal p : positions) {
        const Cardinal numero = numeros[p];
        t.Lire(numero, n);
        n.Note = SmallInt(n.Note + 1);
        t.Modifier(numero, n);
        ordres.emplace_back(Construire<TCommandeModificationArticle>(netXi, numero,
                                                                     TypeModificationArticle::Modification));
        liste.Ajouter(ordres.back().get());
      }
      IPtr<IErreur> erreur;
      b.base->GetFichierPrincipal()->EcrireCommandes(liste, erreur);
      VerifierErreur(erreur, "journal");
    });
    Noter(state, "journal 10000", s);
  }
}

void JournalSqlite(benchmark::State& state) {
  const auto positions = PositionsAuHasard();
  for (auto _ : state) {
    const double s = Mesurer([&] {
      Sqlite q(etat->nomSqlite);
      sqlite3_stmt* upd = q.Preparer("UPDATE note SET note = note + 1 WHERE ident = ?");
      q.Exec("BEGIN");
      for (Cardinal p : positions) {
        sqlite3_bind_int(upd, 1, Integer(p + 1));
        Executer(upd, q.Db());
      }
      q.Exec("COMMIT");
    });
    Noter(state, "journal 10000/sqlite", s);
  }
}

// Opening again: the 10,000 orders are replayed after the blocks.
void OuvrirJournal(benchmark::State& state) {
  for (auto _ : state) Ouvrir("ouvrir+journal", state, etat->sommeEnregistree + NbOrdres);
}

void OuvrirJournalSqlite(benchmark::State& state) {
  for (auto _ : state) LireSqlite("ouvrir+journal/sqlite", state);
}

void Declarer(const char* nom, void (*f)(benchmark::State&)) {
  benchmark::RegisterBenchmark(nom, f)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

fs::path DossierTemporaire() {
  const char* tmp = std::getenv("TMPDIR");
  std::string modele = (fs::path(tmp && *tmp ? tmp : "/tmp") / "bench_base-XXXXXX").string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  return modele;
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  NetBase::DefinirVersionProgramme({{1, 0, 0}, {}});
  int code = 0;
  {
    Etat e;
    etat = &e;
    e.dossier = DossierTemporaire();
    e.nomBase = Utf8ToString((e.dossier / "notes.nbb").string());
    e.nomSqlite = (e.dossier / "notes.sqlite").string();
    Declarer("enregistrer", EnregistrerBase);
    Declarer("enregistrer/sqlite", EcrireSqlite);
    Declarer("ouvrir", OuvrirBase);
    Declarer("ouvrir/sqlite", OuvrirSqlite);
    Declarer("journal 10000", JournalBase);
    Declarer("journal 10000/sqlite", JournalSqlite);
    Declarer("ouvrir+journal", OuvrirJournal);
    Declarer("ouvrir+journal/sqlite", OuvrirJournalSqlite);
    try {
      benchmark::Initialize(&argc, argv);
      benchmark::RunSpecifiedBenchmarks();
      benchmark::Shutdown();
    } catch (Exception& x) {
      std::fprintf(stderr, "erreur : %s\n", StringToUtf8(x.Message()).c_str());
      code = 1;
    } catch (std::exception& x) {
      std::fprintf(stderr, "erreur : %s\n", x.what());
      code = 1;
    }

    std::printf("\n%-22s %12s %12s %8s\n", "operation", "base (ms)", "sqlite (ms)", "ratio");
    for (const char* op : {"enregistrer", "ouvrir", "journal 10000", "ouvrir+journal"}) {
      const auto a = resultats.find(op), b = resultats.find(std::string(op) + "/sqlite");
      if (a == resultats.end() || b == resultats.end()) continue;
      std::printf("%-22s %12.2f %12.2f %8.3f\n", op, a->second * 1e3, b->second * 1e3, a->second / b->second);
    }
    std::printf("(ratio = base / sqlite; below 1 the base is faster)  [%lld]\n", static_cast<long long>(e.somme));
    e.base.reset();
    std::error_code ignore;
    fs::remove_all(e.dossier, ignore);
    etat = nullptr;
  }
  NetBase::DefinirVersionProgramme({});
  ArreterUnites();
  return code;
}
