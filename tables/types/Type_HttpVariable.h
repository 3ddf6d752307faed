// The types of the nodes of the web-publication settings tree.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeHttpVariable : Byte {
  TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor, TypeHttpAlignment,
  TypeHttpFontStyles, TypeHttpDateTime, TypeHttpDomaine, TypeHttpTraduction, TypeHttpNote, TypeHttpChampsDeBits,
  TypeHttpLongNote, TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf,
  TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml
};
QL_ENUM(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor,
        TypeHttpAlignment, TypeHttpFontStyles, TypeHttpDateTime, TypeHttpDomaine, TypeHttpTraduction, TypeHttpNote,
        TypeHttpChampsDeBits, TypeHttpLongNote, TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP,
        TypeHttpUrl, TypeHttpSetOf, TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml)

}  // namespace ql
