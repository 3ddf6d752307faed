#include "tables/types/Type_CategorieMessage.h"

#include <iterator>

#include "platform/rtl/MessagesExceptions.h"

namespace ql {
namespace Type_CategorieMessage {
namespace {
// Indexed by the category; the punishments carry their own text after the prefix.
struct LibelleCategorie {
  StringView Texte;
  bool Punition;
};
constexpr LibelleCategorie Libelles[] = {
    {RS_AbsenceEtRetard, false}, {RS_Absences, false},   {RS_Retards, false},
    {RS_Devoir, true},           {RS_Retenue, true},     {RS_Exclusion, true},
    {RS_TIG, true},              {RS_AutrePunition, true}, {RS_Punition, true},
    {RS_Sanction, false},        {RS_Divers, false},     {RS_AbsenceRepas, false},
    {RS_AbsenceInternat, false}, {RS_Stage, false},      {RS_Infirmerie, false},
    {RS_DemandePourRemplacement, false}, {RS_Remplacement, false}, {RS_Conseil, false},
    {RS_SessionConseil, false},  {RS_Rencontre, false},  {RS_ResponsableSansEleve, false},
    {RS_MaitreDeStageSansEleve, false}, {RS_MotDePasse, false}};
constexpr Integer Maximum = Integer(TypeCategorieMessage::CM_MotDePasse);
static_assert(std::size(Libelles) == std::size_t(Maximum) + 1);
}  // namespace
}  // namespace Type_CategorieMessage

String LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
  using namespace Type_CategorieMessage;
  const Integer o = Integer(ACategorie);
  if (o > Maximum) return String();
  const LibelleCategorie& l = Libelles[o];
  return l.Punition ? String(RS_PrefixePunitions) + u" " + String(l.Texte) : String(l.Texte);
}

Integer CategorieMessageEnEntier(TypeCategorieMessage ACategorie) {
  const Integer o = Integer(Byte(ACategorie));
  if (o > Type_CategorieMessage::Maximum) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
