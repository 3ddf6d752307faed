#include "engine/journal/OvFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/journal/OvPath.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Guid.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace {

// Local time of a system time stamp.
TDateTime DateLocale(Int64 secondes, Int64 nanosecondes) {
  if (secondes == 0 && nanosecondes == 0) return TDateTime();
  std::tm tm{};
  const std::time_t t = static_cast<std::time_t>(secondes);
  if (!::localtime_r(&t, &tm)) return TDateTime();
  TDateTime d;
  if (!TryEncodeDateTime(static_cast<Word>(tm.tm_year + 1900), static_cast<Word>(tm.tm_mon + 1),
                         static_cast<Word>(tm.tm_mday), static_cast<Word>(tm.tm_hour),
                         static_cast<Word>(tm.tm_min),
                         static_cast<Word>(tm.tm_sec > 59 ? 59 : tm.tm_sec),
                         static_cast<Word>(nanosecondes / 1000000), d))
    return TDateTime();
  return d;
}

// Seconds since 1970 (UTC) of a local date-time; false when it is not a valid date.
bool SecondesUtc(TDateTime d, Int64& secondes) {
  Word a, mo, j, h, mi, s, ms;
  DecodeDate(d, a, mo, j);
  DecodeTime(d, h, mi, s, ms);
  std::tm tm{};
  tm.tm_year = a - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = j;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  errno = 0;
  const std::time_t t = ::mktime(&tm);
  if (t == static_cast<std::time_t>(-1) && errno != 0) return false;
  secondes = static_cast<Int64>(t);
  return true;
}

bool AJoker(StringView nom) { return nom.find_first_of(u"*?") != StringView::npos; }

// The path of the first entry the name matches: the name itself when its file name has no
// wildcard, else the first entry of its folder, in name order, matching the pattern.
bool PremiereEntree(StringView chemin, String& trouve, TInfosFichier& infos) {
  if (chemin.empty()) return false;
  const String nom = ExtractFileName(chemin);
  if (!AJoker(nom)) {
    trouve = String(chemin);
    return Systeme::InfosFichier(trouve, infos) == 0;
  }
  const String dossier = ExtractFilePath(chemin);
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(dossier, entrees);
  const String cle = AnsiUpperCase(nom);
  // The listing is in name order: the first match is the one.
  for (const TEntreeDossier& e : entrees) {
    if (!OvPath::CorrespondentTextes(cle, AnsiUpperCase(e.Nom))) continue;
    trouve = dossier + e.Nom;
    return Systeme::InfosFichier(trouve, infos) == 0;
  }
  return false;
}

}  // namespace

// A link to a folder is the host's directory reparse point: unlink removes it like any link.
bool TFile::Delete(StringView APath) { return DeleteFile(APath); }

bool TFile::Exists(StringView APath) { return FileExists(APath); }

bool TFile::SameFile(StringView APath1, StringView APath2) {
  TFileStream f1(String(APath1), fmOpenRead | fmShareDenyNone);
  TFileStream f2(String(APath2), fmOpenRead | fmShareDenyNone);
  if (f1.GetSize() != f2.GetSize()) return false;
  std::vector<Byte> b1(64 * 1024);
  std::vector<Byte> b2(64 * 1024);
  for (;;) {
    const Int64 n1 = f1.Read(b1.data(), static_cast<Int64>(b1.size()));
    const Int64 n2 = f2.Read(b2.data(), static_cast<Int64>(b2.size()));
    if (n1 != n2) return false;
    if (n1 <= 0) return true;
    if (std::memcmp(b1.data(), b2.data(), static_cast<std::size_t>(n1)) != 0) return false;
  }
}

