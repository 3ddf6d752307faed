// Times the record table on a grade-like table of 400,000 records against SQLite in memory
// doing the same work (prepared statements, one transaction per step), and prints each pair of
// figures with their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Demarrage.h"
#include "engine/tables/Xi.h"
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

namespace {

constexpr Cardinal NbDevoirs = 400;
constexpr Cardinal NbEleves = 1000;
constexpr Integer NbNotes = Integer(NbDevoirs * NbEleves);
constexpr Integer NbRecherches = 100000;
constexpr Integer NbElevesParcourus = 1000;
constexpr Integer NbModifications = 100000;
constexpr Integer NbSuppressions = 50000;
constexpr Integer NbChangementsAnnules = 10000;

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

// --- SQLite ----------------------------------------------------------------------------------------

void Verifier(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

class Sqlite {
 public:
  Sqlite() {
    Verifier(sqlite3_open(":memory:", &FDb), FDb);
    Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, eleve INTEGER NOT NULL, "
         "note INTEGER NOT NULL)");
    Exec("CREATE UNIQUE INDEX note_devoir_eleve ON note(devoir, eleve)");
    Exec("CREATE INDEX note_eleve ON note(eleve)");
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

// --- Shared state ----------------------------------------------------------------------------------

struct Etat {
  std::vector<TypeCle> cles = Cles();
  Possede<TXiNoteBench> table;
  std::unique_ptr<Sqlite> sqlite;
  std::vector<Cardinal> numeros;  // record numbers in creation order
  Int64 somme = 0;                // keeps the reads from being optimised away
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

// --- Steps -------------------------------------------------------------------------------------------

void CreerXi(benchmark::State& state) {
  for (auto _ : state) {
    etat->table.reset(Construire<TXiNoteBench>());
    etat->numeros.clear();
    etat->numeros.reserve(std::size_t(NbNotes));
    TXiNoteBench& t = *etat->table;
    const double s = Mesurer([&] {
      t.DebuterTransaction();
      TypeNoteBench n;
      Integer i = 0;
      for (const TypeCle& c : etat->cles) {
        n.NumeroDevoir = c.Devoir;
        n.NumeroEleve = c.Eleve;
        n.Note = SmallInt((i++ % 20) << 8);
        etat->numeros.push_back(t.Creer(n));
      }
      t.ValiderTransaction();
      t.IndexEleve->NombreElements();  // the pending non-unique entries are placed here
    });
    Noter(state, "creer", s);
  }
}

void CreerSqlite(benchmark::State& state) {
  for (auto _ : state) {
    etat->sqlite = std::make_unique<Sqlite>();
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
    const double s = Mesurer([&] {
      q.Exec("BEGIN");
      Integer i = 0;
      for (const TypeCle& c : etat->cles) {
        sqlite3_bind_int(ins, 1, Integer(c.Devoir));
        sqlite3_bind_int(ins, 2, Integer(c.Eleve));
        sqlite3_bind_int(ins, 3, (i++ % 20) << 8);
        Executer(ins, q.Db());
      }
      q.Exec("COMMIT");
    });
    Noter(state, "creer/sqlite", s);
  }
}

std::vector<TypeCle> ClesAuHasard(Integer n) {
  std::mt19937 alea(11);
  std::vector<TypeCle> r;
  for (Integer i = 0; i < n; ++i) r.push_back(etat->cles[alea() % etat->cles.size()]);
  return r;
}

void ChercherXi(benchmark::State& state) {
  const auto cles = ClesAuHasard(NbRecherches);
  for (auto _ : state) {
    TXiNoteBench& t = *etat->table;
    const double s = Mesurer([&] {
      TypeNoteBench cle;
      for (const TypeCle& c : cles) {
        cle.NumeroDevoir = c.Devoir;
        cle.NumeroEleve = c.Eleve;
        const Cardinal n = t.IndexDevoirEleve->ChercherPremier(cle, 0);
        etat->somme += static_cast<const TypeNoteBench*>(t.ContenuDe(n))->Note;
      }
    });
    Noter(state, "chercher", s);
  }
}

void ChercherSqlite(benchmark::State& state) {
  const auto cles = ClesAuHasard(NbRecherches);
  for (auto _ : state) {
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* sel = q.Preparer("SELECT note FROM note WHERE devoir = ? AND eleve = ?");
    const double s = Mesurer([&] {
      for (const TypeCle& c : cles) {
        sqlite3_bind_int(sel, 1, Integer(c.Devoir));
        sqlite3_bind_int(sel, 2, Integer(c.Eleve));
        if (sqlite3_step(sel) == SQLITE_ROW) etat->somme += sqlite3_column_int(sel, 0);
        sqlite3_reset(sel);
      }
    });
    Noter(state, "chercher/sqlite", s);
  }
}

void ParcourirXi(benchmark::State& state) {
  for (auto _ : state) {
    TXiNoteBench& t = *etat->table;
    const double s = Mesurer([&] {
      TypeNoteBench cle;
      TypeParcoursIndexT<TypeNoteBench> p;
      for (Cardinal e = 1; e <= Cardinal(NbElevesParcourus); ++e) {
        cle.NumeroEleve = e;
        t.IndexEleve->DebuterParcoursCle(p, cle, 1);
        while (t.IndexEleve->ParcoursSuivant(p) && p.FArticle->Contenu.NumeroEleve == e)
          etat->somme += p.FArticle->Contenu.Note;
      }
    });
    Noter(state, "parcourir", s);
  }
}

void ParcourirSqlite(benchmark::State& state) {
  for (auto _ : state) {
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* sel = q.Preparer("SELECT note FROM note WHERE eleve = ?");
    const double s = Mesurer([&] {
      for (Integer e = 1; e <= NbElevesParcourus; ++e) {
        sqlite3_bind_int(sel, 1, e);
        while (sqlite3_step(sel) == SQLITE_ROW) etat->somme += sqlite3_column_int(sel, 0);
        sqlite3_reset(sel);
      }
    });
    Noter(state, "parcourir/sqlite", s);
  }
}

std::vector<Cardinal> PositionsAuHasard(Integer n, unsigned graine, bool distinctes) {
  std::mt19937 alea(graine);
  std::vector<Cardinal> r;
  if (distinctes) {
    std::vector<Cardinal> toutes(static_cast<std::size_t>(NbNotes));
    for (Integer i = 0; i < NbNotes; ++i) toutes[std::size_t(i)] = Cardinal(i);
    std::shuffle(toutes.begin(), toutes.end(), alea);
    r.assign(toutes.begin(), toutes.begin() + n);
  } else {
    for (Integer i = 0; i < n; ++i) r.push_back(alea() % Cardinal(NbNotes));
  }
  return r;
}

void ModifierXi(benchmark::State& state) {
  const auto positions = PositionsAuHasard(NbModifications, 13, false);
  for (auto _ : state) {
    TXiNoteBench& t = *etat->table;
    const double s = Mesurer([&] {
      t.DebuterTransaction();
      TypeNoteBench n;
      for (Cardinal p : positions) {
        const Cardinal numero = etat->numeros[p];
        t.Lire(numero, n);
        n.Note = SmallInt(n.Note + 1);
        t.Modifier(numero, n);
      }
      t.ValiderTransaction();
    });
    Noter(state, "modifier", s);
  }
}

void ModifierSqlite(benchmark::State& state) {
  const auto positions = PositionsAuHasard(NbModifications, 13, false);
  for (auto _ : state) {
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* upd = q.Preparer("UPDATE note SET note = note + 1 WHERE ident = ?");
    const double s = Mesurer([&] {
      q.Exec("BEGIN");
      for (Cardinal p : positions) {
        sqlite3_bind_int(upd, 1, Integer(p + 1));
        Executer(upd, q.Db());
      }
      q.Exec("COMMIT");
    });
    Noter(state, "modifier/sqlite", s);
  }
}

void SupprimerXi(benchmark::State& state) {
  const auto positions = PositionsAuHasard(NbSuppressions, 17, true);
  for (auto _ : state) {
    TXiNoteBench& t = *etat->table;
    const double s = Mesurer([&] {
      t.DebuterTransaction();
      for (Cardinal p : positions) t.Supprimer(etat->numeros[p]);
      t.ValiderTransaction();
    });
    Noter(state, "supprimer", s);
  }
}

void SupprimerSqlite(benchmark::State& state) {
  const auto positions = PositionsAuHasard(NbSuppressions, 17, true);
  for (auto _ : state) {
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* del = q.Preparer("DELETE FROM note WHERE ident = ?");
    const double s = Mesurer([&] {
      q.Exec("BEGIN");
      for (Cardinal p : positions) {
        sqlite3_bind_int(del, 1, Integer(p + 1));
        Executer(del, q.Db());
      }
      q.Exec("COMMIT");
    });
    Noter(state, "supprimer/sqlite", s);
  }
}

// 10,000 changes (a third each of creations, modifications and deletions), then a rollback.
void AnnulerXi(benchmark::State& state) {
  for (auto _ : state) {
    TXiNoteBench& t = *etat->table;
    std::mt19937 alea(19);
    const double s = Mesurer([&] {
      t.DebuterTransaction();
      TypeNoteBench n;
      for (Integer i = 0; i < NbChangementsAnnules; ++i) {
        const Cardinal numero = etat->numeros[alea() % etat->numeros.size()];
        switch (i % 3) {
          case 0:
            n = TypeNoteBench{0, NbDevoirs + 1 + Cardinal(i), 1, 0};
            t.Creer(n);
            break;
          case 1:
            if (t.Lire(numero, n)) {
              n.Note = SmallInt(n.Note + 1);
              t.Modifier(numero, n);
            }
            break;
          default:
            if (t.ArticleExiste(numero)) t.Supprimer(numero);
        }
      }
      t.AnnulerTransaction();
    });
    Noter(state, "annuler 10000", s);
  }
}

void AnnulerSqlite(benchmark::State& state) {
  for (auto _ : state) {
    Sqlite& q = *etat->sqlite;
    sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, 1, 0)");
    sqlite3_stmt* upd = q.Preparer("UPDATE note SET note = note + 1 WHERE ident = ?");
    sqlite3_stmt* del = q.Preparer("DELETE FROM note WHERE ident = ?");
    std::mt19937 alea(19);
    const double s = Mesurer([&] {
      q.Exec("BEGIN");
      for (Integer i = 0; i < NbChangementsAnnules; ++i) {
        const Integer ident = Integer(alea() % Cardinal(NbNotes)) + 1;
        sqlite3_stmt* r = i % 3 == 0 ? ins : (i % 3 == 1 ? upd : del);
        sqlite3_bind_int(r, 1, i % 3 == 0 ? Integer(NbDevoirs) + 1 + i : ident);
        Executer(r, q.Db());
      }
      q.Exec("ROLLBACK");
    });
    Noter(state, "annuler 10000/sqlite", s);
  }
}

void Enregistrer(const char* nom, void (*f)(benchmark::State&)) {
  benchmark::RegisterBenchmark(nom, f)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  {
    Etat e;
    etat = &e;
    Enregistrer("creer", CreerXi);
    Enregistrer("creer/sqlite", CreerSqlite);
    Enregistrer("chercher", ChercherXi);
    Enregistrer("chercher/sqlite", ChercherSqlite);
    Enregistrer("parcourir", ParcourirXi);
    Enregistrer("parcourir/sqlite", ParcourirSqlite);
    Enregistrer("modifier", ModifierXi);
    Enregistrer("modifier/sqlite", ModifierSqlite);
    Enregistrer("supprimer", SupprimerXi);
    Enregistrer("supprimer/sqlite", SupprimerSqlite);
    Enregistrer("annuler 10000", AnnulerXi);
    Enregistrer("annuler 10000/sqlite", AnnulerSqlite);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n%-16s %12s %12s %8s\n", "operation", "table (ms)", "sqlite (ms)", "ratio");
    for (const char* op : {"creer", "chercher", "parcourir", "modifier", "supprimer", "annuler 10000"}) {
      const auto a = resultats.find(op), b = resultats.find(std::string(op) + "/sqlite");
      if (a == resultats.end() || b == resultats.end()) continue;
      std::printf("%-16s %12.2f %12.2f %8.3f\n", op, a->second * 1e3, b->second * 1e3, a->second / b->second);
    }
    std::printf("(ratio = table / sqlite; below 1 the table is faster)  [%lld]\n", static_cast<long long>(e.somme));
    etat = nullptr;
  }
  ArreterUnites();
  return 0;
}
