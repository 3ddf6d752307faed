#include "tables/types/Type_CategorieMessage.h"

#include <iterator>

#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {
namespace Type_CategorieMessage {
QL_RESOURCESTRING(Type_CategorieMessage_RS_AbsenceEtRetard, u"Récap. abs/ret");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Absences, u"Absences");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Retards, u"Retards");
QL_RESOURCESTRING(Type_CategorieMessage_RS_PrefixePunitions, u"Punitions >");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Devoir, u"Devoir");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Retenue, u"Retenue");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Exclusion, u"Exclusion");
QL_RESOURCESTRING(Type_CategorieMessage_RS_TIG, u"TIG");
QL_RESOURCESTRING(Type_CategorieMessage_RS_AutrePunition, u"Autre");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Punition, u"Récapitulatif");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Sanction, u"Sanction");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Divers, u"Divers");
QL_RESOURCESTRING(Type_CategorieMessage_RS_AbsenceRepas, u"Abs. repas");
QL_RESOURCESTRING(Type_CategorieMessage_RS_AbsenceInternat, u"Abs. internat");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Stage, u"Stage");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Infirmerie, u"Santé");
QL_RESOURCESTRING(Type_CategorieMessage_RS_DemandePourRemplacement, u"Demande remplacement");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Remplacement, u"Remplacement");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Conseil, u"Conseil");
QL_RESOURCESTRING(Type_CategorieMessage_RS_SessionConseil, u"Session conseil");
QL_RESOURCESTRING(Type_CategorieMessage_RS_Rencontre, u"Rencontre");
QL_RESOURCESTRING(Type_CategorieMessage_RS_ResponsableSansEleve, u"Responsable seul");
QL_RESOURCESTRING(Type_CategorieMessage_RS_MaitreDeStageSansEleve, u"Maître de stage seul");
QL_RESOURCESTRING(Type_CategorieMessage_RS_MotDePasse, u"Mot de passe");

namespace {
// Indexed by the category; the punishments carry their own text after the prefix.
struct LibelleCategorie {
  const TResStringRec* Texte;
  bool Punition;
};
constexpr LibelleCategorie Libelles[] = {
    {&Type_CategorieMessage_RS_AbsenceEtRetard, false},
    {&Type_CategorieMessage_RS_Absences, false},
    {&Type_CategorieMessage_RS_Retards, false},
    {&Type_CategorieMessage_RS_Devoir, true},
    {&Type_CategorieMessage_RS_Retenue, true},
    {&Type_CategorieMessage_RS_Exclusion, true},
    {&Type_CategorieMessage_RS_TIG, true},
    {&Type_CategorieMessage_RS_AutrePunition, true},
    {&Type_CategorieMessage_RS_Punition, true},
    {&Type_CategorieMessage_RS_Sanction, false},
    {&Type_CategorieMessage_RS_Divers, false},
    {&Type_CategorieMessage_RS_AbsenceRepas, false},
    {&Type_CategorieMessage_RS_AbsenceInternat, false},
    {&Type_CategorieMessage_RS_Stage, false},
    {&Type_CategorieMessage_RS_Infirmerie, false},
    {&Type_CategorieMessage_RS_DemandePourRemplacement, false},
    {&Type_CategorieMessage_RS_Remplacement, false},
    {&Type_CategorieMessage_RS_Conseil, false},
    {&Type_CategorieMessage_RS_SessionConseil, false},
    {&Type_CategorieMessage_RS_Rencontre, false},
    {&Type_CategorieMessage_RS_ResponsableSansEleve, false},
    {&Type_CategorieMessage_RS_MaitreDeStageSansEleve, false},
    {&Type_CategorieMessage_RS_MotDePasse, false}};
constexpr Integer Maximum = Integer(TypeCategorieMessage::CM_MotDePasse);
static_assert(std::size(Libelles) == std::size_t(Maximum) + 1);
}  // namespace
}  // namespace Type_CategorieMessage

String LibelleCategorieMessage(TypeCategorieMessage ACategorie) {
  using namespace Type_CategorieMessage;
  const Integer o = Integer(ACategorie);
  if (o > Maximum) return String();
  const LibelleCategorie& l = Libelles[o];
  const String texte = LoadResString(*l.Texte);
  return l.Punition ? LoadResString(Type_CategorieMessage_RS_PrefixePunitions) + u" " + texte : texte;
}

Integer CategorieMessageEnEntier(TypeCategorieMessage ACategorie) {
  const Integer o = Integer(Byte(ACategorie));
  if (o > Type_CategorieMessage::Maximum) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
