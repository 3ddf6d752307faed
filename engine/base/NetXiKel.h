// The table files of the family's tables. They keep the family's tables object, through which the
// conversions of the table file formats reach every other table, and read the table header of
// each file format the family has had: the single file, the old teachers' file, and the
// one-file-per-table layouts with or without header.
#pragma once

#include "engine/base/NetXiCommunProduits.h"

namespace ql {

class TBaseXiKel;

class TNetXiKel : public TNetXiCommunProduits {
  QL_OBJET_SERIALISABLE(TNetXiKel, TNetXiCommunProduits)

 public:
  // The tables object (not owned) is kept as the family's when it is one.
  TNetXiKel(TNetBase* base, TOpenArray<Byte> version, String nom, TXiClientServeur_* table,
            TBaseXi* tables);

  // The family's tables object; nil when the tables are of another kind.
  TBaseXiKel* GetBaseXiKel() const { return FBaseXiKel; }

 protected:
  // By the kind of formatter: none, nothing; single file, the 8-byte table header; the old
  // teachers' file, the count it announces for this tag; one file per table with header and
  // counter, a 32-bit last identifier then the records after one record-sized area; any other
  // formatter, the records after one record-sized area from the start. The last two count the
  // records from the stream's size. A count or a position the stream cannot hold raises
  // EExceptionLectureStream.
  void LireEntete(IFormatter* formateur, IPtr<IErreur>& erreur) override;

 private:
  // The records fill the stream from one record-sized area past `debut`.
  void CompterArticlesDepuis(IFormatter* formateur, Int64 debut);

  TBaseXiKel* FBaseXiKel;
};

}  // namespace ql
