#include "platform/rtl/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <algorithm>

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/PannesFichiers.h"
#include "platform/rtl/RemplacementFichier.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

Int64 TStream::GetSize() {
  const Int64 position = Seek(0, TSeekOrigin::soCurrent);
  const Int64 taille = Seek(0, TSeekOrigin::soEnd);
  Seek(position, TSeekOrigin::soBeginning);
  return taille;
}

void TStream::ReadBuffer(void* buffer, Int64 count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError(SErreurLectureFlux);
}

void TStream::WriteBuffer(const void* buffer, Int64 count) {
  if (count != 0 && Write(buffer, count) != count)
    throw EWriteError(SErreurEcritureFlux);
}

// ---- TMemoryStream ----

Int64 TMemoryStream::Read(void* buffer, Int64 count) {
  const Int64 taille = GetSize();
  if (count <= 0 || FPosition >= taille) return 0;
  const Int64 n = std::min(count, taille - FPosition);
  std::memcpy(buffer, FDonnees.data() + FPosition, static_cast<std::size_t>(n));
  FPosition += n;
  return n;
}

Int64 TMemoryStream::Write(const void* buffer, Int64 count) {
  if (count <= 0) return 0;
  const Int64 fin = FPosition + count;
  const auto* octets = static_cast<const Byte*>(buffer);
  if (FPosition == GetSize()) {
    // Appended in one copy: growing the content first would fill it with zeros, then copy.
    FDonnees.insert(FDonnees.end(), octets, octets + count);
  } else {
    if (fin > GetSize()) FDonnees.resize(static_cast<std::size_t>(fin));
    std::memcpy(FDonnees.data() + FPosition, buffer, static_cast<std::size_t>(count));
  }
  FPosition = fin;
  return count;
}

Int64 TMemoryStream::Seek(Int64 offset, TSeekOrigin origin) {
  Int64 base = 0;
  switch (origin) {
    case TSeekOrigin::soBeginning: base = 0; break;
    case TSeekOrigin::soCurrent: base = FPosition; break;
    case TSeekOrigin::soEnd: base = GetSize(); break;
  }
  const Int64 cible = base + offset;
  if (cible < 0) return -1;
  FPosition = cible;
  return FPosition;
}

void TMemoryStream::SetSize(Int64 size) {
  if (size < 0) throw EStreamError(u"Taille de flux incorrecte");
  FDonnees.resize(static_cast<std::size_t>(size));
  if (FPosition > size) FPosition = size;
}

void TMemoryStream::Clear() {
  FDonnees.clear();
  FDonnees.shrink_to_fit();
  FPosition = 0;
}

void TMemoryStream::Adopter(std::vector<Byte>&& octets) {
  FDonnees = std::move(octets);
  FPosition = 0;
}

std::vector<Byte> TMemoryStream::Restituer() {
  std::vector<Byte> r = std::move(FDonnees);
  FDonnees = {};
  FPosition = 0;
  return r;
}

void TMemoryStream::Reserver(Int64 capacite) {
  if (capacite > 0 && static_cast<std::size_t>(capacite) > FDonnees.capacity())
    FDonnees.reserve(static_cast<std::size_t>(capacite));
}

Byte* TMemoryStream::ZoneEcriture(Int64 count) {
  if (count < 0) throw EStreamError(u"Taille de flux incorrecte");
  const Int64 fin = FPosition + count;
  if (fin > GetSize()) FDonnees.resize(static_cast<std::size_t>(fin));
  Byte* zone = FDonnees.data() + FPosition;
  FPosition = fin;
  return zone;
}

void TMemoryStream::SaveToStream(TStream& destination) const {
  destination.WriteBuffer(FDonnees.data(), static_cast<Int64>(FDonnees.size()));
}

// The file keeps its old content until the new one is whole on disk and takes its name.
void TMemoryStream::SaveToFile(const String& nomFichier) const {
  TRemplacementFichier remplacement(nomFichier);
  if (remplacement.Echec() == TypeEchecRemplacement::erCreation)
    throw EFCreateError(Format(SImpossibleCreerFichierCite, {nomFichier}) + u". " +
                        Utf8ToString(std::strerror(remplacement.Erreur())));
  remplacement.Ecrire(FDonnees.data(), static_cast<Int64>(FDonnees.size()));
  if (remplacement.Remplacer() != TypeEchecRemplacement::erAucun)
    throw EWriteError(Format(SErreurEcritureFlush, {nomFichier}));
}

