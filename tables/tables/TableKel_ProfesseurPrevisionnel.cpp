#include "tables/tables/TableKel_ProfesseurPrevisionnel.h"

#include "tables/tables/TableKel_AlignementMatierePrevisionnel.h"
#include "tables/tables/TableKel_Discipline.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TPP = TypeProfesseurPrevisionnel;

TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                                                               TXiDiscipline* ADisciplines, TXiProfesseur* AProfesseurs)
    : FAlignementsMatiere(AAlignementsMatiere), FDisciplines(ADisciplines), FProfesseurs(AProfesseurs) {
  IndexDesactiveAlignement = DeclarerIndex(false, {u"!Desactive", u"NumeroAlignementMatiere"});
  IndexAlignementMatiere = DeclarerIndex(false, {u"NumeroAlignementMatiere"});
  IndexSouhaiteProposeAlignement =
      DeclarerIndex(false, {u"NumeroProfSouhaite", u"NumeroProfPropose", u"NumeroAlignementMatiere"});
  IndexProposeSouhaiteAlignement =
      DeclarerIndex(false, {u"NumeroProfPropose", u"NumeroProfSouhaite", u"NumeroAlignementMatiere"});
  IndexDisciplineSouhaitePropose =
      DeclarerIndex(false, {u"NumeroDiscipline", u"NumeroProfSouhaite", u"NumeroProfPropose"});
  IndexEtatRattache = DeclarerIndex(false, {u"EtatService", u"EstRattache"});
}

void TXiProfesseurPrevisionnel_Base::DeclarerReferences() {
  TXiClientServeur<TPP>::DeclarerReferences();
  DeclarerReference(u"NumeroAlignementMatiere", FAlignementsMatiere, true);
  DeclarerReference(u"NumeroDiscipline", FDisciplines, true);
  DeclarerReference(u"NumeroProfPropose", FProfesseurs, true);
  DeclarerReference(u"NumeroProfSouhaite", FProfesseurs, true);
}

void TXiProfesseurPrevisionnel::InitialiserArticle(TPP& AContenu) {
  TXiProfesseurPrevisionnel_Base::InitialiserArticle(AContenu);
  AContenu.NumeroDiscipline = 0;
}

std::vector<Cardinal> TXiProfesseurPrevisionnel::ListeParAlignementMatiere(Cardinal AAlignementMatiere) {
  return ListePar(IndexAlignementMatiere, &TPP::NumeroAlignementMatiere, AAlignementMatiere);
}

std::vector<Cardinal> TXiProfesseurPrevisionnel::ListeParDiscipline(Cardinal ADiscipline) {
  return ListePar(IndexDisciplineSouhaitePropose, &TPP::NumeroDiscipline, ADiscipline);
}

void TXiProfesseurPrevisionnel::AnnulerRepartition(TPP& AContenu) {
  AContenu.EtatService = TypeEtatServiceRepart::NonAttribue;
  AContenu.CauseEchec = TypeCauseEchecRepart::ceInconnu;
  AContenu.EstRattache = false;
}

Cardinal TXiProfesseurPrevisionnel::NumeroAlignementMatiere(Cardinal ANumero) const {
  return Champ(*this, ANumero, &TPP::NumeroAlignementMatiere);
}

Cardinal TXiProfesseurPrevisionnel::NumeroMatiere(Cardinal ANumero) const {
  return Champ(*FAlignementsMatiere, NumeroAlignementMatiere(ANumero),
               &TypeAlignementMatierePrevisionnel::NumeroMatiere);
}

}  // namespace ql
