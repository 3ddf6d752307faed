// The class council's opinion on a pupil's orientation wish, with its long and short labels.
// The opinion-list record of the same name lives in TableKel_AvisOrientation: this enumeration
// is named through its unit's namespace.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

inline constexpr StringView Type_AvisOrientation_RS_AucunAvis = u"Avis non rempli";
inline constexpr StringView Type_AvisOrientation_RS_Favorable = u"Avis favorable";
inline constexpr StringView Type_AvisOrientation_RS_Reserve = u"Avis réservé";
inline constexpr StringView Type_AvisOrientation_RS_Defavorable = u"Avis défavorable";
inline constexpr StringView Type_AvisOrientation_RS_TresFavorable = u"Avis très favorable";
inline constexpr StringView Type_AvisOrientation_RS_Fav = u"Fav";
inline constexpr StringView Type_AvisOrientation_RS_Res = u"Rés";
inline constexpr StringView Type_AvisOrientation_RS_Def = u"Déf";
inline constexpr StringView Type_AvisOrientation_RS_TFav = u"t.fav";

namespace Type_AvisOrientation {

enum class TypeAvisOrientation : Byte { AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable, AVO_TresFavorable };

// Indexed by the opinion.
inline constexpr StringView LibellesAvisOrientation[] = {
    Type_AvisOrientation_RS_AucunAvis, Type_AvisOrientation_RS_Favorable, Type_AvisOrientation_RS_Reserve,
    Type_AvisOrientation_RS_Defavorable, Type_AvisOrientation_RS_TresFavorable};
inline constexpr StringView LibellesCourtsAvisOrientation[] = {u"", Type_AvisOrientation_RS_Fav,
                                                               Type_AvisOrientation_RS_Res, Type_AvisOrientation_RS_Def,
                                                               Type_AvisOrientation_RS_TFav};

}  // namespace Type_AvisOrientation

QL_ENUM(Type_AvisOrientation::TypeAvisOrientation, AVO_Aucun, AVO_Favorable, AVO_Reserve, AVO_Defavorable,
        AVO_TresFavorable)

}  // namespace ql