TDateTime TFile::CreationTime(StringView APath) {
  String trouve;
  TInfosFichier infos;
  if (!PremiereEntree(APath, trouve, infos)) return TDateTime();
  std::string valeur;
  if (Systeme::LireAttribut(trouve, OvFile::AttributDateCreation, valeur) && !valeur.empty() &&
      valeur.size() < 32) {
    char* fin = nullptr;
    const long long ns = std::strtoll(valeur.c_str(), &fin, 10);
    if (fin == valeur.c_str() + valeur.size()) return DateLocale(ns / 1000000000, ns % 1000000000);
  }
  if (infos.NaissanceConnue) return DateLocale(infos.NaissanceSecondes, infos.NaissanceNanosecondes);
  return DateLocale(infos.ModificationSecondes, infos.ModificationNanosecondes);
}

TDateTime TFile::LastWriteTime(StringView APath) {
  String trouve;
  TInfosFichier infos;
  if (!PremiereEntree(APath, trouve, infos)) return TDateTime();
  return DateLocale(infos.ModificationSecondes, infos.ModificationNanosecondes);
}

Int64 TFile::GetSize(StringView APath) {
  String trouve;
  TInfosFichier infos;
  if (!PremiereEntree(APath, trouve, infos)) return 0;
  if (infos.EstDossier) return 0;  // a folder entry carries no size
  return infos.Taille;
}

String TFile::ReplaceIllegalChars(StringView APath, StringView AReplaceTo,
                                  StringView AExtraIllegal) {
  static constexpr StringView Illegaux = u"\\/:*?\"<>|";
  String r;
  r.reserve(APath.size());
  for (const Char c : APath) {
    if (Illegaux.find(c) != StringView::npos || AExtraIllegal.find(c) != StringView::npos)
      r.append(AReplaceTo);
    else
      r += c;
  }
  return r;
}

String TFile::ExactFileCase(StringView APath) {
  const String nom = ExtractFileName(APath);
  if (nom.empty()) return {};
  const String dossier = ExtractFilePath(ExpandFileName(APath));
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(dossier, entrees);
  const String cle = AnsiUpperCase(nom);
  const TEntreeDossier* premier = nullptr;  // in name order: the least of the candidates
  for (const TEntreeDossier& e : entrees) {
    if (e.Nom == nom) return dossier + e.Nom;
    if (!premier && AnsiUpperCase(e.Nom) == cle) premier = &e;
  }
  return premier ? dossier + premier->Nom : String();
}

String TFile::ExpandName(StringView APath) {
  if (!ExtractFilePath(APath).empty()) return String(APath);
  return ExpandFileName(APath);
}

void TFile::ModifierDateDeCreationDuFichier(StringView ANomFichier, TDateTime aDateCreation) {
  if (!FileExists(ANomFichier)) return;
  Int64 secondes = 0;
  if (SecondesUtc(aDateCreation, secondes)) {
    Word h, mi, s, ms;
    DecodeTime(aDateCreation, h, mi, s, ms);
    const std::string valeur =
        std::to_string(secondes * 1000000000LL + static_cast<Int64>(ms) * 1000000LL);
    // Folders that refuse extended attributes keep the birth time; nothing else can be set.
    Systeme::EcrireAttribut(ANomFichier, OvFile::AttributDateCreation, valeur);
  }
}

bool TFile::DroitReelDEcrireDansRepertoire(StringView APathRep) {
  try {
    const String nom = IncludeTrailingPathDelimiter(APathRep) + GUIDToString(TGUID::Nouveau());
    if (!CreerFichierNouveau(nom)) return false;
    DeleteFile(nom);  // a failed deletion does not change the answer
    return true;
  } catch (...) {
    return false;
  }
}

bool TFile::EstCheminUNC(StringView APathRep) {
  return APathRep.size() >= 2 && APathRep[0] == PathDelim && APathRep[1] == PathDelim;
}

String TFile::NomFichierTemporaire(StringView APathRep, StringView APrefixe,
                                   StringView AExtension) {
  const String dossier = APathRep.empty() ? GetTempDirectory() : IncludeTrailingPathDelimiter(APathRep);
  String nom = CreerFichierTemporaire(dossier + String(APrefixe), u".tmp");
  if (nom.empty()) return {};
  if (!AExtension.empty()) {
    DeleteFile(nom);
    nom = ChangeFileExt(nom, AExtension);
  }
  return nom;
}

