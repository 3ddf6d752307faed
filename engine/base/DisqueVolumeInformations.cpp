#include "engine/base/DisqueVolumeInformations.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"

namespace ql {

namespace DisqueVolumeInformations {

namespace {

std::unique_ptr<std::array<String, 14>> GMessages;

String MessageSysteme(int code) {
  return Systeme::MessageErreur(code == CodeDisqueVide ? ENODATA : code);
}

bool Stat(const String& chemin, TInfosVolume& st) { return Systeme::Peripherique(chemin, st) == 0; }

}  // namespace

String LecteurDe(StringView AChemin) {
  const String reseau = ExtractFileDrive(AChemin);
  if (!reseau.empty()) return reseau;
  if (AChemin.empty() || AChemin.front() != PathDelim) return {};
  // The deepest existing folder, then up while the file system stays the same.
  String courant = ExpandFileName(AChemin);
  TInfosVolume st;
  while (!Stat(courant, st)) {
    if (courant == u"/") return courant;
    courant = ExtractFileDir(courant);
  }
  if (!st.EstDossier) courant = ExtractFileDir(courant);
  if (!Stat(courant, st)) return u"/";
  while (courant != u"/") {
    const String parent = ExtractFileDir(courant);
    TInfosVolume stParent;
    if (!Stat(parent, stParent) || stParent.Peripherique != st.Peripherique) break;
    courant = parent;
  }
  return courant;
}

int SonderLecteur(StringView AStrLecteur) {
  if (AStrLecteur.empty()) return EINVAL;
  std::vector<TEntreeDossier> premiere;
  const int erreur = Systeme::ListerDossier(AStrLecteur, premiere, 1);
  const bool aDesEntrees = !premiere.empty();
  if (erreur && !aDesEntrees) {
    // A network prefix that names no folder of this host: its server is out of reach.
    if (erreur == ENOENT && !ExtractFileDrive(AStrLecteur).empty()) return EHOSTUNREACH;
    return erreur;
  }
  TInfosVolume volume;
  if (Systeme::InfosVolume(AStrLecteur, volume) == 0) {
    if (volume.LectureSeule) return EROFS;
    if (volume.Plein) return ENOSPC;
  }
  return aDesEntrees ? 0 : CodeDisqueVide;
}

EDiskStatus StatutDepuisCode(int ACode) {
  switch (ACode) {
    case 0: return EDiskStatus::DS_DiskHasFiles;
    case CodeDisqueVide: return EDiskStatus::DS_DiskIsEmpty;
    case ENOENT:
    case ENOTDIR: return EDiskStatus::DS_PathNotFound;
    case ENOMEDIUM: return EDiskStatus::DS_NoDiskInDrive;
    case EACCES:
    case EPERM: return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT: return EDiskStatus::DS_DiskIsFull;
    case ENETUNREACH:
    case ENETDOWN:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ETIMEDOUT: return EDiskStatus::DS_NetworkUnReachable;
    case EUCLEAN:
    case EIO: return EDiskStatus::DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
    case ENODEV: return EDiskStatus::DS_DiskIsUnFormatted;
    case EROFS: return EDiskStatus::DS_DiskIsWriteProtected;
    default: return EDiskStatus::DS_UnKnown;
  }
}

TypeDisque TypeDepuisSystemeFichiers(Int64 ATypeSysteme) {
  switch (static_cast<std::uint32_t>(ATypeSysteme)) {
    case 0x6969:      // nfs
    case 0x517B:      // smb
    case 0xFF534D42:  // cifs
    case 0xFE534D42:  // smb2
    case 0x564C:      // ncp
    case 0x5346414F:  // afs
    case 0x00C36400:  // ceph
    case 0x73757245:  // coda
      return TypeDisque::tdReseau;
    case 0x9660:      // iso9660
    case 0x15013346:  // udf
      return TypeDisque::tdCdRom;
    case 0x01021994:  // tmpfs
    case 0x858458F6:  // ramfs
      return TypeDisque::tdDisqueMemoire;
    default:
      return TypeDisque::tdFixe;
  }
}

Cardinal FlagsDepuisSystemeFichiers(StringView ANom, bool ALectureSeule) {
  // The file systems of the other platform's family compare names without case.
  static constexpr std::u16string_view sansCasse[] = {u"vfat", u"msdos", u"exfat", u"ntfs", u"ntfs3",
                                                       u"cifs", u"smb3", u"smbfs", u"iso9660", u"udf"};
  const bool casse = std::find(std::begin(sansCasse), std::end(sansCasse), std::u16string_view(ANom)) ==
                     std::end(sansCasse);
  Cardinal flags = FlagCasseConservee | FlagNomsUnicode;
  if (casse) flags |= FlagCasseDistinguee;
  if (ALectureSeule) flags |= FlagVolumeLectureSeule;
  return flags;
}

bool StatutPret(EDiskStatus AStatut) {
  switch (AStatut) {
    case EDiskStatus::DS_Success:
    case EDiskStatus::DS_FileNotFound:
    case EDiskStatus::DS_DiskHasFiles:
    case EDiskStatus::DS_DiskIsEmpty:
    case EDiskStatus::DS_DiskIsFull:
      return true;
    default:
      return false;
  }
}

String MessageStatut(EDiskStatus AStatut) {
  return GMessages ? (*GMessages)[static_cast<std::size_t>(AStatut)] : String();
}

void Initialiser() {
  GMessages = std::make_unique<std::array<String, 14>>();
  (*GMessages)[static_cast<std::size_t>(EDiskStatus::DS_UnKnown)] =
      u"Le disque est dans un état indéterminé.";
}

void Finaliser() { GMessages.reset(); }

}  // namespace DisqueVolumeInformations

using namespace DisqueVolumeInformations;

TDisqueInfos::TDisqueInfos(StringView AStrLecteurOrPath)
    : FStrLecteur(LecteurDe(AStrLecteurOrPath)) {}

EDiskStatus TDisqueInfos::GetStatutDisque(String* APtrMessage) const {
  return GetStatutDisque(FStrLecteur, APtrMessage, true);
}

bool TDisqueInfos::LeDisqueEstPret(String* APtrMessage) const {
  return LeDisqueEstPret(FStrLecteur, APtrMessage, true);
}

TypeDisque TDisqueInfos::GetTypeDisque() const { return GetTypeDisque(FStrLecteur, true); }

EDiskStatus TDisqueInfos::GetStatutDisque(StringView AStrLecteur, String* APtrMessage,
                                          bool AEstUnLecteur) {
  const String lecteur = AEstUnLecteur ? String(AStrLecteur) : LecteurDe(AStrLecteur);
  const int code = SonderLecteur(lecteur);
  const EDiskStatus statut = StatutDepuisCode(code);
  if (APtrMessage) {
    APtrMessage->clear();
    if (code != 0) {
      String texte = MessageStatut(statut);
      if (texte.empty()) texte = MessageSysteme(code);
      *APtrMessage = texte + u" (" + IncludeTrailingPathDelimiter(lecteur) + u")";
    }
  }
  return statut;
}

bool TDisqueInfos::LeDisqueEstPret(StringView AStrLecteur, String* APtrMessage,
                                   bool AEstUnLecteur) {
  return StatutPret(GetStatutDisque(AStrLecteur, APtrMessage, AEstUnLecteur));
}

TypeDisque TDisqueInfos::GetTypeDisque(StringView AStrLecteur, bool AEstUnLecteur) {
  const String lecteur = AEstUnLecteur ? String(AStrLecteur) : LecteurDe(AStrLecteur);
  if (lecteur.empty()) return TypeDisque::tdSansRacine;
  TInfosVolume volume;
  if (Systeme::Peripherique(lecteur, volume) != 0 || !volume.EstDossier)
    return TypeDisque::tdSansRacine;
  if (Systeme::InfosVolume(lecteur, volume) != 0) return TypeDisque::tdInconnu;
  const TypeDisque type = TypeDepuisSystemeFichiers(volume.TypeSystemeFichiers);
  if (type == TypeDisque::tdFixe && volume.Amovible) return TypeDisque::tdAmovible;
  return type;
}

bool TDisqueInfos::GetSystemeFichiers(StringView AChemin, String& ANom, Cardinal& AFlags) {
  TInfosVolume volume;
  if (AChemin.empty() || Systeme::InfosVolume(AChemin, volume) != 0 || volume.NomSystemeFichiers.empty()) return false;
  ANom = volume.NomSystemeFichiers;
  AFlags = FlagsDepuisSystemeFichiers(volume.NomSystemeFichiers, volume.LectureSeule);
  return true;
}

String TDisqueInfos::GetRepertoireApplication() {
  static const String repertoire = [] {
    const String programme = Systeme::FichierProgramme();
    if (programme.empty()) return IncludeTrailingPathDelimiter(GetCurrentDir());
    return ExtractFilePath(programme);
  }();
  return repertoire;
}

}  // namespace ql
