// Texts shared by client and server code: the default labels of a report card's certificates.
#pragma once

#include "platform/rtl/String.h"

namespace ql::Chaines_ClientsServeurs {

inline constexpr StringView RS_ASSR = u"Attestation Scolaire de Sécurité Routière ";
inline constexpr StringView RS_B2I = u"Brevet Informatique et Internet";
inline constexpr StringView RS_AFPS = u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"";

}  // namespace ql::Chaines_ClientsServeurs
