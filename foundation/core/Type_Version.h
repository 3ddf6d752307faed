// Version numbers (major, minor, release, build...) of bases, files and the application.
// Comparisons look at the numbers only, never at the application name.
#pragma once

#include <compare>
#include <vector>

#include "platform/rtl/String.h"

namespace ql {

struct TypeVersion {
  std::vector<Byte> Numeros;
  String NomApplication;

  static bool Egal(const TypeVersion& A, const TypeVersion& B);
  static bool Different(const TypeVersion& A, const TypeVersion& B);
  static bool InferieurOuEgal(const TypeVersion& A, const TypeVersion& B);
  static bool Superieur(const TypeVersion& A, const TypeVersion& B);
  static bool SuperieurOuEgal(const TypeVersion& A, const TypeVersion& B);

  friend bool operator==(const TypeVersion& A, const TypeVersion& B) { return Egal(A, B); }
  friend std::weak_ordering operator<=>(const TypeVersion& A, const TypeVersion& B);
};

namespace Type_Version {

TypeVersion FabriqueVersion(const std::vector<Byte>& ANumeros, StringView ANomApplication);
// Exactly N numbers: cut, or completed with zeros.
TypeVersion TronquerVersion(const TypeVersion& AVersion, Cardinal N);
// The numbers from position ADebut (from 0) in decimal, joined by ASeparateur; '' past the end.
String VersionEnTexte(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut);
// Number by number from the first; a version that is a prefix of another is the lower.
Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B);
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B);

}  // namespace Type_Version

}  // namespace ql
