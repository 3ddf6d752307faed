// The table file of a single-file base: its data block begins with an 8-byte table header, the
// table's last automatic identifier then the number of records that follow (both signed 32-bit,
// little-endian).
#pragma once

#include "engine/base/NetXiTrans.h"

namespace ql {

// A table file whose header cannot be read (the table file's name as argument).
inline constexpr StringView RS_ErreurLectureEnteteNetXi = u"%s : Erreur lecture entête";

class TNetXiMonoFichier : public TNetXiTrans {
  QL_OBJET_SERIALISABLE(TNetXiMonoFichier, TNetXiTrans)

 public:
  using TNetXiTrans::TNetXiTrans;

  static constexpr Integer TailleEntete = 8;

 protected:
  // A short read, or a record count that is negative or more than the rest of the stream can
  // hold, raises EExceptionLectureStream with "%s : Erreur lecture entête" (the tag).
  void LireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) override;
  // A failed write raises EExceptionEcritureFichier with "%s : Erreur écriture entête".
  void EcrireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) override;

  // Raises EExceptionLectureStream with the message.
  [[noreturn]] void LeverErreurLecture(const String& message) const;
  // Whether `nombre` records can still be read from the rest of the stream: a record takes at
  // least its marker, or at least one byte.
  bool NombreArticlesPlausible(IFormatter* formateur, Int64 nombre);
};

}  // namespace ql
