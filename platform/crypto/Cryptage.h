// The program's scrambler of short fixed-size blocks (logins, passwords, a few settings) and the
// conversion between bytes and hexadecimal text. A block of S bytes holds a 4-byte random header
// in clear, then the payload XOR-ed word by word with a keystream seeded from that header. This
// hides stored values from a casual look; it is not encryption.
#pragma once

#include <cstddef>

#include "platform/rtl/String.h"

namespace ql {

// Scrambles in place the bytes after the first `entete` bytes, seeding the keystream from them
// (unscrambling is the same operation). An odd payload raises ERangeError "La mémoire tampon de
// cryptage doit être de taille paire" unless `impaireAutorisee` (its last byte then stays as it
// is).
void Brouiller(void* tampon, std::size_t longueur, std::size_t entete, bool impaireAutorisee);
// Builds a block of `taille` bytes: random header, then the source (cut or completed with
// zeros) scrambled.
void BrouillerVersBloc(const void* source, std::size_t longueur, void* bloc, std::size_t taille,
                       bool impaireAutorisee);
// Unscrambles a copy of the block and copies its payload to the destination, completed with
// zeros.
void DebrouillerBloc(const void* bloc, std::size_t taille, void* destination,
                     std::size_t tailleDestination, bool impaireAutorisee);
// The text's UTF-16 code units scrambled into a block (even payload required).
void BrouillerTexte(StringView texte, void* bloc, std::size_t taille);
// The payload as UTF-16 text, cut at the first NUL. A block of zero bytes only (an empty
// record) reads as the empty text.
String DebrouillerTexte(const void* bloc, std::size_t taille);
// The payload as single-byte text (odd payloads allowed), cut at the first NUL byte.
RawByteString DebrouillerTexteAnsi(const void* bloc, std::size_t taille);
// 0 for byte-identical blocks; otherwise their texts compared ignoring case: -1, 0 or 1.
Integer ComparerBlocsTexte(const void* a, const void* b, std::size_t taille);

// Two upper-case digits per byte, high half first.
String OctetsEnHexa(const void* octets, std::size_t nombre);
// False unless the text has exactly 2 x nombre characters, all of "0123456789ABCDEF"; the
// buffer is written only when the whole text is right.
bool HexaEnOctets(StringView texte, void* tampon, std::size_t nombre);
// Raises EConvertError "Valeur héxadécimale incorrecte" where HexaEnOctets answers false.
void HexaEnOctetsOuErreur(StringView texte, void* tampon, std::size_t nombre);

}  // namespace ql
