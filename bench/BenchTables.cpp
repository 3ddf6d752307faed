// Times the record table on a grade-like table of 400,000 records against SQLite in memory doing
// the same work (prepared statements, one transaction per step), SQLite with the indexes of the
// same keys and with covering indexes, and prints each pair of figures with their ratio.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchCommun.h"
#include "bench/NotesBench.h"
#include "engine/Demarrage.h"
#include "platform/rtl/Units.h"

using namespace ql;
using bench::Mesurer;
using bench::NbDevoirs;
using bench::NbNotes;
using bench::NoteInitiale;
using bench::Sqlite;
using bench::TypeCle;

namespace {

constexpr Integer NbRecherches = 100000;
constexpr Integer NbElevesParcourus = 1000;
constexpr Integer NbModifications = 100000;
constexpr Integer NbSuppressions = 50000;
constexpr Integer NbChangementsAnnules = 10000;

const std::vector<TypeCle>& ToutesLesCles() {
  static const std::vector<TypeCle> cles = bench::Cles();
  return cles;
}

Int64 somme = 0;  // keeps the reads from being optimised away

// --- Our side ----------------------------------------------------------------------------------------

struct Table {
  Possede<TXiNoteBench> table{Construire<TXiNoteBench>()};
  std::vector<Cardinal> numeros;  // record numbers in creation order

  // Timed: every grade created in one transaction, the non-unique index brought up to date.
  double Remplir() {
    numeros.clear();
    numeros.reserve(std::size_t(NbNotes));
    TXiNoteBench& t = *table;
    return Mesurer([&] {
      t.DebuterTransaction();
      TypeNoteBench n;
      Integer i = 0;
      for (const TypeCle& c : ToutesLesCles()) {
        n.NumeroDevoir = c.Devoir;
        n.NumeroEleve = c.Eleve;
        n.Note = NoteInitiale(i++);
        numeros.push_back(t.Creer(n));
      }
      t.ValiderTransaction();
      t.IndexEleve->NombreElements();  // the pending non-unique entries are placed here
    });
  }
};

// --- SQLite ------------------------------------------------------------------------------------------

// Plain: the indexes of the same keys as ours. Covering: each index also holds the mark, so that
// look-ups and walks never visit the table.
enum class Schema { Index, Couvrant };

std::unique_ptr<Sqlite> NouvelleSqlite(Schema s) {
  auto q = std::make_unique<Sqlite>(":memory:");
  q->Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL, eleve INTEGER NOT NULL, "
          "note INTEGER NOT NULL)");
  q->Exec("CREATE UNIQUE INDEX note_devoir_eleve ON note(devoir, eleve)");
  if (s == Schema::Index) {
    q->Exec("CREATE INDEX note_eleve ON note(eleve)");
  } else {
    q->Exec("CREATE INDEX note_devoir_eleve_note ON note(devoir, eleve, note)");
    q->Exec("CREATE INDEX note_eleve_note ON note(eleve, note)");
  }
  return q;
}

double RemplirSqlite(Sqlite& q) {
  sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
  return Mesurer([&] {
    q.Exec("BEGIN");
    Integer i = 0;
    for (const TypeCle& c : ToutesLesCles()) {
      sqlite3_bind_int(ins, 1, Integer(c.Devoir));
      sqlite3_bind_int(ins, 2, Integer(c.Eleve));
      sqlite3_bind_int(ins, 3, NoteInitiale(i++));
      q.Executer(ins);
    }
    q.Exec("COMMIT");
  });
}

const char* NomSchema(Schema s) { return s == Schema::Index ? "index" : "covering indexes"; }

// --- Work lists ----------------------------------------------------------------------------------------

