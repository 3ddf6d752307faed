#include "app/frame/OvDirectory.h"

#include <cstdlib>

#include "engine/base/Progression.h"
#include "engine/journal/OvPath.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace OvDirectory {

namespace {

String Joindre(StringView ADossier, StringView ANom) {
  return IncludeTrailingPathDelimiter(ADossier) + String(ANom);
}

std::vector<TEntreeDossier> Entrees(StringView APath) {
  std::vector<TEntreeDossier> entrees;
  if (!APath.empty()) Systeme::ListerDossier(APath, entrees);
  return entrees;
}

// A real folder (not a link to one) whose name does not begin with ".".
bool SousDossierVisible(const TEntreeDossier& e) {
  return e.Genre == TypeEntreeDossier::tedDossier && !e.EstLien && !e.Nom.empty() &&
         e.Nom[0] != u'.';
}

String VariableOuDefaut(const char* AVariable, StringView ASousDossierMaison) {
  if (const char* v = std::getenv(AVariable); v && *v == '/') return Utf8ToString(v);
  const char* maison = std::getenv("HOME");
  if (!maison || *maison != '/') return String();
  return ASousDossierMaison.empty() ? Utf8ToString(maison)
                                    : Joindre(Utf8ToString(maison), ASousDossierMaison);
}

// Whether `AChemin` is `ARacine` or lies inside it (both made absolute).
bool EstDans(const String& AChemin, const String& ARacine) {
  const String c = ExcludeTrailingPathDelimiter(ExpandFileName(AChemin));
  const String r = ExcludeTrailingPathDelimiter(ExpandFileName(ARacine));
  return c == r || (c.size() > r.size() && c.compare(0, r.size(), r) == 0 && c[r.size()] == u'/');
}

void Copier(StringView ASource, StringView ADestination, IProgression* AProgression,
            bool AAvecRepertoiresVides, const String& ARacineDestination) {
  for (const TEntreeDossier& e : Entrees(ASource)) {
    if (e.EstLien) continue;
    const String source = Joindre(ASource, e.Nom);
    const String destination = Joindre(ADestination, e.Nom);
    if (e.Genre == TypeEntreeDossier::tedFichier) {
      if (!DirectoryExists(ADestination)) ForceDirectories(ADestination);
      if (!FileExists(destination)) CopyFile(source, destination, true);
      if (AProgression) AProgression->Avancer(1);
    } else if (SousDossierVisible(e)) {
      // A destination inside the source is not copied into itself again.
      if (EstDans(source, ARacineDestination)) continue;
      if (AAvecRepertoiresVides) ForceDirectories(destination);
      Copier(source, destination, AProgression, AAvecRepertoiresVides, ARacineDestination);
    }
  }
}

}  // namespace

bool CorrespondAuFiltre(StringView ANom, StringView AFiltre) {
  if (AFiltre == u"*.*" || AFiltre == u"*") return true;
  return OvPath::CorrespondentTextes(AnsiUpperCase(AFiltre), AnsiUpperCase(ANom));
}

}  // namespace OvDirectory

bool TDirectory::CreateDirectory(StringView APath) {
  if (APath.empty()) return false;
  ForceDirectories(APath);
  return DirectoryExists(APath);
}

void TDirectory::CopyDirectory(StringView ASource, StringView ADestination,
                               IProgression* AProgression, bool AAvecRepertoiresVides) {
  if (ASource.empty() || ADestination.empty()) return;
  OvDirectory::Copier(ASource, ADestination, AProgression, AAvecRepertoiresVides,
                      String(ADestination));
}

bool TDirectory::DeleteContent(StringView APath, StringView AFiltre) {
  if (APath.empty() || Systeme::EstLien(APath)) return false;
  for (const TEntreeDossier& e : OvDirectory::Entrees(APath)) {
    if (!OvDirectory::CorrespondAuFiltre(e.Nom, AFiltre)) continue;
    const String chemin = OvDirectory::Joindre(APath, e.Nom);
    // A link, to a folder or not, is removed as itself: its target is never walked.
    const bool ok = e.Genre == TypeEntreeDossier::tedDossier && !e.EstLien ? Delete(chemin, true)
                                                                           : SupprimerFichierOuLien(chemin);
    if (!ok) return false;
  }
  return true;
}

bool TDirectory::Delete(StringView APath, bool ARecursif) {
  if (APath.empty()) return false;
  if (Systeme::EstLien(APath)) return SupprimerFichierOuLien(ExcludeTrailingPathDelimiter(APath));
  bool resultat = true;
  if (ARecursif) resultat = DeleteContent(APath, u"*.*");
  if (!RemoveDir(APath)) return false;
  return resultat;
}

bool TDirectory::Exists(StringView APath) { return !APath.empty() && DirectoryExists(APath); }

std::vector<String> TDirectory::GetDirectories(StringView APath) {
  std::vector<String> noms;
  for (const TEntreeDossier& e : OvDirectory::Entrees(APath))
    if (OvDirectory::SousDossierVisible(e)) noms.push_back(e.Nom);
  return noms;
}

std::vector<String> TDirectory::GetFiles(StringView APath, StringView AMasque,
                                         bool AFichiersSeuls) {
  std::vector<String> noms;
  for (const TEntreeDossier& e : OvDirectory::Entrees(APath)) {
    if (!OvDirectory::CorrespondAuFiltre(e.Nom, AMasque)) continue;
    if (e.Genre == TypeEntreeDossier::tedFichier ||
        (!AFichiersSeuls && OvDirectory::SousDossierVisible(e)))
      noms.push_back(e.Nom);
  }
  return noms;
}

Integer TDirectory::FilesCount(StringView APath) {
  Integer n = 0;
  for (const TEntreeDossier& e : OvDirectory::Entrees(APath))
    if (e.Genre == TypeEntreeDossier::tedFichier) ++n;
  return n;
}

Integer TDirectory::AllFilesCount(StringView APath, StringView AFiltre,
                                  bool AAvecSousRepertoires) {
  Integer n = 0;
  for (const TEntreeDossier& e : OvDirectory::Entrees(APath)) {
    if (!OvDirectory::CorrespondAuFiltre(e.Nom, AFiltre)) continue;
    if (e.Genre == TypeEntreeDossier::tedFichier)
      ++n;
    else if (AAvecSousRepertoires && OvDirectory::SousDossierVisible(e))
      n += AllFilesCount(OvDirectory::Joindre(APath, e.Nom), AFiltre, true);
  }
  return n;
}

void TDirectory::SpecialFolder(Integer ACode, void* /*AFenetre*/, String& APath) {
  switch (ACode) {
    case CSIDL_PERSONAL:
    case CSIDL_COMMON_DOCUMENTS: APath = OvDirectory::VariableOuDefaut("XDG_DOCUMENTS_DIR", u"Documents"); break;
    case CSIDL_DESKTOPDIRECTORY: APath = OvDirectory::VariableOuDefaut("XDG_DESKTOP_DIR", u"Desktop"); break;
    case CSIDL_APPDATA:
    case CSIDL_LOCAL_APPDATA:
    // No folder shared by every user can be written without rights: the user's own stands in.
    case CSIDL_COMMON_APPDATA: APath = OvDirectory::VariableOuDefaut("XDG_DATA_HOME", u".local/share"); break;
    default: APath.clear();
  }
}

}  // namespace ql
