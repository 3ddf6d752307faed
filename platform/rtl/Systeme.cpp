#include "platform/rtl/Systeme.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <syslog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

extern char** environ;

namespace ql::Systeme {

namespace {

TypeEntreeDossier GenreEntree(const std::string& chemin, unsigned char typeLu) {
  switch (typeLu) {
    case DT_REG: return TypeEntreeDossier::tedFichier;
    case DT_DIR: return TypeEntreeDossier::tedDossier;
    case DT_LNK:
    case DT_UNKNOWN: break;
    default: return TypeEntreeDossier::tedAutre;
  }
  struct stat lien {};
  if (::lstat(chemin.c_str(), &lien) != 0) return TypeEntreeDossier::tedAutre;
  if (S_ISDIR(lien.st_mode)) return TypeEntreeDossier::tedDossier;
  if (S_ISREG(lien.st_mode)) return TypeEntreeDossier::tedFichier;
  struct stat cible {};
  if (S_ISLNK(lien.st_mode) && ::stat(chemin.c_str(), &cible) == 0 && S_ISREG(cible.st_mode))
    return TypeEntreeDossier::tedFichier;
  return TypeEntreeDossier::tedAutre;
}

bool EstLienSysteme(const std::string& chemin) {
  struct stat lien {};
  return ::lstat(chemin.c_str(), &lien) == 0 && S_ISLNK(lien.st_mode);
}

// Whether the block device of a file system is marked removable.
bool PeripheriqueAmovible(dev_t dev) {
  const std::string base =
      "/sys/dev/block/" + std::to_string(major(dev)) + ":" + std::to_string(minor(dev));
  for (const char* f : {"/removable", "/../removable"}) {
    std::ifstream in(base + f);
    char c = 0;
    if (in.get(c)) return c == '1';
  }
  return false;
}

}  // namespace

int ListerDossier(StringView dossier, std::vector<TEntreeDossier>& entrees, std::size_t maximum) {
  entrees.clear();
  std::string sys = CheminSysteme(dossier.empty() ? StringView(u".") : dossier);
  errno = 0;
  const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(sys.c_str()), &::closedir);
  if (!d) return errno ? errno : EIO;
  if (sys.back() != '/') sys += '/';
  int code = 0;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(d.get());
    if (!e) {
      code = errno;
      break;
    }
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    const std::string chemin = sys + e->d_name;
    entrees.push_back({CheminDepuisSysteme(e->d_name), GenreEntree(chemin, e->d_type),
                       e->d_type == DT_LNK || (e->d_type == DT_UNKNOWN && EstLienSysteme(chemin))});
    if (maximum && entrees.size() >= maximum) break;
  }
  std::sort(entrees.begin(), entrees.end(),
            [](const TEntreeDossier& a, const TEntreeDossier& b) { return a.Nom < b.Nom; });
  return code;
}

bool EstLien(StringView chemin) { return EstLienSysteme(CheminSysteme(chemin)); }

int Peripherique(StringView chemin, TInfosVolume& infos) {
  struct stat st {};
  if (::stat(CheminSysteme(chemin).c_str(), &st) != 0) return errno ? errno : EIO;
  infos.Peripherique = static_cast<UInt64>(st.st_dev);
  infos.EstDossier = S_ISDIR(st.st_mode);
  return 0;
}