std::vector<TypeCle> ClesAuHasard(Integer n) {
  std::mt19937 alea(11);
  std::vector<TypeCle> r;
  for (Integer i = 0; i < n; ++i) r.push_back(ToutesLesCles()[alea() % ToutesLesCles().size()]);
  return r;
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

// --- Steps ----------------------------------------------------------------------------------------------

double Chercher(Table& t, const std::vector<TypeCle>& cles) {
  return Mesurer([&] {
    TypeNoteBench cle;
    for (const TypeCle& c : cles) {
      cle.NumeroDevoir = c.Devoir;
      cle.NumeroEleve = c.Eleve;
      const Cardinal n = t.table->IndexDevoirEleve->ChercherPremier(cle, 0);
      somme += static_cast<const TypeNoteBench*>(t.table->ContenuDe(n))->Note;
    }
  });
}

double ChercherSqlite(Sqlite& q, const std::vector<TypeCle>& cles) {
  sqlite3_stmt* sel = q.Preparer("SELECT note FROM note WHERE devoir = ? AND eleve = ?");
  return Mesurer([&] {
    for (const TypeCle& c : cles) {
      sqlite3_bind_int(sel, 1, Integer(c.Devoir));
      sqlite3_bind_int(sel, 2, Integer(c.Eleve));
      if (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

double Parcourir(Table& t) {
  TXiNoteBench& x = *t.table;
  return Mesurer([&] {
    TypeNoteBench cle;
    TypeParcoursIndexT<TypeNoteBench> p;
    for (Cardinal e = 1; e <= Cardinal(NbElevesParcourus); ++e) {
      cle.NumeroEleve = e;
      x.IndexEleve->DebuterParcoursCle(p, cle, 1);
      while (x.IndexEleve->ParcoursSuivant(p) && p.FArticle->Contenu.NumeroEleve == e) somme += p.FArticle->Contenu.Note;
    }
  });
}

double ParcourirSqlite(Sqlite& q) {
  sqlite3_stmt* sel = q.Preparer("SELECT note FROM note WHERE eleve = ?");
  return Mesurer([&] {
    for (Integer e = 1; e <= NbElevesParcourus; ++e) {
      sqlite3_bind_int(sel, 1, e);
      while (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

// A walk that needs only the index's own fields: the pupils of each assignment, read from the
// unique index's entries (SQLite answers it from its unique index of the same fields).
double ParcourirCles(Table& t) {
  TXiNoteBench& x = *t.table;
  return Mesurer([&] {
    TypeNoteBench cle;
    TypeParcoursIndexT<TypeNoteBench> p;
    for (Cardinal d = 1; d <= NbDevoirs; ++d) {
      cle.NumeroDevoir = d;
      x.IndexDevoirEleve->DebuterParcoursCle(p, cle, 1);
      while (x.IndexDevoirEleve->ParcoursSuivantCle(p, cle) && cle.NumeroDevoir == d) somme += cle.NumeroEleve;
    }
  });
}

double ParcourirClesSqlite(Sqlite& q) {
  sqlite3_stmt* sel = q.Preparer("SELECT eleve FROM note WHERE devoir = ?");
  return Mesurer([&] {
    for (Cardinal d = 1; d <= NbDevoirs; ++d) {
      sqlite3_bind_int(sel, 1, Integer(d));
      while (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

double Modifier(Table& t, const std::vector<Cardinal>& positions) {
  TXiNoteBench& x = *t.table;
  return Mesurer([&] {
    x.DebuterTransaction();
    TypeNoteBench n;
    for (Cardinal p : positions) {
      const Cardinal numero = t.numeros[p];
      x.Lire(numero, n);
      n.Note = SmallInt(n.Note + 1);
      x.Modifier(numero, n);
    }
    x.ValiderTransaction();
  });
}

// One statement per position (identifier = position + 1), in one transaction.
double ParIdentSqlite(Sqlite& q, const char* sql, const std::vector<Cardinal>& positions) {
  sqlite3_stmt* r = q.Preparer(sql);
  return Mesurer([&] {
    q.Exec("BEGIN");
    for (Cardinal p : positions) {
      sqlite3_bind_int(r, 1, Integer(p + 1));
      q.Executer(r);
    }
    q.Exec("COMMIT");
  });
}

double ModifierSqlite(Sqlite& q, const std::vector<Cardinal>& positions) {
  return ParIdentSqlite(q, "UPDATE note SET note = note + 1 WHERE ident = ?", positions);
}

double Supprimer(Table& t, const std::vector<Cardinal>& positions) {
  TXiNoteBench& x = *t.table;
  return Mesurer([&] {
    x.DebuterTransaction();
    for (Cardinal p : positions) x.Supprimer(t.numeros[p]);
    x.ValiderTransaction();
  });
}

double SupprimerSqlite(Sqlite& q, const std::vector<Cardinal>& positions) {
  return ParIdentSqlite(q, "DELETE FROM note WHERE ident = ?", positions);
}

// 10,000 changes (a third each of creations, modifications and deletions), then a rollback.
double Annuler(Table& t) {
  TXiNoteBench& x = *t.table;
  std::mt19937 alea(19);
  return Mesurer([&] {
    x.DebuterTransaction();
    TypeNoteBench n;
    for (Integer i = 0; i < NbChangementsAnnules; ++i) {
      // The same draw as SQLite's identifiers.
      const Cardinal numero = t.numeros[alea() % Cardinal(NbNotes)];
      switch (i % 3) {
        case 0:
          n = TypeNoteBench{0, NbDevoirs + 1 + Cardinal(i), 1, 0};
          x.Creer(n);
          break;
        case 1:
          if (x.Lire(numero, n)) {
            n.Note = SmallInt(n.Note + 1);
            x.Modifier(numero, n);
          }
          break;
        default:
          if (x.ArticleExiste(numero)) x.Supprimer(numero);
      }
    }
    x.AnnulerTransaction();
  });
}

double AnnulerSqlite(Sqlite& q) {
  sqlite3_stmt* ins = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, 1, 0)");
  sqlite3_stmt* upd = q.Preparer("UPDATE note SET note = note + 1 WHERE ident = ?");
  sqlite3_stmt* del = q.Preparer("DELETE FROM note WHERE ident = ?");
  std::mt19937 alea(19);
  return Mesurer([&] {
    q.Exec("BEGIN");
    for (Integer i = 0; i < NbChangementsAnnules; ++i) {
      const Integer ident = Integer(alea() % Cardinal(NbNotes)) + 1;
      sqlite3_stmt* r = i % 3 == 0 ? ins : (i % 3 == 1 ? upd : del);
      sqlite3_bind_int(r, 1, i % 3 == 0 ? Integer(NbDevoirs) + 1 + i : ident);
      q.Executer(r);
    }
    q.Exec("ROLLBACK");
  });
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  const int code = bench::Lancer([&] {
    const int repetitions = bench::Repetitions(argc, argv, 5);
    // "--line=PREFIX": only the lines whose name starts with it (for a profiler).
    std::string seules;
    for (int i = 1; i < argc; ++i)
      if (std::string(argv[i]).rfind("--line=", 0) == 0) seules = std::string(argv[i]).substr(7);
    const auto filtrer = [&](std::vector<bench::Ligne>& l) {
      std::erase_if(l, [&](const bench::Ligne& x) { return x.Nom.rfind(seules, 0) != 0; });
    };
    // The tables that the reading and non-destructive lines share.
    Table nous;
    nous.Remplir();
    std::unique_ptr<Sqlite> eux[2] = {NouvelleSqlite(Schema::Index), NouvelleSqlite(Schema::Couvrant)};
    for (auto& q : eux) RemplirSqlite(*q);

    const auto cles = ClesAuHasard(NbRecherches);
    const auto modifications = PositionsAuHasard(NbModifications, 13, false);
    const auto suppressions = PositionsAuHasard(NbSuppressions, 17, true);
    const auto cotes = [](auto f) {
      std::vector<bench::Cote> r;
      for (Schema s : {Schema::Index, Schema::Couvrant}) r.push_back({NomSchema(s), [f, s] { return f(s); }});
      return r;
    };

    std::vector<bench::Ligne> lignes;
    lignes.push_back({"create 400000", {"", [] { return Table().Remplir(); }}, cotes([](Schema s) {
                        auto q = NouvelleSqlite(s);
                        return RemplirSqlite(*q);
                      })});
    lignes.push_back({"look-up 100000", {"", [&] { return Chercher(nous, cles); }},
                      cotes([&](Schema s) { return ChercherSqlite(*eux[int(s)], cles); })});
    lignes.push_back({"walk 1000 pupils", {"", [&] { return Parcourir(nous); }},
                      cotes([&](Schema s) { return ParcourirSqlite(*eux[int(s)]); })});
    lignes.push_back({"walk 400 assignments, keys", {"", [&] { return ParcourirCles(nous); }},
                      cotes([&](Schema s) { return ParcourirClesSqlite(*eux[int(s)]); })});
    lignes.push_back({"modify 100000", {"", [&] { return Modifier(nous, modifications); }},
                      cotes([&](Schema s) { return ModifierSqlite(*eux[int(s)], modifications); })});
    lignes.push_back({"delete 50000", {"", [&] {
                                         Table t;
                                         t.Remplir();
                                         return Supprimer(t, suppressions);
                                       }},
                      cotes([&](Schema s) {
                        auto q = NouvelleSqlite(s);
                        RemplirSqlite(*q);
                        return SupprimerSqlite(*q, suppressions);
                      })});
    filtrer(lignes);
    bench::ComparerAvecCharge(lignes, repetitions);
    // The rollback works on tables with holes, as a table that lived has: the same deletions.
    Supprimer(nous, suppressions);
    for (auto& q : eux) SupprimerSqlite(*q, suppressions);
    lignes.clear();
    lignes.push_back({"rollback 10000", {"", [&] { return Annuler(nous); }},
                      cotes([&](Schema s) { return AnnulerSqlite(*eux[int(s)]); })});
    filtrer(lignes);
    bench::ComparerAvecCharge(lignes, repetitions);
    std::printf("[%lld]\n", static_cast<long long>(somme));
  });
  ArreterUnites();
  return code;
}
