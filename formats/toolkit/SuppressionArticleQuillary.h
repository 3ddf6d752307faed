// Records an older teacher grade file marks as deleted: the deleted-articles list belongs to the
// queries, which sit above the formats and install the routine that notes one (none: nothing is
// noted); the older layouts call it after creating such a record.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

class TBaseXiKel;
class TNetXi;

namespace SuppressionArticleQuillary {

// Notes the record of that memory table's class as deleted in the grade file being read.
using TNoterArticleSupprime = void (*)(TBaseXiKel* ATables, const String& AClasseTable, Cardinal ANumero);
void DefinirNoterArticleSupprime(TNoterArticleSupprime ARoutine);

// After a record was created from an older grade file: noted when the base read is such a file
// and the record was deleted there.
void NoterSiSupprime(TNetXi* AFichier, bool ASupprime, Cardinal ANumero);

}  // namespace SuppressionArticleQuillary
}  // namespace ql
