#include "platform/rtl/FileUtils.h"

#include <memory>

#include <dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/RemplacementFichier.h"

namespace ql {

namespace fs = std::filesystem;

std::string CheminSysteme(StringView chemin) { return StringToUtf8(chemin); }
String CheminDepuisSysteme(std::string_view octets) { return Utf8ToString(octets); }

namespace {
fs::path VersPath(StringView chemin) { return fs::path(CheminSysteme(chemin)); }

// Position just after the last separator (0 when none).
std::size_t DebutNom(StringView chemin) {
  const auto p = chemin.find_last_of(PathDelim);
  return p == StringView::npos ? 0 : p + 1;
}
}  // namespace

String ExtractFilePath(StringView chemin) { return String(chemin.substr(0, DebutNom(chemin))); }

String ExtractFileDir(StringView chemin) {
  std::size_t n = DebutNom(chemin);
  if (n > 1) --n;  // drop the separator, but keep the root "/"
  return String(chemin.substr(0, n));
}

String ExtractFileName(StringView chemin) { return String(chemin.substr(DebutNom(chemin))); }

String ExtractFileExt(StringView chemin) {
  const StringView nom = chemin.substr(DebutNom(chemin));
  const auto p = nom.find_last_of(ExtensionDelim);
  if (p == StringView::npos || p == 0) return {};
  return String(nom.substr(p));
}

String ExtractFileDrive(StringView chemin) {
  if (chemin.size() < 2 || chemin[0] != PathDelim || chemin[1] != PathDelim) return {};
  // "//server/share": stop at the separator after the share name.
  const auto finServeur = chemin.find(PathDelim, 2);
  if (finServeur == StringView::npos || finServeur == 2) return {};
  const auto finPartage = chemin.find(PathDelim, finServeur + 1);
  return String(chemin.substr(0, finPartage));
}

String ChangeFileExt(StringView chemin, StringView extension) {
  const std::size_t debut = DebutNom(chemin);
  const StringView nom = chemin.substr(debut);
  const auto p = nom.find_last_of(ExtensionDelim);
  const std::size_t fin = (p == StringView::npos || p == 0) ? chemin.size() : debut + p;
  String r(chemin.substr(0, fin));
  r += extension;
  return r;
}

String IncludeTrailingPathDelimiter(StringView chemin) {
  String r(chemin);
  if (r.empty() || r.back() != PathDelim) r += PathDelim;
  return r;
}

String ExcludeTrailingPathDelimiter(StringView chemin) {
  String r(chemin);
  if (r.size() > 1 && r.back() == PathDelim) r.pop_back();
  return r;
}

bool IsPathDelimiter(StringView chemin, Integer index) {
  return index >= 1 && static_cast<std::size_t>(index) <= chemin.size() &&
         chemin[static_cast<std::size_t>(index) - 1] == PathDelim;
}

String ExpandFileName(StringView chemin) {
  if (chemin.empty()) return {};
  std::error_code ec;
  fs::path p = fs::absolute(VersPath(chemin), ec);
  if (ec) p = VersPath(chemin);
  String r = CheminDepuisSysteme(p.lexically_normal().string());
  // lexically_normal keeps a trailing separator for "dir/."; the original drops it.
  if (r.size() > 1 && r.back() == PathDelim &&
      !(chemin.size() > 0 && chemin.back() == PathDelim))
    r.pop_back();
  return r;
}

String GetCurrentDir() {
  std::error_code ec;
  const fs::path p = fs::current_path(ec);
  return ec ? String() : CheminDepuisSysteme(p.string());
}

bool SetCurrentDir(StringView chemin) {
  return !chemin.empty() && ::chdir(CheminSysteme(chemin).c_str()) == 0;
}

String GetTempDirectory() {
  const char* t = std::getenv("TMPDIR");
  return IncludeTrailingPathDelimiter(CheminDepuisSysteme(t && *t ? t : "/tmp"));
}

bool FileExists(StringView chemin) {
  struct stat st {};
  return !chemin.empty() && ::stat(CheminSysteme(chemin).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(StringView chemin) {
  struct stat st {};
  return !chemin.empty() && ::stat(CheminSysteme(chemin).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(StringView chemin) {
  return !chemin.empty() && ::unlink(CheminSysteme(chemin).c_str()) == 0;
}

bool SupprimerFichierOuLien(StringView chemin, bool dossierVide) {
  if (chemin.empty()) {
    errno = ENOENT;
    return false;
  }
  const std::string c = CheminSysteme(chemin);
  if (::unlink(c.c_str()) == 0) return true;
  // unlink never follows a link, and answers EISDIR for a folder.
  if (!dossierVide || errno != EISDIR) return false;
  return ::rmdir(c.c_str()) == 0;
}

bool RenameFile(StringView ancien, StringView nouveau) {
  if (PannesFichiers::Echouer(TypeOperationFichier::ofRenommage)) return false;
  return ::rename(CheminSysteme(ancien).c_str(), CheminSysteme(nouveau).c_str()) == 0;
}

bool CreerFichierNouveau(StringView chemin) {
  if (chemin.empty()) return false;
  if (PannesFichiers::Echouer(TypeOperationFichier::ofCreation)) return false;
  const int fd = ::open(CheminSysteme(chemin).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

String CreerFichierTemporaire(StringView debut, StringView fin) {
  if (PannesFichiers::Echouer(TypeOperationFichier::ofCreation)) return {};
  const std::string suffixe = CheminSysteme(fin);
  std::string modele = CheminSysteme(debut) + "XXXXXX" + suffixe;
  const int fd = ::mkostemps(modele.data(), static_cast<int>(suffixe.size()), O_CLOEXEC);
  if (fd < 0) return {};
  ::close(fd);
  return CheminDepuisSysteme(modele);
}

bool CreateDir(StringView chemin) { return ::mkdir(CheminSysteme(chemin).c_str(), 0777) == 0; }

bool RemoveDir(StringView chemin) { return ::rmdir(CheminSysteme(chemin).c_str()) == 0; }

bool ForceDirectories(StringView chemin) {
  if (chemin.empty()) return false;
  std::error_code ec;
  fs::create_directories(VersPath(chemin), ec);
  return !ec && DirectoryExists(chemin);
}

// The copy is written beside the destination, put on disk, then takes the destination's name in
// one step: a copy that fails leaves the destination as it was.
bool CopyFile(StringView source, StringView destination, bool echecSiExiste) {
  const std::string depuis = CheminSysteme(source);
  const std::string vers = CheminSysteme(destination);
  struct stat etat {};
  if (source.empty() || destination.empty() || ::stat(depuis.c_str(), &etat) != 0) return false;
  if (S_ISDIR(etat.st_mode)) {
    errno = EISDIR;
    return false;
  }
  struct stat existant {};
  if (::stat(vers.c_str(), &existant) == 0) {
    if (echecSiExiste || S_ISDIR(existant.st_mode)) {
      errno = EEXIST;
      return false;
    }
    if (existant.st_dev == etat.st_dev && existant.st_ino == etat.st_ino) {
      errno = EEXIST;  // a file is never copied onto itself
      return false;
    }
  }
  const int fdSource = ::open(depuis.c_str(), O_RDONLY | O_CLOEXEC);
  if (fdSource < 0) return false;
  TOptionsRemplacement options;
  options.Debut = String(destination) + u".~";
  options.Fin.clear();
  options.Droits = static_cast<Integer>(etat.st_mode & 07777);
  options.SansEcraser = echecSiExiste;
  TRemplacementFichier copie(String(destination), options);
  std::vector<char> tampon(1 << 16);
  int erreurLecture = 0;
  while (copie.Echec() == TypeEchecRemplacement::erAucun) {
    const ssize_t lu = ::read(fdSource, tampon.data(), tampon.size());
    if (lu < 0 && errno == EINTR) continue;
    if (lu < 0) erreurLecture = errno;
    if (lu <= 0) break;
    copie.Ecrire(tampon.data(), static_cast<Int64>(lu));
  }
  ::close(fdSource);
  if (erreurLecture != 0) {
    errno = erreurLecture;
    return false;  // the temporary file goes with the replacement
  }
  const TypeEchecRemplacement echec = copie.Remplacer();
  errno = copie.Erreur();
  return echec == TypeEchecRemplacement::erAucun;
}

Int64 FileSize(StringView chemin) {
  struct stat st {};
  if (chemin.empty() || ::stat(CheminSysteme(chemin).c_str(), &st) != 0) return -1;
  return static_cast<Int64>(st.st_size);
}

std::vector<TFichierDuDossier> FichiersDuDossier(StringView dossier) {
  std::vector<TFichierDuDossier> fichiers;
  const std::string chemin = CheminSysteme(dossier.empty() ? StringView(u".") : dossier);
  std::unique_ptr<DIR, int (*)(DIR*)> flux(::opendir(chemin.c_str()), &::closedir);
  if (!flux) return fichiers;
  while (const dirent* entree = ::readdir(flux.get())) {
    struct stat etat {};
    const std::string complet = chemin + "/" + entree->d_name;
    if (::lstat(complet.c_str(), &etat) == 0 && S_ISREG(etat.st_mode))
      fichiers.push_back({CheminDepuisSysteme(entree->d_name), static_cast<Int64>(etat.st_mtim.tv_sec)});
  }
  return fichiers;
}

TDateTime FileDateTime(StringView chemin) {
  struct stat st {};
  if (chemin.empty() || ::stat(CheminSysteme(chemin).c_str(), &st) != 0) return TDateTime();
  std::tm tm{};
  const std::time_t t = st.st_mtim.tv_sec;
  if (!::localtime_r(&t, &tm)) return TDateTime();
  return TDateTime(EncodeDate(static_cast<Word>(tm.tm_year + 1900), static_cast<Word>(tm.tm_mon + 1),
                              static_cast<Word>(tm.tm_mday))
                       .Valeur +
                   EncodeTime(static_cast<Word>(tm.tm_hour), static_cast<Word>(tm.tm_min),
                              static_cast<Word>(tm.tm_sec > 59 ? 59 : tm.tm_sec),
                              static_cast<Word>(st.st_mtim.tv_nsec / 1000000))
                       .Valeur);
}

}  // namespace ql