namespace OvFile {

bool CopierFichier(StringView ASource, StringView ADestination, bool AEcraser) {
  return CopyFile(ASource, ADestination, !AEcraser);
}

Int64 CopierFlux(TStream* depuis, TStream* vers, Int64 taille) {
  // A memory stream goes in one write: one system call for a whole snapshot.
  if (auto* memoire = dynamic_cast<TMemoryStream*>(depuis)) {
    const Int64 position = depuis->GetPosition();
    const Int64 n = std::clamp<Int64>(memoire->GetSize() - position, 0, std::max<Int64>(taille, 0));
    const Int64 ecrit = n > 0 ? vers->Write(memoire->Memory() + position, n) : 0;
    depuis->SetPosition(position + std::max<Int64>(ecrit, 0));
    return ecrit;
  }
  std::vector<Byte> tampon(static_cast<std::size_t>(std::clamp<Int64>(taille, 1, 1 << 16)));
  Int64 total = 0;
  while (total < taille) {
    const Int64 n =
        depuis->Read(tampon.data(), std::min<Int64>(taille - total, Int64(tampon.size())));
    if (n <= 0) break;
    const Int64 ecrit = vers->Write(tampon.data(), n);
    total += ecrit;
    if (ecrit != n) break;
  }
  return total;
}

namespace {
// RemplacerFichier's temporary files: the prefix, six characters of mkstemps, the suffix.
constexpr char16_t DebutTemporaire[] = u"~ql";
constexpr char16_t FinTemporaire[] = u".tmp";

bool EstTemporaireDeRemplacement(const std::string& nom) {
  return nom.size() == 3 + 6 + 4 && nom.compare(0, 3, "~ql") == 0 && nom.compare(9, 4, ".tmp") == 0;
}
}  // namespace

Integer SupprimerTemporairesAbandonnes(const String& dossier, Int64 maintenant, Int64 ageMinimal) {
  const String prefixe = dossier.empty() ? String() : IncludeTrailingPathDelimiter(dossier);
  Integer supprimes = 0;
  for (const TFichierDuDossier& f : FichiersDuDossier(dossier)) {
    if (!EstTemporaireDeRemplacement(CheminSysteme(f.Nom)) || maintenant - f.Modification < ageMinimal) continue;
    const String complet = prefixe + f.Nom;
    try {
      // A replacement writing it holds it exclusively: the opening then fails and it stays.
      const TFileStream tenu(complet, Word(fmOpenReadWrite | fmShareExclusive));
    } catch (const Exception&) {
      continue;
    }
    if (DeleteFile(complet)) ++supprimes;
  }
  return supprimes;
}

bool RemplacerFichier(const String& nomFichier, TStream* contenu) {
  SupprimerTemporairesAbandonnes(ExtractFilePath(nomFichier), static_cast<Int64>(std::time(nullptr)));
  TOptionsRemplacement options;
  options.Debut = ExtractFilePath(nomFichier) + DebutTemporaire;
  options.Fin = FinTemporaire;
  options.DroitsSiNouveau = 0600;
  TRemplacementFichier remplacement(nomFichier, options);
  if (remplacement.Echec() != TypeEchecRemplacement::erAucun)
    throw EFCreateError(Format(SImpossibleCreerFichier, {nomFichier}));
  contenu->SetPosition(0);
  if (CopierFlux(contenu, &remplacement.Flux(), contenu->GetSize()) != contenu->GetSize())
    throw EWriteError(SErreurEcritureFlux);
  if (!remplacement.Vider())
    throw EWriteError(Format(SErreurEcritureFlush, {remplacement.Temporaire()}));
  if (remplacement.Remplacer() == TypeEchecRemplacement::erRenommage)
    throw EWriteError(Format(u"Impossible de renommer le fichier %s en %s", {remplacement.Temporaire(), nomFichier}));
  return remplacement.Echec() == TypeEchecRemplacement::erAucun;
}

}  // namespace OvFile

}  // namespace ql
