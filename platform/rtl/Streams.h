// Byte streams of the class library: the abstract stream, the memory stream and the file stream.
#pragma once

#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

enum class TSeekOrigin : Byte { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  QL_CLASS(TStream, TObject)

 public:
  // Number of bytes moved; fewer than asked at the end of the stream or on failure.
  virtual Int64 Read(void* buffer, Int64 count) = 0;
  virtual Int64 Write(const void* buffer, Int64 count) = 0;
  // New position, or -1 when the stream cannot move there.
  virtual Int64 Seek(Int64 offset, TSeekOrigin origin) = 0;
  virtual Int64 GetSize();
  // Raises EStreamError when the size cannot be changed.
  virtual void SetSize(Int64 size) = 0;

  Int64 GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
  void SetPosition(Int64 position) { Seek(position, TSeekOrigin::soBeginning); }
  // Short transfers raise EReadError "Erreur de lecture du flux" and
  // EWriteError "Erreur d'écriture dans le flux".
  void ReadBuffer(void* buffer, Int64 count);
  void WriteBuffer(const void* buffer, Int64 count);
};

class TMemoryStream : public TStream {
  QL_CLASS(TMemoryStream, TStream)

 public:
  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override { return static_cast<Int64>(FDonnees.size()); }
  void SetSize(Int64 size) override;

  // Empties the stream and rewinds it.
  void Clear();
  const Byte* Memory() const { return FDonnees.data(); }
  // The bytes become the stream's content, rewound; their storage is kept as it is (a buffer
  // reused from one write to the next keeps its pages and its capacity).
  void Adopter(std::vector<Byte>&& octets);
  // Gives the storage back with its content; the stream is left empty.
  std::vector<Byte> Restituer();
  // Room for this many bytes without moving the content (never shrinks).
  void Reserver(Int64 capacite);
  // Makes `count` bytes at the position part of the content (the size grows as a write would)
  // and answers where they lie, for a caller that fills them in place; the position moves past
  // them. The address holds until the next change of size.
  Byte* ZoneEcriture(Int64 count);
  // Writes the whole content to another stream, whatever the current position.
  void SaveToStream(TStream& destination) const;
  // Raises EFCreateError when the file cannot be created, EWriteError when it cannot be written.
  void SaveToFile(const String& nomFichier) const;

 private:
  std::vector<Byte> FDonnees;
  Int64 FPosition = 0;
};

// Open modes of the class library. Sharing modes are kept between processes (and between
// openings of one process) as the original platform keeps them: an opening fails when it asks
// for an access that another opening denies, or denies an access that another opening holds.
// Each opening marks its accesses and denials with open-file-description locks on bytes far
// beyond the file's end. fmShareDenyNone (or no sharing mode) denies nothing; fmCreate without a
// sharing mode denies writing.
inline constexpr Word fmCreate = 0xFF00;
inline constexpr Word fmOpenRead = 0x0000;
inline constexpr Word fmOpenWrite = 0x0001;
inline constexpr Word fmOpenReadWrite = 0x0002;
inline constexpr Word fmShareExclusive = 0x0010;
inline constexpr Word fmShareDenyWrite = 0x0020;
inline constexpr Word fmShareDenyRead = 0x0030;
inline constexpr Word fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
  QL_CLASS(TFileStream, TStream)

 public:
  // fmCreate creates or empties the file (after its lock is taken, so that a file another
  // process holds is never emptied). Raises EFCreateError or EFOpenError.
  TFileStream(const String& nomFichier, Word mode);
  ~TFileStream() override;

  Int64 Read(void* buffer, Int64 count) override;
  Int64 Write(const void* buffer, Int64 count) override;
  Int64 Seek(Int64 offset, TSeekOrigin origin) override;
  Int64 GetSize() override;
  void SetSize(Int64 size) override;

  const String& FileName() const { return FNomFichier; }
  // Asks the system to put the file's data on disk; false when it refuses (errno kept).
  bool Synchroniser();
  // The same for a folder's entries (after a file in it was created or renamed).
  static bool SynchroniserDossier(const String& dossier);

 private:
  String FNomFichier;
  int FDescripteur = -1;
  // Holds the sharing marks of a write-only opening.
  int FDescripteurPartage = -1;
};

// Text encodings: how a formatter turns its strings into bytes and back.
class TEncoding : public TObject {
  QL_CLASS(TEncoding, TObject)

 public:
  // No byte-order mark, no terminator.
  virtual std::string GetBytes(StringView texte) const = 0;
  // Invalid sequences become U+FFFD.
  virtual String GetString(std::string_view octets) const = 0;

  // Process-wide instances, alive for the whole run (never freed by their users).
  static const TEncoding* UTF8();
  // The legacy "ANSI" code page of old files: windows-1252, never the process locale.
  static const TEncoding* ANSI();
};

class TUTF8Encoding : public TEncoding {
  QL_CLASS(TUTF8Encoding, TEncoding)

 public:
  std::string GetBytes(StringView texte) const override;
  String GetString(std::string_view octets) const override;
};

// A single-byte or multi-byte code page (characters without a mapping become '?').
class TMBCSEncoding : public TEncoding {
  QL_CLASS(TMBCSEncoding, TEncoding)

 public:
  explicit TMBCSEncoding(CodePage codePage) : FCodePage(codePage) {}
  std::string GetBytes(StringView texte) const override;
  String GetString(std::string_view octets) const override;
  CodePage GetCodePage() const { return FCodePage; }

 private:
  CodePage FCodePage;
};

}  // namespace ql
