#include "tables/tables/TableKel_Groupe.h"

#include "platform/rtl/SysUtils.h"
#include "tables/parameters/ParametresKel_Notation.h"
#include "tables/tables/TableKel_Contrat.h"
#include "tables/tables/TableKel_GroupeGEP.h"
#include "tables/tables/TableKel_Niveau.h"

namespace ql {
using namespace OutilsTables;
using TGr = TypeGroupe;

TXiGroupe_Base::TXiGroupe_Base(TParametresNotation* AParametresNotation, TXiContrat* AContrats,
                               TXiGroupeGEP* AGroupesGEP, TXiNiveau* ANiveaux)
    : FParametresNotation(AParametresNotation), FContrats(AContrats), FGroupesGEP(AGroupesGEP), FNiveaux(ANiveaux) {
  IndexNomTym = DeclarerIndex(true, {u"NomTym"});
  IndexNomVERDANE = DeclarerIndex(true, {u"NomVERDANE"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TGr&)>(this, &TXiGroupe_Base::FiltreOrigineCreation));
  IndexExtraitNomTym = DeclarerIndex(false, {u"!EstExtrait", u"NomTym"});
  IndexVisibleExtraitNom = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"NomVERDANE"});
  IndexGroupeGEP = DeclarerIndex(false, {u"NumeroGroupeGEP"});
  IndexContrat = DeclarerIndex(false, {u"NumeroContrat"});
  IndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiGroupe_Base::DeclarerReferences() {
  TXiClientServeur<TGr>::DeclarerReferences();
  DeclarerReference(u"NumeroContrat", FContrats, true);
  DeclarerReference(u"NumeroGroupeGEP", FGroupesGEP, true);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
}

Cardinal TXiGroupe_Base::ChercherParNomTYM(const String& ANom) { return ChercherPar(IndexNomTym, &TGr::NomTym, ANom); }

Cardinal TXiGroupe_Base::ChercherParNomVERDANE(const String& ANom) {
  return ChercherPar(IndexNomVERDANE, &TGr::NomVERDANE, ANom);
}

Cardinal TXiGroupe_Base::ChercherParOrigineCreation(TypeOrigineCreationGroupe AOrigine) {
  if (AOrigine == TypeOrigineCreationGroupe::OCGr_Utilisateur) return 0;
  return ChercherPar(IndexOrigine, &TGr::OrigineCreation, AOrigine);
}

void TXiGroupe::InitialiserArticle(TGr& AContenu) {
  TXiGroupe_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationGroupe::OCGr_Utilisateur;
  AContenu.NumeroNiveau = 0;
  AContenu.NumeroGroupeGEP = 0;
  AContenu.NumeroContrat = FContrats->NumeroContratParDefaut();
  AContenu.GenreNotation = FParametresNotation->NotationParDefaut();
  AContenu.Visible = true;
  AContenu.EstExtrait = false;
  AContenu.MAJAutoDepuisTym = false;
}

TypeModeIndexation TXiGroupe::FiltreOrigineCreation(const TGr& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(TypeOrigineCreationGroupe::OCGr_Vide));
}

std::vector<Cardinal> TXiGroupe::ListeParContrat(Cardinal AContrat) { return ListePar(IndexContrat, &TGr::NumeroContrat, AContrat); }
std::vector<Cardinal> TXiGroupe::ListeParGroupeGEP(Cardinal AGroupeGEP) {
  return ListePar(IndexGroupeGEP, &TGr::NumeroGroupeGEP, AGroupeGEP);
}
std::vector<Cardinal> TXiGroupe::ListeParNiveau(Cardinal ANiveau) { return ListePar(IndexNiveau, &TGr::NumeroNiveau, ANiveau); }

std::vector<Cardinal> TXiGroupe::ListeParVisibleEstExtrait() {
  return SelectionPar(
      IndexVisibleExtraitNom, [](Cardinal, const TGr& AGroupe) { return !AGroupe.NomVERDANE.empty(); }, &TGr::Visible,
      ByteBool(true), &TGr::EstExtrait, ByteBool(true));
}

bool TXiGroupe::ExisteGroupeMAJAutoDepuisTym() {
  TypeParcoursIndexT<TGr> parcours;
  IndexNomVERDANE->DebuterParcours(parcours);
  while (IndexNomVERDANE->ParcoursSuivant(parcours))
    if (bool(parcours.FArticle->Contenu.MAJAutoDepuisTym)) return true;
  return false;
}

String TXiGroupe::ConstruireNomTymUnique(const String& ANom, Cardinal AGroupe) {
  // Each turn makes the name longer than every name tried before, so it ends.
  String candidat = ANom;
  for (;;) {
    const Cardinal n = ChercherParNomTYM(candidat);
    if (n == 0 || n == AGroupe) return candidat;
    candidat.insert(candidat.begin(), u'_');
  }
}

bool TXiGroupe::NomVERDANELibre(const String& ANom, Cardinal AGroupe) {
  const Cardinal n = ChercherParNomVERDANE(ANom);
  return n == 0 || n == AGroupe;
}

String TXiGroupe::ConstruireNomVERDANEUnique(const String& ANom, Cardinal AGroupe) {
  constexpr Integer L = LongueurMaxNomVERDANE;
  String candidat;
  for (const Char remplissage : {u'_', u'-'}) {
    for (Integer p = 0; p <= 9; ++p) {
      const String prefixe = p == 0 ? String() : IntToStr(p);
      const Integer reste = L - Integer(prefixe.size());
      const String fin = prefixe + StringOfChar(remplissage, reste);
      candidat = prefixe + Copy(ANom, 1, reste);
      // After L shifts a candidate is made of fillers only and shifting no longer changes it;
      // a prefix never reaches its end name that way, so the shifts are bounded.
      for (Integer decalages = 0;; ++decalages) {
        if (NomVERDANELibre(candidat, AGroupe)) return candidat;
        if (candidat == fin || decalages == L) break;
        candidat = remplissage + Copy(candidat, 1, L - 1);
      }
    }
  }
  return candidat;
}

}  // namespace ql
