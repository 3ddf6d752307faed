// The parts of an address, as the HTTP client splits it.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

struct TypeUrlDecomposee {
  bool Https = false;
  String NomServeur;
  Word PortIp = 0;
  String Identifiant;
  String MotDePasse;
  String ParamUrl;   // the path
  String ExtraInfo;  // the query and fragment
};

// False when the text is no usable address; a scheme other than http and https leaves Https
// unchanged. The port is the scheme's when the address gives none.
bool DecomposerUrl(StringView AUrl, TypeUrlDecomposee& AResultat);
// The same, raising EExceptionWinhttp instead of answering false.
TypeUrlDecomposee DecomposerUrlOuErreur(StringView AUrl);
// "Authorization: Basic " and the Base64 of "user:password" (code page 1252) when the address
// holds a user name; else empty.
String EnteteBasique(const TypeUrlDecomposee& AUrl);

}  // namespace ql