// ---- TFileStream ----

namespace {

String MessageSysteme(int erreur) { return Utf8ToString(std::strerror(erreur)); }

// Sharing modes between openers, as the original platform keeps them: an opening fails when it
// asks for an access that an earlier opener denies, or denies an access that an earlier opener
// holds. Each opener marks what it holds and what it denies with a read lock on one byte of its
// own far beyond any file's end; a mark of another opener shows through F_OFD_GETLK. Marks are
// taken before the checks, so that of two racing openers at least one fails.
enum OctetPartage : off_t { AccesLecture, AccesEcriture, RefusLecture, RefusEcriture };
constexpr off_t DebutMarquesPartage = off_t(1) << 62;

bool Marquer(int fd, OctetPartage octet) {
  struct flock verrou {};
  verrou.l_type = F_RDLCK;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = DebutMarquesPartage + octet;
  verrou.l_len = 1;
  return ::fcntl(fd, F_OFD_SETLK, &verrou) == 0;
}

// Whether another opener holds the mark (an unknown answer counts as held).
bool MarqueAilleurs(int fd, OctetPartage octet) {
  struct flock verrou {};
  verrou.l_type = F_WRLCK;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = DebutMarquesPartage + octet;
  verrou.l_len = 1;
  if (::fcntl(fd, F_OFD_GETLK, &verrou) != 0) return true;
  return verrou.l_type != F_UNLCK;
}

// Takes the marks standing for the access and the sharing mode; false when they conflict with
// another opener's. No sharing mode (or fmShareDenyNone) denies nothing.
bool Verrouiller(int fd, Word mode, bool lecture, bool ecriture) {
  const Word partage = mode == fmCreate ? fmShareDenyWrite : (mode & 0x00F0);
  const bool refusLecture = partage == fmShareExclusive || partage == fmShareDenyRead;
  const bool refusEcriture = partage == fmShareExclusive || partage == fmShareDenyWrite;
  if ((lecture && !Marquer(fd, AccesLecture)) || (ecriture && !Marquer(fd, AccesEcriture)) ||
      (refusLecture && !Marquer(fd, RefusLecture)) ||
      (refusEcriture && !Marquer(fd, RefusEcriture)))
    return false;
  return !((lecture && MarqueAilleurs(fd, RefusLecture)) ||
           (ecriture && MarqueAilleurs(fd, RefusEcriture)) ||
           (refusLecture && MarqueAilleurs(fd, AccesLecture)) ||
           (refusEcriture && MarqueAilleurs(fd, AccesEcriture)));
}

}  // namespace

TFileStream::TFileStream(const String& nomFichier, Word mode) : FNomFichier(nomFichier) {
  const std::string chemin = StringToUtf8(nomFichier);
  const bool creation = (mode & fmCreate) == fmCreate;
  int drapeaux = O_CLOEXEC;
  bool ecriture = true;
  bool lecture = true;
  if (creation) {
    drapeaux |= O_RDWR | O_CREAT;
  } else {
    switch (mode & 0x0003) {
      case fmOpenWrite: drapeaux |= O_WRONLY; lecture = false; break;
      case fmOpenReadWrite: drapeaux |= O_RDWR; break;
      default: drapeaux |= O_RDONLY; ecriture = false; break;
    }
  }
  FDescripteur = ::open(chemin.c_str(), drapeaux, 0644);
  const auto echec = [&](int erreur) {
    if (FDescripteurPartage >= 0) ::close(FDescripteurPartage);
    if (FDescripteur >= 0) ::close(FDescripteur);
    FDescripteur = -1;
    FDescripteurPartage = -1;
    const String message =
        Format(creation ? SImpossibleCreerFichierCite : SImpossibleOuvrirFichierCite, {nomFichier}) +
        u". " + MessageSysteme(erreur);
    if (creation) throw EFCreateError(message);
    throw EFOpenError(message);
  };
  if (FDescripteur < 0) echec(errno);
  struct stat etat {};
  if (::fstat(FDescripteur, &etat) != 0) echec(errno);
  if (S_ISDIR(etat.st_mode)) echec(EISDIR);
  // A creation without sharing mode denies writing.
  const Word modePartage = creation && (mode & 0x00F0) == 0 ? fmCreate : mode;
  // Marks are read locks, which a write-only descriptor cannot take: a write-only opening keeps
  // a read-only descriptor of the same file for them (none when the file cannot be read).
  int marques = FDescripteur;
  if (!lecture) {
    FDescripteurPartage = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    marques = FDescripteurPartage;
  }
  if (marques >= 0 && !Verrouiller(marques, modePartage, lecture, ecriture)) echec(EBUSY);
  if (creation && ::ftruncate(FDescripteur, 0) != 0) echec(errno);
}

