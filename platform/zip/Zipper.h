// Zip archives: a writer that adds files of the disk and bytes under stored names, to an archive
// file or into a stream, and a reader of the entries of an archive.
//
// Stored names use "/" and are relative: leading separators are dropped. An archive file is
// written beside its final name and renamed over it when closed, so a failed write never leaves
// a truncated archive.
#pragma once

#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;

class EZipError : public Exception { QL_EXCEPTION(EZipError, Exception) };

class TZipper : public TObject {
  QL_CLASS(TZipper, TObject)

 public:
  TZipper();
  // Closes an archive still open; a failure can then only be logged.
  ~TZipper() override;

  // Opens the archive file, created when missing; entries are added to those it holds.
  // Closes the archive open before. Raises EZipError.
  void SetFileName(const String& nomFichier);
  const String& FileName() const { return FNomFichier; }
  // The archive is built in memory and written into the stream (not owned) when closed.
  // Closes the archive open before.
  void SetStream(TStream* flux);
  TStream* Stream() const { return FFlux; }
  bool Ouverte() const { return FArchive != nullptr; }

  // Adds a file of the disk under a stored name (an entry of the same name is replaced). The
  // file is read when the archive is closed. Raises EZipError.
  void AjouterFichier(const String& cheminDisque, const String& nomStocke);
  // Adds bytes under a stored name, dated by seconds since 1970 (UTC), or now when negative.
  void AjouterOctets(std::vector<Byte> octets, const String& nomStocke, Int64 dateUnix = -1);
  // Entries of the archive, those added included.
  Integer NombreElements() const;
  // Writes the archive (to its file or its stream) and closes it. Raises EZipError.
  void FermerArchive();

  // The stored form of a name: "/" kept, leading separators dropped.
  static String NomStocke(StringView nom);

 private:
  void Ouvrir();
  [[noreturn]] void LeverErreur(const char* action);

  String FNomFichier;
  TStream* FFlux = nullptr;
  void* FArchive = nullptr;  // the library's archive
  void* FSource = nullptr;   // the in-memory archive of the stream form
};

struct TElementZip {
  String Nom;
  Int64 Taille = 0;
  Int64 DateUnix = 0;  // seconds since 1970, UTC as stored
  bool Compresse = false;
};

class TLecteurZip : public TObject {
  QL_CLASS(TLecteurZip, TObject)

 public:
  // Raises EZipError when the file is not a readable archive.
  explicit TLecteurZip(const String& nomFichier);
  explicit TLecteurZip(std::vector<Byte> octets);
  ~TLecteurZip() override;

  Integer Nombre() const;
  TElementZip Element(Integer index) const;
  // -1 when no entry has that name.
  Integer Chercher(StringView nom) const;
  // The uncompressed bytes of an entry; raises EZipError when they cannot be read back.
  std::vector<Byte> Contenu(Integer index) const;

 private:
  std::vector<Byte> FOctets;
  void* FArchive = nullptr;
};

}  // namespace ql
