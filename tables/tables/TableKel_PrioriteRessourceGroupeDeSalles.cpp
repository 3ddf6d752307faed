#include "tables/tables/TableKel_PrioriteRessourceGroupeDeSalles.h"

#include "tables/tables/TableKel_Salle.h"

namespace ql {
using namespace OutilsTables;
using TPRGS = TypePrioriteRessourceGroupeDeSalles;

TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses,
                                                                                 TXiGroupe* AGroupes,
                                                                                 TXiPartieDeClasse* AParties,
                                                                                 TXiProfesseur* AProfesseurs,
                                                                                 TXiSalle* ASalles)
    : FClasses(AClasses), FGroupes(AGroupes), FParties(AParties), FProfesseurs(AProfesseurs), FSalles(ASalles) {
  IndexGroupeRessource = DeclarerIndex(true, {u"NumeroGroupeDeSalles", u"GenreRessource", u"NumeroRessource"});
  IndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupeDeSalles", u"GenreRessource", u"PrioriteRessource"});
  IndexRessource = DeclarerIndex(false, {u"GenreRessource", u"NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferences() {
  TXiClientServeur<TPRGS>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupeDeSalles", FSalles, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreRessource>(), false, false, u"GenreRessource", u"NumeroRessource");
}

void TXiPrioriteRessourceGroupeDeSalles_Base::ApresChargement() {
  TXiClientServeur<TPRGS>::ApresChargement();
  if (const Cardinal defaut = FSalles->NumeroArticleParDefaut()) InterdireValeur(u"NumeroGroupeDeSalles", defaut);
}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserArticle(TPRGS& AContenu) {
  TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserArticle(AContenu);
  AContenu.NumeroGroupeDeSalles = 0;
  AContenu.NumeroRessource = 0;
  AContenu.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<Cardinal> TXiPrioriteRessourceGroupeDeSalles::ListeParGenreRessourceRessource(Cardinal ARessource,
                                                                                          TypeGenreRessource AGenre) {
  return ListePar(IndexRessource, &TPRGS::GenreRessource, AGenre, &TPRGS::NumeroRessource, ARessource);
}

std::vector<Cardinal> TXiPrioriteRessourceGroupeDeSalles::ListeParGroupeDeSalles(Cardinal AGroupe) {
  return ListePar(IndexGroupePriorite, &TPRGS::NumeroGroupeDeSalles, AGroupe);
}

}  // namespace ql
