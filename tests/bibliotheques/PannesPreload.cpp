// A failing disk for the program, from outside it: preloaded, this library makes the n-th write,
// flush (fsync, fdatasync) or rename that touches a file of one folder fail with EIO, once or from
// then on; a failing write first puts down half of its bytes, as a full disk does. It knows nothing
// of the program, so it also catches what the program's own failure seam does not reach.
//   QL_PANNE_DOSSIER      the folder whose files count (nothing else is touched)
//   QL_PANNE_OPERATION    write | flush | rename (none: only count)
//   QL_PANNE_RANG         the rank of the failing operation (1 = the first)
//   QL_PANNE_PERSISTANTE  1: every later operation of that kind fails too
//   QL_PANNE_COMPTES      a file that receives, at the end, "write N flush N rename N"
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

enum Genre { Ecriture, Vidage, Renommage, NombreGenres };

struct Etat {
  std::string Dossier;
  int Genre = -1;
  long Rang = 0;
  bool Persistante = false;
  long Comptes[NombreGenres] = {};
  std::string FichierComptes;

  Etat() {
    if (const char* d = std::getenv("QL_PANNE_DOSSIER")) Dossier = d;
    if (!Dossier.empty() && Dossier.back() != '/') Dossier += '/';
    if (const char* o = std::getenv("QL_PANNE_OPERATION")) {
      if (!std::strcmp(o, "write")) Genre = Ecriture;
      if (!std::strcmp(o, "flush")) Genre = Vidage;
      if (!std::strcmp(o, "rename")) Genre = Renommage;
    }
    if (const char* r = std::getenv("QL_PANNE_RANG")) Rang = std::strtol(r, nullptr, 10);
    if (const char* p = std::getenv("QL_PANNE_PERSISTANTE")) Persistante = *p == '1';
    if (const char* c = std::getenv("QL_PANNE_COMPTES")) FichierComptes = c;
  }
  ~Etat() {
    if (FichierComptes.empty()) return;
    if (FILE* f = std::fopen(FichierComptes.c_str(), "w")) {
      std::fprintf(f, "write %ld flush %ld rename %ld\n", Comptes[Ecriture], Comptes[Vidage], Comptes[Renommage]);
      std::fclose(f);
    }
  }
};

Etat& E() {
  static Etat etat;
  return etat;
}

bool DansLeDossier(const char* chemin) {
  const std::string& d = E().Dossier;
  if (d.empty() || !chemin) return false;
  const std::string c = chemin;
  return c.compare(0, d.size(), d) == 0 || c + "/" == d;
}

bool DescripteurDansLeDossier(int fd) {
  char lien[64];
  std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
  char chemin[4096];
  const ssize_t n = ::readlink(lien, chemin, sizeof chemin - 1);
  if (n <= 0) return false;
  chemin[n] = '\0';
  return DansLeDossier(chemin);
}

// Counts the operation; true when it must fail.
bool Echouer(int genre) {
  Etat& e = E();
  const long rang = ++e.Comptes[genre];
  if (e.Genre != genre || e.Rang <= 0) return false;
  return rang == e.Rang || (e.Persistante && rang > e.Rang);
}

template <typename F>
F Suivante(const char* nom) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* octets, size_t taille) {
  static const auto suivante = Suivante<ssize_t (*)(int, const void*, size_t)>("write");
  if (fd > 2 && DescripteurDansLeDossier(fd) && Echouer(Ecriture)) {
    if (taille > 1) {
      const ssize_t moitie = suivante(fd, octets, taille / 2);
      if (moitie > 0) return moitie;  // a short write, as on a full disk
    }
    errno = EIO;
    return -1;
  }
  return suivante(fd, octets, taille);
}

int fsync(int fd) {
  static const auto suivante = Suivante<int (*)(int)>("fsync");
  if (DescripteurDansLeDossier(fd) && Echouer(Vidage)) {
    errno = EIO;
    return -1;
  }
  return suivante(fd);
}

int fdatasync(int fd) {
  static const auto suivante = Suivante<int (*)(int)>("fdatasync");
  if (DescripteurDansLeDossier(fd) && Echouer(Vidage)) {
    errno = EIO;
    return -1;
  }
  return suivante(fd);
}

int rename(const char* ancien, const char* nouveau) {
  static const auto suivante = Suivante<int (*)(const char*, const char*)>("rename");
  if ((DansLeDossier(ancien) || DansLeDossier(nouveau)) && Echouer(Renommage)) {
    errno = EIO;
    return -1;
  }
  return suivante(ancien, nouveau);
}

int link(const char* ancien, const char* nouveau) {
  static const auto suivante = Suivante<int (*)(const char*, const char*)>("link");
  if ((DansLeDossier(ancien) || DansLeDossier(nouveau)) && Echouer(Renommage)) {
    errno = EIO;
    return -1;
  }
  return suivante(ancien, nouveau);
}

}  // extern "C"
