// The course kinds of a dish of the canteen menus, and their labels (the menu import names its
// dish columns "Plat_" followed by the label).
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenrePlat : Byte { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
QL_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)

namespace Type_GenrePlat {
inline constexpr StringView RS_PlatEntree = u"Entrée";
inline constexpr StringView RS_PlatPrincipal = u"Plat principal";
inline constexpr StringView RS_PlatAccompagnement = u"Accompagnement";
inline constexpr StringView RS_PlatBoisson = u"Boisson";
inline constexpr StringView RS_PlatDessert = u"Dessert";
inline constexpr StringView RS_PlatFromage = u"Fromage";
}  // namespace Type_GenrePlat

inline constexpr TableauEnum<TypeGenrePlat, StringView> LibellesGenrePlat{
    {Type_GenrePlat::RS_PlatEntree, Type_GenrePlat::RS_PlatPrincipal, Type_GenrePlat::RS_PlatAccompagnement,
     Type_GenrePlat::RS_PlatBoisson, Type_GenrePlat::RS_PlatDessert, Type_GenrePlat::RS_PlatFromage}};

}  // namespace ql
