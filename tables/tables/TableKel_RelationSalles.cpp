#include "tables/tables/TableKel_RelationSalles.h"

#include <algorithm>
#include <set>

#include "tables/tables/TableKel_Salle.h"

namespace ql {
using namespace OutilsTables;
using TRS = TypeRelationSalles;

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles) {
  IndexGroupeSalle = DeclarerIndex(true, {u"NumeroGroupe", u"NumeroSalle"});
  IndexSalleGroupe = DeclarerIndex(false, {u"NumeroSalle", u"NumeroGroupe"});
  IndexGroupePriorite = DeclarerIndex(false, {u"NumeroGroupe", u"PrioriteSalle"});
}

void TXiRelationSalles_Base::DeclarerReferences() {
  TXiClientServeur<TRS>::DeclarerReferences();
  DeclarerReference(u"NumeroGroupe", FSalles, false);
  DeclarerReference(u"NumeroSalle", FSalles, false);
}

void TXiRelationSalles_Base::ApresChargement() {
  TXiClientServeur<TRS>::ApresChargement();
  if (const Cardinal defaut = FSalles->NumeroArticleParDefaut()) {
    InterdireValeur(u"NumeroGroupe", defaut);
    InterdireValeur(u"NumeroSalle", defaut);
  }
}

std::vector<Cardinal> TXiRelationSalles::ListeParSalle(Cardinal ASalle) {
  return ListePar(IndexSalleGroupe, &TRS::NumeroSalle, ASalle);
}

Cardinal TXiRelationSalles::GroupeDeSalle(Cardinal ASalle) {
  return Champ(*this, ChercherPar(IndexSalleGroupe, &TRS::NumeroSalle, ASalle), &TRS::NumeroGroupe);
}

Cardinal TXiRelationSalles::GroupeRacineDeSalle(Cardinal ASalle) {
  std::set<Cardinal> vus{ASalle};
  Cardinal racine = 0;
  // A chain read from an older base may loop: it stops at a room already met.
  for (Cardinal groupe = GroupeDeSalle(ASalle); groupe != 0 && vus.insert(groupe).second; groupe = GroupeDeSalle(groupe))
    racine = groupe;
  return racine;
}

Cardinal TXiRelationSalles::GroupeRacineOuSalle(Cardinal ASalle) {
  const Cardinal racine = GroupeRacineDeSalle(ASalle);
  return racine != 0 ? racine : ASalle;
}

std::vector<Cardinal> TXiRelationSalles::SelectionParGroupe(Cardinal AGroupe, Integer AQuoi) {
  std::vector<Cardinal> numeros;
  for (Cardinal n : ListePar(IndexGroupeSalle, &TRS::NumeroGroupe, AGroupe)) {
    const Cardinal membre = Champ(*this, n, &TRS::NumeroSalle);
    if (FSalles->EstGroupeDeSalles(membre)) {
      if (AQuoi & GroupesDeSalles) numeros.push_back(n);
      // One level only, so a membership of the group in itself cannot recurse.
      if ((AQuoi & SallesDesSousGroupes) && membre != AGroupe) {
        const std::vector<Cardinal> internes = SelectionParGroupe(membre, SallesSimples);
        numeros.insert(numeros.end(), internes.begin(), internes.end());
      }
    } else if (AQuoi & SallesSimples) {
      numeros.push_back(n);
    }
  }
  return numeros;
}

std::vector<Cardinal> TXiRelationSalles::SallesDuGroupe(Cardinal AGroupe, Integer AQuoi) {
  std::vector<Cardinal> salles;
  for (Cardinal n : SelectionParGroupe(AGroupe, AQuoi)) salles.push_back(Champ(*this, n, &TRS::NumeroSalle));
  return salles;
}

Integer TXiRelationSalles::SituationDeSalle(Cardinal ASalle) {
  if (!FSalles->ArticleExiste(ASalle)) return 0;
  const Cardinal groupe = GroupeDeSalle(ASalle);
  if (FSalles->EstGroupeDeSalles(ASalle)) return groupe != 0 ? 6 : 2;
  if (groupe == 0) return 1;
  return GroupeDeSalle(groupe) != 0 ? 13 : 5;
}

Integer TXiRelationSalles::NombreDOccurencesDuGroupe(Cardinal AGroupe, Integer AQuoi) {
  Integer nombre = 0;
  for (Cardinal salle : SallesDuGroupe(AGroupe, AQuoi)) nombre += Champ(*FSalles, salle, &TypeSalle::NombreDOccurences);
  return nombre;
}

Cardinal TXiRelationSalles::PrioriteMaxDuGroupe(Cardinal AGroupe) {
  Cardinal priorite = 0;
  for (Cardinal n : SelectionParGroupe(AGroupe, SallesSimples | GroupesDeSalles))
    priorite = std::max(priorite, Champ(*this, n, &TRS::PrioriteSalle));
  return priorite;
}

bool TXiRelationSalles::FormeraitUnCycle(Cardinal AGroupe, Cardinal ASalle, Cardinal AIgnorer) {
  // A cycle closes when the new member already holds the group, directly or through groups
  // (0 is no room: the reference checks refuse it).
  return OutilsTables::FormeraitUnCycle(AGroupe, ASalle, [&](Cardinal ASalleMembre, std::vector<Cardinal>& AGroupes) {
    for (Cardinal n : ListeParSalle(ASalleMembre))
      if (n != AIgnorer) AGroupes.push_back(Champ(*this, n, &TRS::NumeroGroupe));
  });
}

Cardinal TXiRelationSalles::CreerXi(const void* AContenu) {
  const TRS& contenu = *static_cast<const TRS*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroGroupe, contenu.NumeroSalle)) return 0;
  return TXiRelationSalles_Base::CreerXi(AContenu);
}

bool TXiRelationSalles::ModifierXi(Cardinal ANumero, const void* AContenu) {
  const TRS& contenu = *static_cast<const TRS*>(AContenu);
  if (FormeraitUnCycle(contenu.NumeroGroupe, contenu.NumeroSalle, ANumero)) return false;
  return TXiRelationSalles_Base::ModifierXi(ANumero, AContenu);
}

}  // namespace ql
