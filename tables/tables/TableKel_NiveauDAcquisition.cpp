#include "tables/tables/TableKel_NiveauDAcquisition.h"

namespace ql {
using namespace OutilsTables;
using TNiv = TypeNiveauDAcquisition;
using TOrigineNiveau = TypeOrigineCreationNiveauDAcquisition;

namespace TableKel_NiveauDAcquisition {
// Screen, colour printing and black-and-white printing pictures, by origin (the user's first).
struct TypeImagesNiveau {
  StringView Ecran, Impression, ImpressionNoirEtBlanc;
};
constexpr TypeImagesNiveau ImagesNiveau[] = {
    {u"ImageVide16x16", u"", u""},
    {u"CompetenceItemExpert", u"CompetenceItemImpExpert", u"CompetenceItemImpN&BExpert"},
    {u"CompetenceItemAcquis", u"CompetenceItemImpAcquis", u"CompetenceItemImpN&BAcquis"},
    {u"CompetenceItemPresque", u"CompetenceItemImpPresque", u"CompetenceItemImpN&BPresque"},
    {u"CompetenceItemEnCours", u"CompetenceItemImpEnCours", u"CompetenceItemImpN&BEnCours"},
    {u"CompetenceItemDebut", u"CompetenceItemImpDebut", u"CompetenceItemImpN&BDebut"},
    {u"CompetenceItemNonAcquis", u"CompetenceItemImpNonAcquis", u"CompetenceItemImpN&BNonAcquis"},
    {u"CompetenceAbsent", u"CompetenceAbsent", u"CompetenceAbsentImpN&B"},
    {u"CompetenceItemNonEvalue", u"CompetenceItemImpNonEvalue", u""}};
static_assert(std::size(ImagesNiveau) == TypeInfoTrait<TOrigineNiveau>::Nombre);

// The pictures of a level; a stored origin outside the enumeration gets the default ones.
const TypeImagesNiveau& ImagesDeOrigine(TOrigineNiveau AOrigine) {
  const std::size_t o = std::size_t(AOrigine);
  return ImagesNiveau[o < std::size(ImagesNiveau) ? o : 0];
}
}  // namespace TableKel_NiveauDAcquisition

TXiNiveauDAcquisition_Base::TXiNiveauDAcquisition_Base() {
  IndexOrdre = DeclarerIndex(true, {u"Ordre"});
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TNiv&)>(this, &TXiNiveauDAcquisition_Base::FiltreOrigineCreation));
}

bool TXiNiveauDAcquisition::EstModifiable(Cardinal ANumero) {
  const TNiv* niveau = ContenuSiExiste(*this, ANumero);
  return niveau && niveau->Modifiable;
}

void TXiNiveauDAcquisition::InitialiserArticle(TNiv& AContenu) {
  TXiNiveauDAcquisition_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TOrigineNiveau::OCNDA_Utilisateur;
  AContenu.ActifPour = {};
  AContenu.Modifiable = true;
}

TypeModeIndexation TXiNiveauDAcquisition::FiltreOrigineCreation(const TNiv& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 8);
}

Cardinal TXiNiveauDAcquisition::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TNiv::Libelle, ALibelle);
}

Cardinal TXiNiveauDAcquisition::ChercherParOrigineCreation(TOrigine AOrigine) {
  return AOrigine == TOrigine::OCNDA_Utilisateur ? 0 : ChercherPar(IndexOrigine, &TNiv::OrigineCreation, AOrigine);
}

bool TXiNiveauDAcquisition::EstNiveauAcquis(Cardinal ANumero) const {
  const TOrigine origine = OrigineCreationDeNiveau(ANumero);
  return origine == TOrigine::OCNDA_Expert || origine == TOrigine::OCNDA_Acquis;
}

Integer TXiNiveauDAcquisition::OrdreMaxNiveau() {
  const std::vector<Cardinal> niveaux = ListeOrdonnee();
  return niveaux.empty() ? 0 : OrdreDeNiveau(niveaux.back());
}

template <typename F>
std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxSi(F ACondition) {
  std::vector<Cardinal> niveaux;
  for (Cardinal n : ListeOrdonnee())
    if (ACondition(n)) niveaux.push_back(n);
  return niveaux;
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxActifsPourEvaluation() {
  return ListeNiveauxSi([this](Cardinal n) { return EstActifPourEvaluation(n); });
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxActifsPourItem() {
  return ListeNiveauxSi([this](Cardinal n) { return EstActifPourItem(n); });
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxActifsPourCompetence() {
  return ListeNiveauxSi([this](Cardinal n) { return EstActifPourCompetence(n); });
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxActifsPourEvaluationOuItem() {
  return ListeNiveauxSi([this](Cardinal n) { return EstActifPourEvaluation(n) || EstActifPourItem(n); });
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxAcquis() {
  return ListeNiveauxSi([this](Cardinal n) { return EstNiveauAcquis(n); });
}

std::vector<Cardinal> TXiNiveauDAcquisition::ListeNiveauxAcquisNonAcquisAbsent() {
  return ListeNiveauxSi([this](Cardinal n) {
    const TOrigine o = OrigineCreationDeNiveau(n);
    return o == TOrigine::OCNDA_Acquis || o == TOrigine::OCNDA_NonAcquis || o == TOrigine::OCNDA_Absent;
  });
}

String TXiNiveauDAcquisition::NomImageNiveau(Cardinal ANumero) const {
  return String(TableKel_NiveauDAcquisition::ImagesDeOrigine(OrigineCreationDeNiveau(ANumero)).Ecran);
}

String TXiNiveauDAcquisition::NomImageImpressionNiveau(Cardinal ANumero, bool ANoirEtBlanc) const {
  const auto& images = TableKel_NiveauDAcquisition::ImagesDeOrigine(OrigineCreationDeNiveau(ANumero));
  return String(ANoirEtBlanc ? images.ImpressionNoirEtBlanc : images.Impression);
}

}  // namespace ql
