// Times the school base's grades table itself against SQLite in memory holding the same rows
// and indexes: 1,500 pupils in 50 classes, 10 services a class, assignments in turn over the
// services, each graded for the class's 30 pupils, up to 400,000 grades. Lines: create the
// grades through the table (references checked, identifiers given), list every service's
// assignments, list every pupil's grades and read their marks.
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/BenchCommun.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Units.h"
#include "tables/Demarrage.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NoteDEleve.h"
#include "tables/tables/TableKel_Service.h"

using namespace ql;
using bench::Mesurer;
using bench::Sqlite;

namespace {

constexpr Cardinal NbClasses = 50, ElevesParClasse = 30, ServicesParClasse = 10;
constexpr Cardinal NbEleves = NbClasses * ElevesParClasse, NbServices = NbClasses * ServicesParClasse;
constexpr Cardinal NbNotes = 400000;
Int64 somme = 0;  // keeps the reads from being optimised away

struct TConfiguration final : IParametresServiceParDefaut {
  TypeAffichageServiceParDefaut AffichageServiceParDefaut() const override { return {}; }
};

// The pupils and services stand ready; assignments and grades are what is timed.
struct TBaseNotes {
  TBaseNotes() {
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      TypeEleve eleve{};
      eleve.Ident = e;
      eleve.Nom = u"Élève " + IntToStr(Integer(e));
      Eleves->AjouterArticle(eleve);
    }
    for (Cardinal s = 1; s <= NbServices; ++s) {
      TypeService service{};
      service.Ident = s;
      service.NumeroMatiere = s;
      service.NumeroProfesseur = 1;
      service.NumeroClasse = (s - 1) / ServicesParClasse + 1;
      Services->AjouterArticle(service);
    }
    Devoirs->DeclarerReferences();
    Notes->DeclarerReferences();
  }
  TConfiguration Configuration;
  Possede<TXiService> Services = CreerPossede<TXiService>(&Configuration, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr);
  Possede<TXiEleve> Eleves =
      CreerPossede<TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  Possede<TXiDevoir> Devoirs = CreerPossede<TXiDevoir>(Services.get());
  Possede<TXiNoteDEleve> Notes = CreerPossede<TXiNoteDEleve>(Devoirs.get(), Eleves.get());
};

// Assignment k goes to service (k mod services) and is graded for its class's pupils.
template <typename D, typename N>
void Remplir(D&& ACreerDevoir, N&& ACreerNote) {
  Cardinal notes = 0;
  for (Cardinal k = 0; notes < NbNotes; ++k) {
    const Cardinal service = k % NbServices + 1;
    const Cardinal devoir = ACreerDevoir(service, Double(46000 + k / NbServices));
    const Cardinal premier = ((service - 1) / ServicesParClasse) * ElevesParClasse + 1;
    for (Cardinal e = premier; e < premier + ElevesParClasse && notes < NbNotes; ++e, ++notes)
      ACreerNote(devoir, e, TypeNote(((e + k) % 21) << 8));
  }
}

double Construire(std::unique_ptr<TBaseNotes>& ABase) {
  ABase = std::make_unique<TBaseNotes>();
  TBaseNotes& b = *ABase;
  return Mesurer([&] {
    Remplir(
        [&](Cardinal AService, Double ADate) {
          TypeDevoir d{};
          d.NumeroService = AService;
          d.DateDevoir = TDateTime(ADate);
          d.IdentifiantGUID = TGUID::Nouveau();
          return b.Devoirs->Creer(d);
        },
        [&](Cardinal ADevoir, Cardinal AEleve, TypeNote ANote) {
          TypeNoteDEleve n{};
          n.NumeroDevoir = ADevoir;
          n.NumeroEleve = AEleve;
          n.Note = ANote;
          if (b.Notes->Creer(n) == 0) throw std::runtime_error("note refusée");
        });
  });
}

