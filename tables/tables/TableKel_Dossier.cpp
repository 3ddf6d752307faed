#include "tables/tables/TableKel_Dossier.h"

#include "foundation/core/EnsembleCardinal.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/DateTime.h"
#include "tables/tables/TableKel_ActeurDossier.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_LieuDossier.h"
#include "tables/tables/TableKel_ObjetDossier.h"
#include "tables/tables/TableKel_Personnel.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TDos = TypeDossier;

TXiDossier_Base::TXiDossier_Base(TXiActeurDossier* AActeurs, TXiEleve* AEleves, TXiLieuDossier* ALieux,
                                 TXiObjetDossier* AObjets, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs)
    : FActeurs(AActeurs),
      FEleves(AEleves),
      FLieux(ALieux),
      FObjets(AObjets),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs) {
  IndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"DateDossier"});
  IndexExtraitEleveDate = DeclarerIndex(false, {u"!EstExtrait", u"NumeroEleve", u"DateDossier"});
  IndexExtraitDateEleve = DeclarerIndex(false, {u"!EstExtrait", u"DateDossier", u"NumeroEleve"});
  IndexTemoin = DeclarerIndex(false, {u"NumeroTemoin"});
  IndexVictime = DeclarerIndex(false, {u"NumeroVictime"});
  IndexLieu = DeclarerIndex(false, {u"NumeroLieuDossier"});
  IndexObjet = DeclarerIndex(false, {u"NumeroObjetDossier"});
  IndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  IndexProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
}

void TXiDossier_Base::DeclarerReferences() {
  TXiClientServeur<TDos>::DeclarerReferences();
  DeclarerReference(u"NumeroTemoin", FActeurs, true);
  DeclarerReference(u"NumeroVictime", FActeurs, true);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLieuDossier", FLieux, true);
  DeclarerReference(u"NumeroObjetDossier", FObjets, false);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
}

void TXiDossier::InitialiserArticle(TDos& AContenu) {
  TXiDossier_Base::InitialiserArticle(AContenu);
  AContenu.EstExtrait = true;
  AContenu.Deploye = true;
  AContenu.NumeroPersonnel = 0;
  AContenu.NumeroProfesseur = 0;
  AContenu.NumeroLieuDossier = 0;
  AContenu.NumeroVictime = 0;
  AContenu.NumeroTemoin = 0;
}

std::vector<Cardinal> TXiDossier::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveDate, &TDos::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiDossier::ListeParTemoin(Cardinal AActeur) {
  return ListePar(IndexTemoin, &TDos::NumeroTemoin, AActeur);
}
std::vector<Cardinal> TXiDossier::ListeParVictime(Cardinal AActeur) {
  return ListePar(IndexVictime, &TDos::NumeroVictime, AActeur);
}
std::vector<Cardinal> TXiDossier::ListeParLieuDossier(Cardinal ALieu) {
  return ListePar(IndexLieu, &TDos::NumeroLieuDossier, ALieu);
}
std::vector<Cardinal> TXiDossier::ListeParObjetDossier(Cardinal AObjet) {
  return ListePar(IndexObjet, &TDos::NumeroObjetDossier, AObjet);
}
std::vector<Cardinal> TXiDossier::ListeParPersonnel(Cardinal APersonnel) {
  return ListePar(IndexPersonnel, &TDos::NumeroPersonnel, APersonnel);
}
std::vector<Cardinal> TXiDossier::ListeParProfesseur(Cardinal AProfesseur) {
  return ListePar(IndexProfesseur, &TDos::NumeroProfesseur, AProfesseur);
}

void TXiDossier::ListeDossiersComportementDePlusDUnAn(std::vector<Cardinal>& AListe) const {
  AListe.clear();
  const TDateTime aujourdhui = DateOf(BoucleEvenements::Maintenant());
  for (Cardinal n : ListeNumerosArticles())
    if (const TDos* d = ContenuSiExiste(*this, n);
        d && d->GenreCategorieDossier == TypeGenreCategorieDossier::CD_Comportement &&
        IncMonth(d->DateDossier, 12) < aujourdhui)
      AListe.push_back(n);
}

bool TXiDossier::ModifierExtraitDossier(Cardinal ANumero, bool AValeur) {
  TDos dossier;
  if (!Lire(ANumero, dossier) || bool(dossier.EstExtrait) == AValeur) return true;
  dossier.EstExtrait = AValeur;
  try {
    return Modifier(ANumero, dossier);
  } catch (const EExceptionModificationImpossible&) {
    return false;
  }
}

bool TXiDossier::ModifierExtrait(const std::vector<Cardinal>& ADossiers, bool AValeur) {
  for (Cardinal n : ADossiers)
    if (!ModifierExtraitDossier(n, AValeur)) return false;
  return true;
}

bool TXiDossier::ModifierExtraitTous(bool AValeur) { return ModifierExtrait(ListeNumerosArticles(), AValeur); }

bool TXiDossier::ModifierExtraitDesEleves(const std::vector<Cardinal>& AEleves, bool AValeur) {
  TypeEnsembleCardinal dossiers;
  for (Cardinal e : AEleves)
    for (Cardinal n : ListeParEleve(e)) dossiers.Ajouter(n);
  return ModifierExtrait(NumerosDeEnsemble(dossiers), AValeur);
}

}  // namespace ql
