// MD5 and SHA-256 digests of bytes, texts and streams, and their hexadecimal form.
#pragma once

#include <array>
#include <cstddef>

#include "platform/rtl/String.h"

namespace ql {

class TStream;

struct TypeMD5 {
  std::array<Byte, 16> Octets{};
  bool operator==(const TypeMD5&) const = default;
};
struct TypeSHA256 {
  std::array<Byte, 32> Octets{};
  bool operator==(const TypeSHA256&) const = default;
};

namespace Hachage {
// Algorithms by the names the provider gives them.
inline constexpr const char* AlgorithmeMD5 = "MD5";
inline constexpr const char* AlgorithmeSHA256 = "SHA2-256";
// Streams other than memory streams are read in chunks of this size.
inline constexpr std::size_t TailleMorceauFlux = 16384;
}  // namespace Hachage

// The digest goes to a caller buffer of the expected size. A digest of another size raises
// Exception "La valeur de hachage n'a pas la taille attendue"; a failing provider call raises
// Exception "Échec de l'opération de hachage (0x%0:.8x) : %1:s" with its code and text.
void HacherOctets(const char* algorithme, const void* octets, std::size_t longueur, void* condensat,
                  std::size_t taille);
void HacherOctets(const char* algorithme, const TBytes& octets, void* condensat,
                  std::size_t taille);
// The text's UTF-8 bytes.
void HacherTexte(const char* algorithme, StringView texte, void* condensat, std::size_t taille);
// The whole stream from its start, whatever its position, which is restored (on an error too).
void HacherFlux(const char* algorithme, TStream& flux, void* condensat, std::size_t taille);

TypeMD5 MD5(const void* octets, std::size_t longueur);
TypeMD5 MD5Texte(StringView texte);
TypeMD5 MD5Flux(TStream& flux);
TypeSHA256 SHA256Texte(StringView texte);
TypeSHA256 SHA256Flux(TStream& flux);
String MD5EnHexa(const TypeMD5& condensat);
String SHA256EnHexa(const TypeSHA256& condensat);

}  // namespace ql
