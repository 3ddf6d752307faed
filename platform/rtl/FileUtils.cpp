#include "platform/rtl/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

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

bool RenameFile(StringView ancien, StringView nouveau) {
  return ::rename(CheminSysteme(ancien).c_str(), CheminSysteme(nouveau).c_str()) == 0;
}

bool CreateDir(StringView chemin) { return ::mkdir(CheminSysteme(chemin).c_str(), 0777) == 0; }

bool RemoveDir(StringView chemin) { return ::rmdir(CheminSysteme(chemin).c_str()) == 0; }

bool ForceDirectories(StringView chemin) {
  if (chemin.empty()) return false;
  std::error_code ec;
  fs::create_directories(VersPath(chemin), ec);
  return !ec && DirectoryExists(chemin);
}

bool CopyFile(StringView source, StringView destination, bool echecSiExiste) {
  std::error_code ec;
  const auto options =
      echecSiExiste ? fs::copy_options::none : fs::copy_options::overwrite_existing;
  return fs::copy_file(VersPath(source), VersPath(destination), options, ec) && !ec;
}

Int64 FileSize(StringView chemin) {
  struct stat st {};
  if (chemin.empty() || ::stat(CheminSysteme(chemin).c_str(), &st) != 0) return -1;
  return static_cast<Int64>(st.st_size);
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
