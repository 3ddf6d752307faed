// The run-time library's messages that many units raise with its exception classes
// (Exception.h), each named once beside the class that carries it.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

// EReadError, EWriteError
inline constexpr const Char* SErreurLectureFlux = u"Erreur de lecture du flux";
inline constexpr const Char* SErreurEcritureFlux = u"Erreur d'écriture dans le flux";
// EInvalidCast
inline constexpr const Char* STranstypageIncorrect = u"Transtypage de classe incorrect";
// EOutOfMemory
inline constexpr const Char* SMemoireInsuffisante = u"Mémoire insuffisante";
// EListError
inline constexpr const Char* SDoublonsNonAutorises = u"Doublons non autorisés";
inline constexpr const Char* SElementIntrouvable = u"Elément introuvable";

}  // namespace ql
