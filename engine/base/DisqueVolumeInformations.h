// Whether a drive can be used before a base, a copy or a user-parameter file is written to it,
// and the folder of the program's executable.
//
// A "drive" in the host's form is the network prefix "//server/share" of a path, or else the
// mount point of the file system that holds an absolute path; a relative path has none.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

enum class EDiskStatus : Byte {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable
};

// Kinds of drive, numbered as the stored values of the original.
enum class TypeDisque : Cardinal {
  tdInconnu = 0,
  tdSansRacine = 1,  // no such drive
  tdAmovible = 2,
  tdFixe = 3,
  tdReseau = 4,
  tdCdRom = 5,
  tdDisqueMemoire = 6
};

class TDisqueInfos : public TObject {
  QL_CLASS(TDisqueInfos, TObject)

 public:
  // Keeps the drive of the text.
  explicit TDisqueInfos(StringView AStrLecteurOrPath);

  // When APtrMessage is given it receives, for a probe that did not succeed, the status's text
  // (or the system's message) followed by " (<drive>/)"; otherwise it is emptied.
  EDiskStatus GetStatutDisque(String* APtrMessage = nullptr) const;
  // Ready: success, file not found, has files, empty, and full (writing reports that itself).
  bool LeDisqueEstPret(String* APtrMessage = nullptr) const;
  TypeDisque GetTypeDisque() const;
  const String& StrLecteur() const { return FStrLecteur; }

  // Class forms: with AEstUnLecteur false the text is a path whose drive is taken first.
  static EDiskStatus GetStatutDisque(StringView AStrLecteur, String* APtrMessage,
                                     bool AEstUnLecteur);
  static bool LeDisqueEstPret(StringView AStrLecteur, String* APtrMessage, bool AEstUnLecteur);
  static TypeDisque GetTypeDisque(StringView AStrLecteur, bool AEstUnLecteur);

  // The file-system name and flags (in the stored form below) of the volume holding a path;
  // false, leaving both as they were, when the volume cannot be queried.
  static bool GetSystemeFichiers(StringView AChemin, String& ANom, Cardinal& AFlags);

  // The folder of the program's executable, with its final "/", computed once.
  static String GetRepertoireApplication();

 private:
  String FStrLecteur;
};

namespace DisqueVolumeInformations {
// Probe result of a drive that exists but holds no entry.
inline constexpr int CodeDisqueVide = -1;

// The drive of a path (see the header comment).
String LecteurDe(StringView AChemin);
// Probes the drive: 0 when it lists at least one entry, CodeDisqueVide when it lists none,
// else the system's error: the folder's opening error (EHOSTUNREACH for a network prefix that
// names no folder), EROFS for a read-only mount, ENOSPC when no free block is left.
int SonderLecteur(StringView AStrLecteur);
EDiskStatus StatutDepuisCode(int ACode);
// Ready: success, file not found, has files, empty, and full (writing reports that itself).
bool StatutPret(EDiskStatus AStatut);
// The kind of drive of a file-system type of the host.
TypeDisque TypeDepuisSystemeFichiers(Int64 ATypeSysteme);
// Stored file-system flags, numbered as the files written on the original platform hold them.
inline constexpr Cardinal FlagCasseDistinguee = 0x1;      // names differ by case
inline constexpr Cardinal FlagCasseConservee = 0x2;       // names keep their case
inline constexpr Cardinal FlagNomsUnicode = 0x4;          // names hold any character
inline constexpr Cardinal FlagVolumeLectureSeule = 0x80000;
// The flags of a file system of that type (the mount table's name).
Cardinal FlagsDepuisSystemeFichiers(StringView ANom, bool ALectureSeule);
// The status texts; only DS_UnKnown has one.
String MessageStatut(EDiskStatus AStatut);

void Initialiser();
void Finaliser();
}  // namespace DisqueVolumeInformations

}  // namespace ql