int InfosVolume(StringView chemin, TInfosVolume& infos) {
  if (const int code = Peripherique(chemin, infos)) return code;
  const std::string sys = CheminSysteme(chemin);
  struct statvfs vfs {};
  if (::statvfs(sys.c_str(), &vfs) != 0) return errno ? errno : EIO;
  infos.LectureSeule = (vfs.f_flag & ST_RDONLY) != 0;
  infos.Plein = vfs.f_blocks > 0 && vfs.f_bavail == 0;
  struct statfs fs {};
  if (::statfs(sys.c_str(), &fs) != 0) return errno ? errno : EIO;
  infos.TypeSystemeFichiers = static_cast<Int64>(fs.f_type);
  infos.Amovible = PeripheriqueAmovible(static_cast<dev_t>(infos.Peripherique));
  std::ifstream table("/proc/self/mountinfo");
  if (table) {
    const std::string texte((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
    char absolu[PATH_MAX];
    const std::string reel = ::realpath(sys.c_str(), absolu) ? std::string(absolu) : sys;
    infos.NomSystemeFichiers = CheminDepuisSysteme(TypeMontage(texte, infos.Peripherique, reel));
  }
  return 0;
}

namespace {
// A mount point as the table writes it: space, tab, new line and backslash as octal escapes.
std::string DepuisOctal(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto octal = [&](std::size_t k, char max) { return s[k] >= '0' && s[k] <= max; };
    if (s[i] == '\\' && s.size() - i >= 4 && octal(i + 1, '3') && octal(i + 2, '7') && octal(i + 3, '7')) {
      r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Whether `point` is `chemin` or one of its parent folders.
bool SousPointDeMontage(std::string_view chemin, std::string_view point) {
  if (point == "/") return !chemin.empty() && chemin.front() == '/';
  return chemin.substr(0, point.size()) == point && (chemin.size() == point.size() || chemin[point.size()] == '/');
}
}  // namespace

std::string TypeMontage(std::string_view mountinfo, UInt64 peripherique, std::string_view chemin) {
  const std::string voulu =
      std::to_string(major(static_cast<dev_t>(peripherique))) + ":" + std::to_string(minor(static_cast<dev_t>(peripherique)));
  std::string parPeripherique, parChemin;
  std::size_t longueurChemin = 0;
  while (!mountinfo.empty()) {
    const std::size_t fin = mountinfo.find('\n');
    std::string_view ligne = mountinfo.substr(0, fin);
    mountinfo = fin == std::string_view::npos ? std::string_view() : mountinfo.substr(fin + 1);
    // id parent major:minor root mount-point options [optional fields...] - type source options
    std::vector<std::string_view> champs;
    for (std::size_t debut = 0; debut < ligne.size();) {
      const std::size_t espace = ligne.find(' ', debut);
      const std::size_t bout = espace == std::string_view::npos ? ligne.size() : espace;
      if (bout > debut) champs.push_back(ligne.substr(debut, bout - debut));
      debut = bout + 1;
    }
    const auto tiret = std::find(champs.begin(), champs.end(), std::string_view("-"));
    if (champs.size() < 6 || tiret == champs.end() || tiret + 1 == champs.end() || tiret - champs.begin() < 6) continue;
    const std::string type(*(tiret + 1));
    if (parPeripherique.empty() && champs[2] == voulu) parPeripherique = type;
    const std::string point = DepuisOctal(champs[4]);
    // Later entries mount over earlier ones at the same place.
    if (SousPointDeMontage(chemin, point) && point.size() >= longueurChemin) {
      longueurChemin = point.size();
      parChemin = type;
    }
  }
  return parPeripherique.empty() ? parChemin : parPeripherique;
}

int InfosFichier(StringView chemin, TInfosFichier& infos) {
  infos = TInfosFichier{};
  if (chemin.empty()) return ENOENT;
  struct statx st {};
  if (::statx(AT_FDCWD, CheminSysteme(chemin).c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &st) != 0)
    return errno;
  infos.EstDossier = S_ISDIR(st.stx_mode);
  infos.Taille = static_cast<Int64>(st.stx_size);
  infos.ModificationSecondes = st.stx_mtime.tv_sec;
  infos.ModificationNanosecondes = st.stx_mtime.tv_nsec;
  infos.NaissanceConnue = (st.stx_mask & STATX_BTIME) != 0;
  if (infos.NaissanceConnue) {
    infos.NaissanceSecondes = st.stx_btime.tv_sec;
    infos.NaissanceNanosecondes = st.stx_btime.tv_nsec;
  }
  return 0;
}

bool PeutLire(StringView chemin) { return ::access(CheminSysteme(chemin).c_str(), R_OK) == 0; }

bool PeutEcrire(StringView chemin) { return ::access(CheminSysteme(chemin).c_str(), W_OK) == 0; }

bool EstEnLectureSeule(StringView chemin) {
  struct stat etat {};
  return ::stat(CheminSysteme(chemin).c_str(), &etat) == 0 && (etat.st_mode & 0222) == 0;
}

bool CopierDroits(StringView source, StringView cible) {
  struct stat etat {};
  return ::stat(CheminSysteme(source).c_str(), &etat) == 0 &&
         ::chmod(CheminSysteme(cible).c_str(), etat.st_mode & 07777) == 0;
}

String MessageErreur(int code) {
  char tampon[256];
  return Utf8ToString(::strerror_r(code, tampon, sizeof tampon));
}

bool LireAttribut(StringView chemin, const char* nom, std::string& valeur) {
  const std::string sys = CheminSysteme(chemin);
  const ssize_t taille = ::getxattr(sys.c_str(), nom, nullptr, 0);
  if (taille < 0) return false;
  valeur.assign(static_cast<std::size_t>(taille), '\0');
  const ssize_t n = ::getxattr(sys.c_str(), nom, valeur.data(), valeur.size());
  if (n < 0) return false;
  valeur.resize(static_cast<std::size_t>(n));
  return true;
}

bool EcrireAttribut(StringView chemin, const char* nom, std::string_view valeur) {
  return ::setxattr(CheminSysteme(chemin).c_str(), nom, valeur.data(), valeur.size(), 0) == 0;
}

void GarderMemoireLiberee() {
  // 32 MiB is the largest threshold the allocator takes; a failed option leaves its default.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, INT_MAX);
}

int LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments) {
  std::vector<std::string> copies;
  copies.reserve(arguments.size() + 1);
  copies.push_back(programme);
  copies.insert(copies.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int code = ::posix_spawnp(&pid, programme.c_str(), nullptr, nullptr, argv.data(), environ);
  if (code != 0) return code;
  std::thread([pid] {
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return 0;
}

String FichierProgramme() {
  std::string tampon(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
  if (n <= 0) return {};
  tampon.resize(static_cast<std::size_t>(n));
  return CheminDepuisSysteme(tampon);
}

Integer NumeroProcessus() { return static_cast<Integer>(::getpid()); }

TBibliothequeDynamique::TBibliothequeDynamique(StringView chemin) {
  const std::string sys = CheminSysteme(chemin);
  if (sys.empty() || sys.front() != '/') {
    FErreur = "chemin non absolu";
    return;
  }
  FPoignee = ::dlopen(sys.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!FPoignee) {
    const char* e = ::dlerror();
    FErreur = e ? e : "dlopen";
  }
}

TBibliothequeDynamique::~TBibliothequeDynamique() {
  if (FPoignee) ::dlclose(FPoignee);
}

void* TBibliothequeDynamique::Fonction(const char* nom) const {
  return FPoignee ? ::dlsym(FPoignee, nom) : nullptr;
}

Integer NumeroUtilisateur() { return static_cast<Integer>(::getuid()); }

int PrendreVerrouExclusif(StringView chemin) {
  const int fd = ::open(CheminSysteme(chemin).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -2;
  }
  return fd;
}

void RendreVerrou(int descripteur) {
  if (descripteur >= 0) ::close(descripteur);
}

bool CreerDossierPrive(StringView chemin) {
  if (!DirectoryExists(chemin)) ForceDirectories(chemin);
  if (!DirectoryExists(chemin)) return false;
  ::chmod(CheminSysteme(chemin).c_str(), 0700);
  return true;
}

void EcrireJournalSysteme(const std::string& identite, TPrioriteJournalSysteme priorite,
                          const std::string& ligne) {
  // syslog keeps the identity's pointer: it lives here until another identity replaces it.
  static std::string ouverte;
  static bool dejaOuvert = false;
  if (!dejaOuvert || ouverte != identite) {
    if (dejaOuvert) ::closelog();
    ouverte = identite;
    ::openlog(ouverte.c_str(), LOG_PID, LOG_USER);
    dejaOuvert = true;
  }
  int niveau = LOG_ERR;
  switch (priorite) {
    case TPrioriteJournalSysteme::Erreur: niveau = LOG_ERR; break;
    case TPrioriteJournalSysteme::Avertissement: niveau = LOG_WARNING; break;
    case TPrioriteJournalSysteme::Information: niveau = LOG_INFO; break;
    case TPrioriteJournalSysteme::SuccesSecurite: niveau = LOG_AUTHPRIV | LOG_NOTICE; break;
    case TPrioriteJournalSysteme::EchecSecurite: niveau = LOG_AUTHPRIV | LOG_WARNING; break;
  }
  ::syslog(niveau, "%s", ligne.c_str());
}

}  // namespace ql::Systeme
