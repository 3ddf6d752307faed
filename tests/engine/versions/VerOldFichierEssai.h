// The old teacher file's parameter area written out by hand, for the tests of its reader and of
// its formatter. Sub-blocks are those of the recording receiver: one Cardinal, jeu * 100 + numero.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/NetParametresBaseKelvra.h"
#include "engine/versions/NetFichierParametresVER.h"

namespace ql::essai_ancien {

using Octets = std::string;

inline Octets Mot(std::uint16_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
inline Octets Entier(std::uint32_t v) {
  Octets r(4, '\0');
  for (int i = 0; i < 4; ++i) r[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return r;
}
inline Octets Double(double v) {
  Octets r(8, '\0');
  std::memcpy(r.data(), &v, 8);
  return r;
}
inline Octets Repete(std::size_t n, char c) { return Octets(n, c); }
inline Octets SousBloc(TypeJeuParametres jeu, int numero) {
  return Entier(static_cast<std::uint32_t>(static_cast<int>(jeu) * 100 + numero));
}
inline Octets Chaine(const std::string& s) { return Entier(static_cast<std::uint32_t>(s.size())) + s; }

// Block A: the version in the low bytes of its first four words, a fifth word 3, then bytes
// numbered by their offset.
inline Octets BlocA(const std::vector<Byte>& version) {
  Octets a(64, '\0');
  for (std::size_t i = 10; i < 64; ++i) a[i] = static_cast<char>(i * 7);
  for (std::size_t i = 0; i < 4; ++i) a[2 * i] = static_cast<char>(version[i]);
  a[8] = 3;
  return a;
}

struct Zone {
  Octets Octets_;
  std::size_t DebutEntete = 0;       // the 616-byte count header
  std::size_t DebutIdentite2 = 0;    // the identity set's second sub-block
  std::size_t DebutBlocB = 0;
};

// The area as it follows the first word, for a base that has a "LIBL" block (stored "LIBH") and
// no teachers' edition block. `version`: four numbers.
inline Zone ZoneAncienne(const std::vector<Byte>& version, const TypeEnteteNombres& nombres,
                         bool avecBlocB = true) {
  using J = TypeJeuParametres;
  const TypeVersion v = Type_Version::FabriqueVersion(version, u"");
  const auto avant = [&](std::vector<Byte> n) {
    return Type_Version::VersionInferieure(v, Type_Version::FabriqueVersion(n, u""));
  };
  const bool avant11 = avant({11, 0});
  Zone z;
  Octets& o = z.Octets_;
  o += Repete(2, '\0') + BlocA(version);
  if (!avant({9, 0, 0, 0})) o += Repete(4, 'n');
  if (avant11) o += Octets(1, '\3') + "ABC" + Repete(37, '\0');
  o += Double(40000.0) + Double(40001.0);
  for (double d : {39000.0, 39300.0, 39001.0, 39299.0}) o += Double(d);
  o += SousBloc(J::Annee, 1) + SousBloc(J::Annee, 2);
  o += Repete(avant11 ? 256 : 512, 'u');
  o += Repete(950, '\0');
  o += Repete(20, 'r');
  o += SousBloc(J::Annee, 3) + SousBloc(J::Annee, 4);
  o += Repete(14, '\1');
  if (version[0] < 11) o += Repete(88, '\0');  // the old grid part, by the base's version
  o += Chaine(version[0] < 20 ? "LIBH" : "LIBL") + Entier(55);
  o += SousBloc(J::Identite, 1);
  for (int mode : {1, 2}) o += Repete(28, static_cast<char>('0' + mode)) + SousBloc(J::Monoposte, 10 + mode);
  o += SousBloc(J::Annee, 5) + SousBloc(J::Propriete, 1);
  if (avant11) o += Repete(2, 's');
  o += Repete(16, 'g');
  o += SousBloc(J::Configuration, 1) + SousBloc(J::Impression, 1) + SousBloc(J::Impression, 2) +
       SousBloc(J::Configuration, 2);
  if (avant11) o += Repete(16, 'p');
  o += Repete(8, 'q');
  o += Repete(16, 'a');
  if (avant11) o += Repete(7, 's');
  o += Entier(1234);
  o += SousBloc(J::Brevet, 1);
  z.DebutEntete = o.size();
  for (Cardinal n : nombres) o += Entier(n);
  z.DebutIdentite2 = o.size();
  o += SousBloc(J::Identite, 2);
  z.DebutBlocB = o.size();
  if (avecBlocB) {
    Octets b(64, '\0');
    for (std::size_t i = 0; i < 64; ++i) b[i] = static_cast<char>(100 + i);
    o += b;
  }
  return z;
}

}  // namespace ql::essai_ancien
