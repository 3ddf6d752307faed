// Times a unique index over 100,000 person names (French collation: case ignored, accents
// significant) against SQLite in memory with a unique index COLLATE NOCASE doing the same work:
// build, look every name up, walk the whole index in order. Prints each pair and their ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/MesureBench.h"
#include "engine/Demarrage.h"
#include "engine/tables/Xi.h"
#include "platform/rtl/Units.h"

namespace ql {

struct TypePersonneBench {
  Cardinal Ident = 0;
  String Nom;
};
QL_RECORD(TypePersonneBench, Ident, Nom)

class TXiPersonneBench : public TXiClientServeur<TypePersonneBench> {
  QL_CLASS(TXiPersonneBench, TXiClientServeur<TypePersonneBench>)

 public:
  TXiPersonneBench() { IndexNom = DeclarerIndex(true, {u"Nom"}); }
  TIndexComparaison<TypePersonneBench>* IndexNom;
};

}  // namespace ql

using namespace ql;

namespace {
using namespace MesureBench;

constexpr std::size_t NbNoms = 100000;

// "SURNAME First-name" from syllables, about one in four with an accent, unique ignoring case.
std::vector<String> Noms() {
  const char16_t* syllabes[] = {u"ba", u"lé", u"mou", u"ri", u"cha", u"ver", u"don", u"gé", u"lan", u"pi",
                                u"tro", u"sè", u"nal", u"bou", u"fer", u"ça", u"mar", u"tin", u"dé", u"ro"};
  const char16_t* prenoms[] = {u"Jean",   u"Marie",  u"Léa",   u"Hélène", u"Chloé", u"Noé",   u"Lucas",
                               u"Inès",   u"Jérôme", u"Zoé",   u"Éric",   u"Anaïs", u"Hugo",  u"Camille",
                               u"Gaëlle", u"Paul",   u"Sarah", u"Théo",   u"Maëlys", u"Louis"};
  std::mt19937 alea(11);
  std::vector<String> r;
  std::set<std::string> vus;
  r.reserve(NbNoms);
  while (r.size() < NbNoms) {
    String nom;
    const std::size_t n = 2 + alea() % 3;
    for (std::size_t i = 0; i < n; ++i) nom += syllabes[alea() % std::size(syllabes)];
    nom = AnsiUpperCase(nom) + u" " + prenoms[alea() % std::size(prenoms)];
    if (vus.insert(StringToUtf8(AnsiLowerCase(nom))).second) r.push_back(nom);
  }
  return r;
}

void Verifier(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

struct Etat {
  std::vector<String> noms = Noms();
  std::vector<std::string> nomsUtf8;
  Possede<TXiPersonneBench> table;
  sqlite3* db = nullptr;
  Int64 somme = 0;
  Etat() {
    for (const String& n : noms) nomsUtf8.push_back(StringToUtf8(n));
  }
  ~Etat() {
    if (db) sqlite3_close(db);
  }
};
Etat* etat = nullptr;

void ConstruireXi(benchmark::State& state) {
  for (auto _ : state) {
    const double s = Mesurer([] {
      etat->table = CreerPossede<TXiPersonneBench>();
      TypePersonneBench p;
      for (const String& n : etat->noms) {
        p.Nom = n;
        if (etat->table->AjouterArticle(p) == 0) throw std::runtime_error("doublon");
      }
      etat->table->IndexNom->NombreElements();  // pending entries placed
    });
    Noter(state, "construire", s);
  }
}

void ConstruireSqlite(benchmark::State& state) {
  for (auto _ : state) {
    const double s = Mesurer([] {
      Verifier(sqlite3_open(":memory:", &etat->db), etat->db);
      Verifier(sqlite3_exec(etat->db,
                            "CREATE TABLE personne(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL);"
                            "CREATE UNIQUE INDEX personne_nom ON personne(nom COLLATE NOCASE);"
                            "BEGIN",
                            nullptr, nullptr, nullptr),
               etat->db);
      sqlite3_stmt* ins = nullptr;
      Verifier(sqlite3_prepare_v2(etat->db, "INSERT INTO personne(nom) VALUES(?)", -1, &ins, nullptr), etat->db);
      for (const std::string& n : etat->nomsUtf8) {
        sqlite3_bind_text(ins, 1, n.data(), int(n.size()), SQLITE_STATIC);
        Verifier(sqlite3_step(ins), etat->db);
        sqlite3_reset(ins);
      }
      sqlite3_finalize(ins);
      Verifier(sqlite3_exec(etat->db, "COMMIT", nullptr, nullptr, nullptr), etat->db);
    });
    Noter(state, "construire/sqlite", s);
  }
}

// Every name looked up once, in a shuffled order, through a key typed in lower case.
void ChercherXi(benchmark::State& state) {
  std::vector<String> cles;
  for (const String& n : etat->noms) cles.push_back(AnsiLowerCase(n));
  std::shuffle(cles.begin(), cles.end(), std::mt19937(3));
  for (auto _ : state) {
    const double s = Mesurer([&] {
      TypePersonneBench cle;
      for (const String& c : cles) {
        cle.Nom = c;
        const Cardinal n = etat->table->IndexNom->ChercherPremier(cle, 0);
        if (n == 0) throw std::runtime_error("introuvable");
        etat->somme += n;
      }
    });
    Noter(state, "chercher", s);
  }
}

void ChercherSqlite(benchmark::State& state) {
  std::vector<std::string> cles;
  for (const String& n : etat->noms) cles.push_back(StringToUtf8(LowerCase(n)));
  std::shuffle(cles.begin(), cles.end(), std::mt19937(3));
  for (auto _ : state) {
    sqlite3_stmt* sel = nullptr;
    Verifier(sqlite3_prepare_v2(etat->db, "SELECT ident FROM personne WHERE nom = ? COLLATE NOCASE", -1, &sel, nullptr),
             etat->db);
    const double s = Mesurer([&] {
      for (const std::string& c : cles) {
        sqlite3_bind_text(sel, 1, c.data(), int(c.size()), SQLITE_STATIC);
        if (sqlite3_step(sel) != SQLITE_ROW) throw std::runtime_error("introuvable");
        etat->somme += sqlite3_column_int(sel, 0);
        sqlite3_reset(sel);
      }
    });
    sqlite3_finalize(sel);
    Noter(state, "chercher/sqlite", s);
  }
}

void ParcourirXi(benchmark::State& state) {
  for (auto _ : state) {
    const double s = Mesurer([] {
      TypeParcoursIndexT<TypePersonneBench> parcours;
      etat->table->IndexNom->DebuterParcours(parcours);
      while (etat->table->IndexNom->ParcoursSuivant(parcours)) etat->somme += Int64(parcours.FArticle->Contenu.Nom.size());
    });
    Noter(state, "parcourir", s);
  }
}

void ParcourirSqlite(benchmark::State& state) {
  for (auto _ : state) {
    sqlite3_stmt* sel = nullptr;
    Verifier(sqlite3_prepare_v2(etat->db, "SELECT nom FROM personne ORDER BY nom COLLATE NOCASE", -1, &sel, nullptr),
             etat->db);
    const double s = Mesurer([&] {
      while (sqlite3_step(sel) == SQLITE_ROW) etat->somme += sqlite3_column_bytes(sel, 0);
    });
    sqlite3_finalize(sel);
    Noter(state, "parcourir/sqlite", s);
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  {
    Etat e;
    etat = &e;
    Enregistrer("construire", ConstruireXi);
    Enregistrer("construire/sqlite", ConstruireSqlite);
    Enregistrer("chercher", ChercherXi);
    Enregistrer("chercher/sqlite", ChercherSqlite);
    Enregistrer("parcourir", ParcourirXi);
    Enregistrer("parcourir/sqlite", ParcourirSqlite);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    ImprimerRatios({"construire", "chercher", "parcourir"}, static_cast<long long>(e.somme));
    etat = nullptr;
  }
  ArreterUnites();
  return 0;
}