TFileStream::~TFileStream() {
  if (FDescripteurPartage >= 0) ::close(FDescripteurPartage);
  if (FDescripteur >= 0) ::close(FDescripteur);
}

Int64 TFileStream::Read(void* buffer, Int64 count) {
  Int64 total = 0;
  auto* p = static_cast<char*>(buffer);
  while (total < count) {
    const ssize_t n = ::read(FDescripteur, p + total, static_cast<std::size_t>(count - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

Int64 TFileStream::Write(const void* buffer, Int64 count) {
  // A disk that fills up mid-write: the first half goes down, then the write fails.
  const bool panne = count > 0 && PannesFichiers::Echouer(TypeOperationFichier::ofEcriture);
  const Int64 aEcrire = panne ? count / 2 : count;
  Int64 total = 0;
  const auto* p = static_cast<const char*>(buffer);
  while (total < aEcrire) {
    const ssize_t n = ::write(FDescripteur, p + total, static_cast<std::size_t>(aEcrire - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  if (panne) errno = EIO;
  return total;
}

Int64 TFileStream::Seek(Int64 offset, TSeekOrigin origin) {
  int depuis = SEEK_SET;
  if (origin == TSeekOrigin::soCurrent) depuis = SEEK_CUR;
  if (origin == TSeekOrigin::soEnd) depuis = SEEK_END;
  return ::lseek(FDescripteur, offset, depuis);
}

Int64 TFileStream::GetSize() {
  struct stat etat {};
  if (::fstat(FDescripteur, &etat) != 0) return -1;
  return etat.st_size;
}

void TFileStream::SetSize(Int64 size) {
  if (size < 0 || ::ftruncate(FDescripteur, size) != 0)
    throw EStreamError(u"Impossible de modifier la taille du fichier \"" + FNomFichier + u"\"");
  if (GetPosition() > size) Seek(size, TSeekOrigin::soBeginning);
}

bool TFileStream::Synchroniser() {
  if (PannesFichiers::Echouer(TypeOperationFichier::ofVidage)) return false;
  int resultat;
  do resultat = ::fdatasync(FDescripteur);
  while (resultat != 0 && errno == EINTR);
  return resultat == 0;
}

bool TFileStream::SynchroniserDossier(const String& dossier) {
  if (PannesFichiers::Echouer(TypeOperationFichier::ofSynchronisation)) return false;
  const int fd = ::open(StringToUtf8(dossier.empty() ? String(u".") : dossier).c_str(),
                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool reussi = ::fsync(fd) == 0;
  const int erreur = errno;
  ::close(fd);
  errno = erreur;
  return reussi;
}

// ---- Encodings ----

const TEncoding* TEncoding::UTF8() {
  static const TUTF8Encoding instance;
  return &instance;
}

const TEncoding* TEncoding::ANSI() {
  static const TMBCSEncoding instance(CodePage::Windows1252);
  return &instance;
}

std::string TUTF8Encoding::GetBytes(StringView texte) const { return StringToUtf8(texte); }
String TUTF8Encoding::GetString(std::string_view octets) const { return Utf8ToString(octets); }

std::string TMBCSEncoding::GetBytes(StringView texte) const {
  return StringToCodePage(texte, FCodePage);
}
String TMBCSEncoding::GetString(std::string_view octets) const {
  return CodePageToString(octets, FCodePage);
}

}  // namespace ql
