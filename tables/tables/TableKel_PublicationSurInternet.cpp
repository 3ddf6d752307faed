#include "tables/tables/TableKel_PublicationSurInternet.h"

#include <algorithm>

#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreOngletInternet.h"

namespace ql {
using namespace OutilsTables;
using TPSI = TypePublicationSurInternet;

TXiPublicationSurInternet_Base::TXiPublicationSurInternet_Base() {
  IndexPereNomIndice = DeclarerIndex(true, {u"IdentPere", u"Nom", u"Indice"});
  IndexPereNomRangIndice = DeclarerIndex(false, {u"IdentPere", u"Nom", u"Rang", u"Indice"});
  IndexPere = DeclarerIndex(false, {u"IdentPere"});
}

void TXiPublicationSurInternet_Base::DeclarerReferences() {
  TXiClientServeur<TPSI>::DeclarerReferences();
  DeclarerReferenceParIdent(u"IdentPere", this, true);
}

Cardinal TXiPublicationSurInternet_Base::ChercherVariable(Cardinal APere, const String& ANom, Cardinal AIndice) {
  if (!ANom.empty() || AIndice != 0)
    return ChercherPar(IndexPereNomIndice, &TPSI::IdentPere, APere, &TPSI::Nom, ANom, &TPSI::Indice, AIndice);
  return NumeroDepuisIdent(APere);
}

bool TXiPublicationSurInternet_Base::EstPublieVariable(Cardinal APere, const String& ANom, Cardinal AIndice) {
  return bool(Champ(*this, ChercherVariable(APere, ANom, AIndice), &TPSI::Publie));
}

bool TXiPublicationSurInternet_Base::EstPublie(Cardinal AIdent) { return EstPublieVariable(AIdent, String(), 0); }

Cardinal TXiPublicationSurInternet_Base::IdentPereVariable(Cardinal APere, const String& ANom, Cardinal AIndice) {
  return Champ(*this, ChercherVariable(APere, ANom, AIndice), &TPSI::IdentPere);
}

Cardinal TXiPublicationSurInternet_Base::IdentPere(Cardinal AIdent) { return IdentPereVariable(AIdent, String(), 0); }

Cardinal TXiPublicationSurInternet_Base::IndiceVariable(Cardinal APere, const String& ANom, Cardinal AIndice) {
  return Champ(*this, ChercherVariable(APere, ANom, AIndice), &TPSI::Indice);
}

Cardinal TXiPublicationSurInternet_Base::Indice(Cardinal AIdent) { return IndiceVariable(AIdent, String(), 0); }

Cardinal TXiPublicationSurInternet_Base::IdentCategorie(Cardinal APere, const String& ANom, Cardinal AIndice) {
  const TPSI* noeud = ContenuSiExiste(*this, ChercherVariable(APere, ANom, AIndice));
  return noeud && noeud->TypeVariable == TypeHttpVariable::TypeHttpCategorie ? noeud->Ident : 0;
}

String TXiPublicationSurInternet_Base::LireValeurSiType(TypeHttpVariable AType, Cardinal APere, const String& ANom,
                                                        Cardinal AIndice) {
  const TPSI* noeud = ContenuSiExiste(*this, ChercherVariable(APere, ANom, AIndice));
  return noeud && noeud->TypeVariable == AType ? noeud->Valeur : String();
}

String TXiPublicationSurInternet_Base::LireValeurTexte(Cardinal APere, const String& ANom, Cardinal AIndice) {
  return LireValeurSiType(TypeHttpVariable::TypeHttpString, APere, ANom, AIndice);
}

std::vector<Cardinal> TXiPublicationSurInternet_Base::ListeDescendants(Cardinal APere, const String& ANom,
                                                                       Cardinal AIndice) {
  std::vector<Cardinal> liste, vus;
  AjouterDescendants(APere, ANom, AIndice, liste, vus);
  return liste;
}

void TXiPublicationSurInternet_Base::AjouterDescendants(Cardinal APere, const String& ANom, Cardinal AIndice,
                                                        std::vector<Cardinal>& AListe, std::vector<Cardinal>& AVus) {
  // A node that is its own ancestor (a stored loop) is walked once, so the walk ends.
  if (std::find(AVus.begin(), AVus.end(), APere) != AVus.end()) return;
  AVus.push_back(APere);
  TPSI cle = NouvelArticle();
  cle.IdentPere = APere;
  cle.Nom.clear();
  cle.Indice = 0;
  TypeParcoursIndexT<TPSI> parcours;
  IndexPereNomRangIndice->DebuterParcoursCle(parcours, cle, 4);
  while (IndexPereNomRangIndice->ParcoursSuivant(parcours)) {
    const TPSI& noeud = parcours.FArticle->Contenu;
    if (noeud.IdentPere != APere) break;
    if ((ANom.empty() || noeud.Nom == ANom) && (AIndice == 0 || noeud.Indice == AIndice))
      AListe.push_back(parcours.FNumero);
    // The walk object stays valid: the recursion walks its own.
    AjouterDescendants(noeud.Ident, ANom, 0, AListe, AVus);
  }
}

Cardinal TXiPublicationSurInternet_Base::CategorieSous(Cardinal ACategorie, const String& ANom, Cardinal AIndice) {
  return ACategorie == 0 ? 0 : IdentCategorie(ACategorie, ANom, AIndice);
}

std::vector<Cardinal> TXiPublicationSurInternet_Base::ListeOnglets(TypeGenreEspace AEspace) {
  const Cardinal onglets = CategorieSous(IdentCategorie(0, u"Espace", Cardinal(AEspace)), u"Onglet", 0);
  if (onglets == 0) return {};
  return ListeDescendants(onglets, u"Onglet", 0);
}

std::vector<Cardinal> TXiPublicationSurInternet_Base::ListeGenresOnglets(TypeGenreEspace AEspace,
                                                                         bool AAvecOngletsGeneraux,
                                                                         bool AAvecOngletsParametrage) {
  std::vector<Cardinal> genres;
  for (Cardinal n : ListeOnglets(AEspace)) {
    const Cardinal genre = Champ(*this, n, &TPSI::Indice);
    // A kind beyond the known tabs is neither general nor a settings tab.
    const bool connu = genre < Cardinal(TypeInfoTrait<TypeGenreOngletInternet>::Nombre);
    const auto onglet = TypeGenreOngletInternet(connu ? genre : 0);
    if (connu && !AAvecOngletsGeneraux && TTypeGenresOngletInternet::EstUnOngletGeneral(onglet)) continue;
    if (connu && !AAvecOngletsParametrage && TTypeGenresOngletInternet::EstUnOngletDeParametrage(onglet)) continue;
    genres.push_back(genre);
  }
  return genres;
}

Cardinal TXiPublicationSurInternet_Base::IdentOnglet(TypeGenreEspace AEspace, Cardinal AGenreOnglet) {
  for (Cardinal n : ListeOnglets(AEspace)) {
    const TPSI* noeud = ContenuSiExiste(*this, n);
    if (noeud->Indice == AGenreOnglet) return noeud->Ident;
  }
  return 0;
}

bool TXiPublicationSurInternet_Base::OngletPublie(TypeGenreEspace AEspace, Cardinal AGenreOnglet) {
  return EstPublie(IdentOnglet(AEspace, AGenreOnglet));
}

Cardinal TXiPublicationSurInternet_Base::GenreOngletParent(TypeGenreEspace AEspace, Cardinal AGenreOnglet) {
  return Indice(IdentPere(IdentOnglet(AEspace, AGenreOnglet)));
}

Cardinal TXiPublicationSurInternet_Base::IdentOngletTelechargement() {
  return IdentOnglet(TypeGenreEspace::Espace_Professeur, TableKel_PublicationSurInternet::OngletTelechargementClient);
}

Cardinal TXiPublicationSurInternet_Base::IdentEnvoiEmail() {
  return CategorieSous(IdentCategorie(0, u"Divers", 0), u"EnvoiEmail", 0);
}

Cardinal TXiPublicationSurInternet_Base::VariableSous(Cardinal ACategorie, const String& ANom) {
  return ACategorie == 0 ? 0 : ChercherVariable(ACategorie, ANom, 0);
}

String TXiPublicationSurInternet_Base::TexteSous(Cardinal ACategorie, const String& ANom) {
  return ACategorie == 0 ? String() : LireValeurTexte(ACategorie, ANom, 0);
}

Cardinal TXiPublicationSurInternet_Base::NumeroAdresseServeur() {
  return VariableSous(IdentOngletTelechargement(), u"AdresseServeur");
}
Cardinal TXiPublicationSurInternet_Base::NumeroPortTCP() { return VariableSous(IdentOngletTelechargement(), u"PortTCP"); }
String TXiPublicationSurInternet_Base::AdresseServeur() { return TexteSous(IdentOngletTelechargement(), u"AdresseServeur"); }
String TXiPublicationSurInternet_Base::PortTCP() { return TexteSous(IdentOngletTelechargement(), u"PortTCP"); }
Cardinal TXiPublicationSurInternet_Base::NumeroEmailWebmaster() { return VariableSous(IdentEnvoiEmail(), u"Webmaster"); }
Cardinal TXiPublicationSurInternet_Base::NumeroEmailSecretariat() { return VariableSous(IdentEnvoiEmail(), u"Secretariat"); }
String TXiPublicationSurInternet_Base::EmailWebmaster() { return TexteSous(IdentEnvoiEmail(), u"Webmaster"); }
String TXiPublicationSurInternet_Base::EmailSecretariat() { return TexteSous(IdentEnvoiEmail(), u"Secretariat"); }

}  // namespace ql
