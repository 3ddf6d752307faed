// The run-time library's messages that many units raise with its exception classes
// (Exception.h), each named once beside the class that carries it.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

// EReadError, EWriteError
inline constexpr const Char* SErreurLectureFlux = u"Erreur de lecture du flux";
inline constexpr const Char* SErreurEcritureFlux = u"Erreur d'écriture dans le flux";
// A file's data or a folder's entries refused by the disk (the path as argument).
inline constexpr const Char* SErreurEcritureFlush = u"Erreur écriture fichier : Flush %s";
// EFCreateError, EFOpenError (the file's name as argument)
inline constexpr const Char* SImpossibleCreerFichier = u"Impossible de créer le fichier %s";
inline constexpr const Char* SImpossibleOuvrirFichier = u"Impossible d'ouvrir le fichier %s";
inline constexpr const Char* SImpossibleCreerFichierCite = u"Impossible de créer le fichier \"%s\"";
inline constexpr const Char* SImpossibleOuvrirFichierCite = u"Impossible d'ouvrir le fichier \"%s\"";
// EInvalidCast
inline constexpr const Char* STranstypageIncorrect = u"Transtypage de classe incorrect";
// EOutOfMemory
inline constexpr const Char* SMemoireInsuffisante = u"Mémoire insuffisante";
// EListError
inline constexpr const Char* SDoublonsNonAutorises = u"Doublons non autorisés";
inline constexpr const Char* SElementIntrouvable = u"Elément introuvable";
inline constexpr const Char* SIndiceListeHorsLimites = u"Indice de liste hors limites (%d)";
// EIntfCastError
inline constexpr const Char* SInterfaceNonSupportee = u"Interface non supportée";
// EAbstractError (and an operation that has no body in the class asked)
inline constexpr const Char* SErreurAbstraite = u"Erreur abstraite";
// ERangeError
inline constexpr const Char* SErreurVerificationEtendue = u"Erreur de vérification d'étendue";
inline constexpr const Char* SValeurHorsLimites = u"Valeur hors limites";
// EDivByZero, EIntOverflow
inline constexpr const Char* SDivisionParZero = u"Division par zéro";
inline constexpr const Char* SDebordementEntier = u"Débordement d'entier";
// EAssertionFailed, when the assertion gives no text
inline constexpr const Char* SEchecAssertion = u"Echec de l'assertion";

}  // namespace ql
