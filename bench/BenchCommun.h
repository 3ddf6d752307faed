// What the timing programs share: a thin SQLite wrapper and the comparison runner. Each line of a
// comparison runs our side and every SQLite variant after a warm-up run of each, several times,
// the order of the sides alternated from one repetition to the next, and prints the median of
// each side with the spread of its runs and the ratio ours / theirs.
#pragma once

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/String.h"

namespace bench {

inline void Verifier(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// One connection and its prepared statements, finalised with it.
class Sqlite {
 public:
  explicit Sqlite(const std::string& chemin) { Verifier(sqlite3_open(chemin.c_str(), &FDb), FDb); }
  ~Sqlite() {
    for (sqlite3_stmt* s : FRequetes) sqlite3_finalize(s);
    sqlite3_close(FDb);
  }
  Sqlite(const Sqlite&) = delete;
  Sqlite& operator=(const Sqlite&) = delete;

  void Exec(const char* sql) { Verifier(sqlite3_exec(FDb, sql, nullptr, nullptr, nullptr), FDb); }
  void Exec(const std::string& sql) { Exec(sql.c_str()); }
  sqlite3_stmt* Preparer(const char* sql) {
    sqlite3_stmt* s = nullptr;
    Verifier(sqlite3_prepare_v2(FDb, sql, -1, &s, nullptr), FDb);
    FRequetes.push_back(s);
    return s;
  }
  // Runs a statement that returns no row and makes it ready again.
  void Executer(sqlite3_stmt* s) {
    Verifier(sqlite3_step(s), FDb);
    sqlite3_reset(s);
  }
  sqlite3* Db() const { return FDb; }

 private:
  sqlite3* FDb = nullptr;
  std::vector<sqlite3_stmt*> FRequetes;
};

using Horloge = std::chrono::steady_clock;

template <typename F>
double Mesurer(F&& f) {
  const auto debut = Horloge::now();
  f();
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

// One side of a line: its label and one run (untimed preparation inside, answers the seconds of
// the timed part).
struct Cote {
  std::string Nom;
  std::function<double()> Executer;
};

struct Ligne {
  std::string Nom;
  Cote Nous;
  std::vector<Cote> Eux;
};

struct Mesures {
  std::vector<double> Secondes;
  double Mediane() const {
    std::vector<double> t = Secondes;
    std::sort(t.begin(), t.end());
    const std::size_t n = t.size();
    return n == 0 ? 0 : (n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2);
  }
  // (max - min) / median: how much the runs of one side differed.
  double Ecart() const {
    if (Secondes.empty()) return 0;
    const auto [mn, mx] = std::minmax_element(Secondes.begin(), Secondes.end());
    const double m = Mediane();
    return m > 0 ? (*mx - *mn) / m : 0;
  }
};

// Runs the lines in the given order: one untimed warm-up of every side, then `repetitions`
// rounds, ours first in even rounds and last in odd ones. Prints one row per SQLite variant.
inline void Comparer(const std::vector<Ligne>& lignes, int repetitions, std::FILE* sortie = stdout) {
  std::fprintf(sortie, "\n%-24s %-30s %11s %7s %11s %7s %8s\n", "operation", "sqlite", "ours (ms)", "spread",
               "theirs (ms)", "spread", "ratio");
  for (const Ligne& l : lignes) {
    Mesures nous;
    std::vector<Mesures> eux(l.Eux.size());
    l.Nous.Executer();
    for (const Cote& c : l.Eux) c.Executer();
    for (int r = 0; r < repetitions; ++r) {
      if (r % 2 == 0) nous.Secondes.push_back(l.Nous.Executer());
      for (std::size_t i = 0; i < l.Eux.size(); ++i) {
        const std::size_t k = r % 2 == 0 ? i : l.Eux.size() - 1 - i;
        eux[k].Secondes.push_back(l.Eux[k].Executer());
      }
      if (r % 2 == 1) nous.Secondes.push_back(l.Nous.Executer());
    }
    for (std::size_t i = 0; i < l.Eux.size(); ++i) {
      const double a = nous.Mediane(), b = eux[i].Mediane();
      std::fprintf(sortie, "%-24s %-30s %11.3f %6.0f%% %11.3f %6.0f%% %8.3f\n", i == 0 ? l.Nom.c_str() : "",
                   l.Eux[i].Nom.c_str(), a * 1e3, nous.Ecart() * 100, b * 1e3, eux[i].Ecart() * 100,
                   b > 0 ? a / b : 0);
    }
    std::fflush(sortie);
  }
  std::fprintf(sortie,
               "(medians of %d runs after a warm-up, sides alternated; spread = (max - min) / median;\n"
               " ratio = ours / theirs, below 1 ours is faster)\n",
               repetitions);
}

// The repetitions asked on the command line ("--repetitions=N"), `defaut` otherwise.
inline int Repetitions(int argc, char** argv, int defaut) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const std::string prefixe = "--repetitions=";
    if (a.rfind(prefixe, 0) == 0) return std::max(1, std::stoi(a.substr(prefixe.size())));
  }
  return defaut;
}

// Runs a program's body: an error is printed and gives the exit code 1.
template <typename F>
int Lancer(F&& corps) {
  try {
    corps();
    return 0;
  } catch (ql::Exception& x) {
    std::fprintf(stderr, "erreur : %s\n", ql::StringToUtf8(x.Message()).c_str());
  } catch (std::exception& x) {
    std::fprintf(stderr, "erreur : %s\n", x.what());
  }
  return 1;
}

// The physical limit of a save: a file copied by read/write into another, then fsync.
inline void CopierAvecFsync(const std::filesystem::path& de, const std::filesystem::path& vers) {
  struct Descripteur {
    int fd;
    explicit Descripteur(int f) : fd(f) {
      if (fd < 0) throw std::runtime_error("open");
    }
    ~Descripteur() { ::close(fd); }
  };
  Descripteur source(::open(de.c_str(), O_RDONLY | O_CLOEXEC));
  Descripteur cible(::open(vers.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  std::vector<char> tampon(1 << 20);
  for (;;) {
    const ssize_t r = ::read(source.fd, tampon.data(), tampon.size());
    if (r < 0) throw std::runtime_error("read");
    if (r == 0) break;
    for (ssize_t fait = 0; fait < r;) {
      const ssize_t w = ::write(cible.fd, tampon.data() + fait, std::size_t(r - fait));
      if (w <= 0) throw std::runtime_error("write");
      fait += w;
    }
  }
  if (::fsync(cible.fd) != 0) throw std::runtime_error("fsync");
}

// A new folder of the program's own under $TMPDIR (or /tmp), named from `prefixe`.
inline std::filesystem::path DossierTemporaire(const std::string& prefixe) {
  const char* tmp = std::getenv("TMPDIR");
  std::string modele = (std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / (prefixe + "-XXXXXX")).string();
  if (!::mkdtemp(modele.data())) throw std::runtime_error("mkdtemp");
  return modele;
}

// The machine's load averages over 1, 5 and 15 minutes, for the report beside the figures.
inline std::string ChargeMachine() {
  double c[3] = {0, 0, 0};
  if (::getloadavg(c, 3) != 3) return "?";
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.2f %.2f %.2f", c[0], c[1], c[2]);
  return texte;
}

}  // namespace bench

#include <cstdlib>

namespace bench {

// Comparer, then the load the line was measured under.
inline void ComparerAvecCharge(const std::vector<Ligne>& lignes, int repetitions, std::FILE* sortie = stdout) {
  Comparer(lignes, repetitions, sortie);
  std::fprintf(sortie, "(load: %s)\n", ChargeMachine().c_str());
  std::fflush(sortie);
}

}  // namespace bench
