// Times a unique index over 100,000 person names (French collation: case ignored, accents
// significant) against SQLite in memory with a unique index COLLATE NOCASE doing the same work:
// build, look every name up (typed in lower case), walk the whole index in order.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchCommun.h"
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
using bench::Mesurer;
using bench::Sqlite;

namespace {

constexpr std::size_t NbNoms = 100000;
Int64 somme = 0;  // keeps the reads from being optimised away

// "SURNAME First-name" from syllables, most with an accent somewhere, unique ignoring case.
std::vector<String> Noms() {
  const char16_t* syllabes[] = {u"ba", u"lé", u"mou", u"ri", u"cha", u"ver", u"don", u"gé", u"lan", u"pi",
                                u"tro", u"sè", u"nal", u"bou", u"fer", u"ça", u"mar", u"tin", u"dé", u"ro"};
  const char16_t* prenoms[] = {u"Jean",   u"Marie",  u"Léa",   u"Hélène", u"Chloé",  u"Noé",   u"Lucas",
                               u"Inès",   u"Jérôme", u"Zoé",   u"Éric",   u"Anaïs",  u"Hugo",  u"Camille",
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

struct Donnees {
  std::vector<String> Noms = ::Noms();
  std::vector<std::string> NomsUtf8;
  std::vector<String> Cles;            // lower case, shuffled
  std::vector<std::string> ClesUtf8;   // ASCII letters lowered only: what NOCASE folds
  Donnees() {
    for (const String& n : Noms) NomsUtf8.push_back(StringToUtf8(n));
    Cles = Noms;
    std::shuffle(Cles.begin(), Cles.end(), std::mt19937(3));
    for (String& c : Cles) {
      ClesUtf8.push_back(StringToUtf8(LowerCase(c)));
      c = AnsiLowerCase(c);
    }
  }
};

double Construire(const Donnees& d, Possede<TXiPersonneBench>& ATable) {
  return Mesurer([&] {
    ATable = CreerPossede<TXiPersonneBench>();
    TypePersonneBench p;
    for (const String& n : d.Noms) {
      ++p.Ident;  // unchecked writes take the identifier as given: each record its own
      p.Nom = n;
      if (ATable->AjouterArticle(p) == 0) throw std::runtime_error("doublon");
    }
    ATable->IndexNom->NombreElements();  // pending entries placed
  });
}

double ConstruireSqlite(const Donnees& d, std::unique_ptr<Sqlite>& AQ) {
  return Mesurer([&] {
    AQ = std::make_unique<Sqlite>(":memory:");
    AQ->Exec("CREATE TABLE personne(ident INTEGER PRIMARY KEY, nom TEXT NOT NULL)");
    AQ->Exec("CREATE UNIQUE INDEX personne_nom ON personne(nom COLLATE NOCASE)");
    sqlite3_stmt* ins = AQ->Preparer("INSERT INTO personne(nom) VALUES(?)");
    AQ->Exec("BEGIN");
    for (const std::string& n : d.NomsUtf8) {
      sqlite3_bind_text(ins, 1, n.data(), int(n.size()), SQLITE_STATIC);
      AQ->Executer(ins);
    }
    AQ->Exec("COMMIT");
  });
}

double Chercher(const Donnees& d, TXiPersonneBench& ATable) {
  return Mesurer([&] {
    TypePersonneBench cle;
    for (const String& c : d.Cles) {
      cle.Nom = c;
      const Cardinal n = ATable.IndexNom->ChercherPremier(cle, 0);
      if (n == 0) throw std::runtime_error("introuvable");
      somme += n;
    }
  });
}

double ChercherSqlite(const Donnees& d, Sqlite& AQ) {
  sqlite3_stmt* sel = AQ.Preparer("SELECT ident FROM personne WHERE nom = ? COLLATE NOCASE");
  return Mesurer([&] {
    for (const std::string& c : d.ClesUtf8) {
      sqlite3_bind_text(sel, 1, c.data(), int(c.size()), SQLITE_STATIC);
      if (sqlite3_step(sel) != SQLITE_ROW) throw std::runtime_error("introuvable");
      somme += sqlite3_column_int(sel, 0);
      sqlite3_reset(sel);
    }
  });
}

double Parcourir(TXiPersonneBench& ATable) {
  return Mesurer([&] {
    TypeParcoursIndexT<TypePersonneBench> parcours;
    ATable.IndexNom->DebuterParcours(parcours);
    while (ATable.IndexNom->ParcoursSuivant(parcours)) somme += Int64(parcours.FArticle->Contenu.Nom.size());
  });
}

double ParcourirSqlite(Sqlite& AQ) {
  sqlite3_stmt* sel = AQ.Preparer("SELECT nom FROM personne ORDER BY nom COLLATE NOCASE");
  return Mesurer([&] {
    while (sqlite3_step(sel) == SQLITE_ROW) somme += sqlite3_column_bytes(sel, 0);
    sqlite3_reset(sel);
  });
}

}  // namespace

int main(int argc, char** argv) {
  engine::DeclarerUnites();
  DemarrerUnites();
  const int code = bench::Lancer([&] {
    const int repetitions = bench::Repetitions(argc, argv, 5);
    const Donnees d;
    Possede<TXiPersonneBench> nous;
    std::unique_ptr<Sqlite> eux;
    Construire(d, nous);
    ConstruireSqlite(d, eux);
    const std::string nocase = "index COLLATE NOCASE";
    std::vector<bench::Ligne> lignes;
    lignes.push_back({"build 100000 names",
                      {"", [&] {
                         Possede<TXiPersonneBench> t;
                         return Construire(d, t);
                       }},
                      {{nocase, [&] {
                          std::unique_ptr<Sqlite> q;
                          return ConstruireSqlite(d, q);
                        }}}});
    lignes.push_back({"look-up 100000", {"", [&] { return Chercher(d, *nous); }},
                      {{nocase, [&] { return ChercherSqlite(d, *eux); }}}});
    lignes.push_back({"walk 100000", {"", [&] { return Parcourir(*nous); }},
                      {{nocase, [&] { return ParcourirSqlite(*eux); }}}});
    bench::Comparer(lignes, repetitions);
    std::printf("[%lld]\n", static_cast<long long>(somme));
  });
  ArreterUnites();
  return code;
}
