// The link of an attached document: a URL or a file of the external-file table.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeNatureLienExterne : Byte { DJ_URL, DJ_Fichier };
QL_ENUM(TypeNatureLienExterne, DJ_URL, DJ_Fichier)

struct TypeLienExterne {
  TypeNatureLienExterne NatureDocument{};
  String LibellePublie;
  String AdressePhysique;         // the URL
  Cardinal NumeroFichierExterne = 0;  // the file

  // A file link with no file.
  static void Initialiser(TypeLienExterne& ALien) { ALien = TypeLienExterne{TypeNatureLienExterne::DJ_Fichier, {}, {}, 0}; }
  static bool EstURL(const TypeLienExterne& ALien) { return ALien.NatureDocument == TypeNatureLienExterne::DJ_URL; }
  static bool EstFichier(const TypeLienExterne& ALien) {
    return ALien.NatureDocument == TypeNatureLienExterne::DJ_Fichier;
  }
};
QL_RECORD(TypeLienExterne, NatureDocument, LibellePublie, AdressePhysique, NumeroFichierExterne)

}  // namespace ql
