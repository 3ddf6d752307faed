// The titles a new progression's two default folders and their elements receive.
#pragma once

#include "platform/rtl/String.h"

namespace ql {

namespace Type_ProgressionParDefaut {
inline constexpr StringView RS_DefaultDossier1 = u"Dossier 1";
inline constexpr StringView RS_DefaultDossier2 = u"Dossier 2";
inline constexpr StringView RS_DefaultContenu1 = u"Contenu 1";
inline constexpr StringView RS_DefaultContenu2 = u"Contenu 2";
inline constexpr StringView RS_DefaultLecon1 = u"Leçon 1";
inline constexpr StringView RS_DefaultLecon2 = u"Leçon 2";
inline constexpr StringView RS_DefaultDevoir1 = u"Devoir 1";
inline constexpr StringView RS_DefaultDevoir2 = u"Devoir 2";
}  // namespace Type_ProgressionParDefaut

// Rows folder, course content, lesson, homework; columns first and second.
inline constexpr StringView LibellesProgressionParDefaut[4][2] = {
    {Type_ProgressionParDefaut::RS_DefaultDossier1, Type_ProgressionParDefaut::RS_DefaultDossier2},
    {Type_ProgressionParDefaut::RS_DefaultContenu1, Type_ProgressionParDefaut::RS_DefaultContenu2},
    {Type_ProgressionParDefaut::RS_DefaultLecon1, Type_ProgressionParDefaut::RS_DefaultLecon2},
    {Type_ProgressionParDefaut::RS_DefaultDevoir1, Type_ProgressionParDefaut::RS_DefaultDevoir2}};

}  // namespace ql
