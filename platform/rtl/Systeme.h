// The host system's calls that the layers above need beyond files and streams: folder listings,
// volume information, extended attributes and the start of another program. Paths are in the
// host's form (FileUtils.h); failures answer the system's error code (errno values), never raise.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/String.h"
#include "platform/rtl/Types.h"

namespace ql {

// What an entry of a folder is. A link counts as what it points to, except a link to a folder,
// which is neither: a walk down the folders never loops.
enum class TypeEntreeDossier : Byte { tedFichier, tedDossier, tedAutre };

struct TEntreeDossier {
  String Nom;
  TypeEntreeDossier Genre = TypeEntreeDossier::tedAutre;
  bool EstLien = false;  // the entry itself is a symbolic link
};

// What the system says of the volume that holds a path.
struct TInfosVolume {
  UInt64 Peripherique = 0;        // the device number, the same for every path of the volume
  bool EstDossier = false;        // the path itself is a folder
  Int64 TypeSystemeFichiers = 0;  // the file system's magic number (statfs)
  bool LectureSeule = false;
  bool Plein = false;     // the volume has blocks and none is left for a user
  bool Amovible = false;  // its block device is marked removable
  String NomSystemeFichiers;  // the mount table's type ("ext4", "vfat"...); empty when not found
};

// What the system says of a file or folder (links followed). Times are seconds and nanoseconds
// since 1970, UTC.
struct TInfosFichier {
  bool EstDossier = false;
  Int64 Taille = 0;
  Int64 ModificationSecondes = 0;
  Int64 ModificationNanosecondes = 0;
  bool NaissanceConnue = false;  // the file system keeps the creation time
  Int64 NaissanceSecondes = 0;
  Int64 NaissanceNanosecondes = 0;
};

// The kinds of message of the system log.
enum class TPrioriteJournalSysteme : Byte { Erreur, Avertissement, Information, SuccesSecurite, EchecSecurite };

namespace Systeme {

// The entries of `dossier` ("." and ".." left out), in name order; at most `maximum` of them
// when it is not 0. Answers 0, or the error code of the opening or of the reading (what was read
// before stays in `entrees`).
int ListerDossier(StringView dossier, std::vector<TEntreeDossier>& entrees,
                  std::size_t maximum = 0);

// Device and kind of a path, then the volume's own information. Answers 0 or the error code of
// the first call that failed: the device is known once `Peripherique` answered.
int Peripherique(StringView chemin, TInfosVolume& infos);
int InfosVolume(StringView chemin, TInfosVolume& infos);
// The file-system type of a mount table in the kernel's "mountinfo" form: the entry of the
// device (major:minor), else the entry whose mount point is the longest prefix of the absolute
// path `chemin` (file systems that give their files another device number). Empty when none.
std::string TypeMontage(std::string_view mountinfo, UInt64 peripherique, std::string_view chemin);

// Whether the path itself is a symbolic link (not followed).
bool EstLien(StringView chemin);

// Kind, size and times of a path. Answers 0 or the error code (the path does not exist...).
int InfosFichier(StringView chemin, TInfosFichier& infos);

// Whether this process has the right to read the file (whatever other openings deny).
bool PeutLire(StringView chemin);
// Whether this process has the right to write the file.
bool PeutEcrire(StringView chemin);
// Whether the file is marked read-only: no write permission for anyone, the read-only mark of
// the original platform (an administrator may still write it).
bool EstEnLectureSeule(StringView chemin);

// Gives `cible` the access permissions of `source`; false when either cannot be reached.
bool CopierDroits(StringView source, StringView cible);

// The system's text for an error code.
String MessageErreur(int code);

// Extended attributes of a file ("user." names); false when the file or its file system has
// none, or refuses it.
bool LireAttribut(StringView chemin, const char* nom, std::string& valeur);
bool EcrireAttribut(StringView chemin, const char* nom, std::string_view valeur);

// Memory this process frees stays with it for its next allocations: blocks up to 32 MiB come
// from the heap (not from mappings of their own) and the heap is never given back to the
// system. Where the first touch of a fresh page costs more than the work done in it (virtual
// machines), a base opened or saved again reuses pages already there; the process keeps the
// size of its largest moment. Called once at start-up.
void GarderMemoireLiberee();

// Starts `programme` (looked up in PATH) with `arguments` as they stand, each one argument:
// no shell sees them. The program is not waited for; its end is collected aside so that it
// leaves no zombie. Answers 0 or the error code of the start.
int LancerProgramme(const std::string& programme, const std::vector<std::string>& arguments);

// The running program's own file and process number.
String FichierProgramme();
Integer NumeroProcessus();
// The user the process runs as.
Integer NumeroUtilisateur();

// An exclusive lock on a file (made when missing, readable and writable by its owner only),
// held until RendreVerrou: the descriptor, -1 when the file cannot be opened, -2 when another
// opening holds the lock (in this process or another).
int PrendreVerrouExclusif(StringView chemin);
void RendreVerrou(int descripteur);

// Makes the folder and its parents when missing, and leaves it to its owner alone; false when
// it is not a folder afterwards.
bool CreerDossierPrive(StringView chemin);

// The system log (syslog, the user facility, the process number on each line).
void EcrireJournalSysteme(const std::string& identite, TPrioriteJournalSysteme priorite,
                          const std::string& ligne);

// A dynamic library loaded from an absolute path (never searched for along the system's
// library path), freed with the object.
class TBibliothequeDynamique {
 public:
  // Not loaded when the path is not absolute or the system refuses it (Erreur says why).
  explicit TBibliothequeDynamique(StringView chemin);
  ~TBibliothequeDynamique();
  TBibliothequeDynamique(const TBibliothequeDynamique&) = delete;
  TBibliothequeDynamique& operator=(const TBibliothequeDynamique&) = delete;
  bool Chargee() const { return FPoignee != nullptr; }
  // The address of an exported function; nil when not loaded or not exported.
  void* Fonction(const char* nom) const;
  const std::string& Erreur() const { return FErreur; }

 private:
  void* FPoignee = nullptr;
  std::string FErreur;
};

}  // namespace Systeme

}  // namespace ql