double ConstruireSqlite(std::unique_ptr<Sqlite>& AQ) {
  AQ = std::make_unique<Sqlite>(":memory:");
  Sqlite& q = *AQ;
  q.Exec("CREATE TABLE devoir(ident INTEGER PRIMARY KEY, service INTEGER NOT NULL, date REAL NOT NULL)");
  q.Exec("CREATE INDEX devoir_service ON devoir(service, date)");
  q.Exec("CREATE TABLE note(ident INTEGER PRIMARY KEY, devoir INTEGER NOT NULL REFERENCES devoir, "
         "eleve INTEGER NOT NULL, note INTEGER NOT NULL)");
  q.Exec("CREATE UNIQUE INDEX note_devoir_eleve ON note(devoir, eleve)");
  q.Exec("CREATE INDEX note_eleve_devoir ON note(eleve, devoir)");
  sqlite3_stmt* insDevoir = q.Preparer("INSERT INTO devoir(service, date) VALUES(?, ?)");
  sqlite3_stmt* insNote = q.Preparer("INSERT INTO note(devoir, eleve, note) VALUES(?, ?, ?)");
  return Mesurer([&] {
    q.Exec("BEGIN");
    Remplir(
        [&](Cardinal AService, Double ADate) {
          sqlite3_bind_int(insDevoir, 1, int(AService));
          sqlite3_bind_double(insDevoir, 2, ADate);
          q.Executer(insDevoir);
          return Cardinal(sqlite3_last_insert_rowid(q.Db()));
        },
        [&](Cardinal ADevoir, Cardinal AEleve, TypeNote ANote) {
          sqlite3_bind_int(insNote, 1, int(ADevoir));
          sqlite3_bind_int(insNote, 2, int(AEleve));
          sqlite3_bind_int(insNote, 3, int(ANote));
          q.Executer(insNote);
        });
    q.Exec("COMMIT");
  });
}

double DevoirsDesServices(TBaseNotes& ABase) {
  return Mesurer([&] {
    for (Cardinal s = 1; s <= NbServices; ++s)
      for (Cardinal d : ABase.Devoirs->ListeParService(s)) somme += d;
  });
}

double DevoirsDesServicesSqlite(Sqlite& AQ) {
  sqlite3_stmt* sel = AQ.Preparer("SELECT ident FROM devoir WHERE service = ? ORDER BY date");
  return Mesurer([&] {
    for (Cardinal s = 1; s <= NbServices; ++s) {
      sqlite3_bind_int(sel, 1, int(s));
      while (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

double NotesDesEleves(TBaseNotes& ABase) {
  return Mesurer([&] {
    for (Cardinal e = 1; e <= NbEleves; ++e)
      for (Cardinal n : ABase.Notes->ListeParEleve(e)) somme += OutilsTables::Champ(*ABase.Notes, n, &TypeNoteDEleve::Note);
  });
}

double NotesDesElevesSqlite(Sqlite& AQ) {
  sqlite3_stmt* sel = AQ.Preparer("SELECT note FROM note WHERE eleve = ? ORDER BY devoir");
  return Mesurer([&] {
    for (Cardinal e = 1; e <= NbEleves; ++e) {
      sqlite3_bind_int(sel, 1, int(e));
      while (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  tables::DeclarerUnites();
  DemarrerUnites();
  const int code = bench::Lancer([&] {
    const int repetitions = bench::Repetitions(argc, argv, 3);
    std::unique_ptr<TBaseNotes> nous;
    std::unique_ptr<Sqlite> eux;
    Construire(nous);
    ConstruireSqlite(eux);
    const std::string sqlite = "SQLite in memory";
    std::vector<bench::Ligne> lignes;
    lignes.push_back({"create 400000 grades",
                      {"", [&] {
                         std::unique_ptr<TBaseNotes> b;
                         return Construire(b);
                       }},
                      {{sqlite, [&] {
                          std::unique_ptr<Sqlite> q;
                          return ConstruireSqlite(q);
                        }}}});
    lignes.push_back({"assignments of 500 services", {"", [&] { return DevoirsDesServices(*nous); }},
                      {{sqlite, [&] { return DevoirsDesServicesSqlite(*eux); }}}});
    lignes.push_back({"grades of 1500 pupils", {"", [&] { return NotesDesEleves(*nous); }},
                      {{sqlite, [&] { return NotesDesElevesSqlite(*eux); }}}});
    bench::Comparer(lignes, repetitions);
    std::printf("[%lld]\n", static_cast<long long>(somme));
  });
  ArreterUnites();
  return code;
}
