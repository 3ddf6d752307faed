#include "database/blocks/NetParametresKel_Libelle.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Libelle.h"
#include "platform/rtl/OctetsLE.h"

namespace ql {

using namespace OutilsParametres;

namespace NetParametresKel_Libelle {
namespace {
constexpr TypePositionPlage Positions[] = {TypePositionPlage::H_Debut, TypePositionPlage::H_Fin};
// At most one label a minute: a larger count is not a day's.
constexpr Cardinal MaxLibelles = 24 * 60 + 1;
}  // namespace
}  // namespace NetParametresKel_Libelle

using namespace NetParametresKel_Libelle;

TNetParametresLibelle::TNetParametresLibelle(TNetBase* base, TParametresLibelle* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresLibelle::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  const TParametresLibelle& j = *FJeu;
  f->EcrireString(j.GetLibelleSemaineA());
  f->EcrireString(j.GetLibelleSemaineB());
  NetParametresBase::EcrireMarqueSection(f);
  // Both arrays always have the same length: the one the reader takes back.
  const Integer k = Integer(j.GetLibellesHoraires()[TypePositionPlage::H_Debut].size());
  f->EcrireInteger(k);
  for (TypePositionPlage position : Positions)
    for (const TypeInfosLibelleHoraire& l : j.GetLibellesHoraires()[position]) {
      f->EcrireDateTime(l.Heure);
      EcrireBooleen(f, l.AffichageHeure[TypeSortie::Ecran]);
      EcrireBooleen(f, l.AffichageHeure[TypeSortie::Imprimante]);
    }
  NetParametresBase::EcrireMarqueSection(f);
  // As many sequences as the grid has, which the reader takes back: a grid changed without the
  // labels following it would otherwise write a block that cannot be read (the missing ones
  // empty, those past the grid left out).
  const TSequenceDynArray& sequences = j.GetSequences();
  for (std::size_t i = 0; i < j.SequencesParJour(); ++i) {
    const ParametresKel_Libelle::TypeSequence s = i < sequences.size() ? sequences[i] : ParametresKel_Libelle::TypeSequence{};
    f->EcrireString(s.StrSequence);
    EcrireBooleen(f, s.AffichageSequence[TypeSortie::Ecran]);
    EcrireBooleen(f, s.AffichageSequence[TypeSortie::Imprimante]);
  }
  NetParametresBase::EcrireMarqueSection(f);
}

void TNetParametresLibelle::LireEnregistrementsAnciens(IFormatter* f, Integer taille) {
  TParametresLibelle& j = *FJeu;
  j.InitialiserParDefaut();
  const Cardinal k = j.PlacesParJour() + 1;
  for (TypePositionPlage position : Positions) {
    for (Cardinal i = 0; i < k; ++i) {
      Byte e[32] = {};
      NetParametresBase::LireOctets(f, e, taille);
      if (i + 1 == k) continue;  // the record past the last place is not a label
      TDateTime heure;
      bool ecran = false, imprimante = false;
      if (taille == 24) {
        // A text longer than its five characters is not a label: nothing of it is taken.
        if (e[0] <= 5) {
          heure = TDateTime(PrendreLE<Double>(e + 8));
          ecran = e[16] != 0;
          imprimante = e[17] != 0;
        }
      } else {
        heure = TDateTime(PrendreLE<Double>(e + 16));
        ecran = e[24] != 0;
        imprimante = e[25] != 0;
      }
      j.SetHeureLibelleHoraire(position, i, heure);
      j.SetAfficherHeureLibelleHoraire(position, i, TypeSortie::Ecran, ecran);
      j.SetAfficherHeureLibelleHoraire(position, i, TypeSortie::Imprimante, imprimante);
    }
  }
}

void TNetParametresLibelle::Lire(IFormatter* f) {
  const TypeVersion version = GetVersionBase();
  const Integer code = CodeProduit(*this);
  if (code == CodeProduitVer && VersionAvant(version, 11)) {
    LireEnregistrementsAnciens(f, 24);  // no name before 11
    return;
  }
  TNetParametresBaseKelvra::Lire(f);
  if (code == CodeProduitVer && VersionAvant(version, 20)) {
    LireEnregistrementsAnciens(f, 32);
    return;
  }
  TParametresLibelle& j = *FJeu;
  j.SetLibelleSemaineA(LireChaine(f));
  j.SetLibelleSemaineB(LireChaine(f));
  NetParametresBase::LireMarqueSection(f);
  const Cardinal k = IndiceVerifie(Cardinal(LireInteger(f)), 0, MaxLibelles);
  j.ViderLibellesHoraires();
  for (TypePositionPlage position : Positions)
    for (Cardinal i = 0; i < k; ++i) {
      const TDateTime heure = LireDateHeure(f);
      const bool ecran = LireBooleen(f);
      const bool imprimante = LireBooleen(f);
      // Labels of a grid other than the current one are read and left out.
      if (i >= j.GetLibellesHoraires()[position].size()) continue;
      j.SetHeureLibelleHoraire(position, i, heure);
      j.SetAfficherHeureLibelleHoraire(position, i, TypeSortie::Ecran, ecran);
      j.SetAfficherHeureLibelleHoraire(position, i, TypeSortie::Imprimante, imprimante);
    }
  if (code == CodeProduitTym && VersionAvant(version, {16, 0, 2})) {
    NetParametresBase::LireMarqueSection(f);
    for (Integer i = 0; i < 7; ++i) LireChaine(f);
  }
  NetParametresBase::LireMarqueSection(f);
  TSequenceDynArray sequences(j.SequencesParJour());
  for (ParametresKel_Libelle::TypeSequence& s : sequences) {
    s.StrSequence = LireChaine(f);
    s.AffichageSequence[TypeSortie::Ecran] = LireBooleen(f);
    s.AffichageSequence[TypeSortie::Imprimante] = LireBooleen(f);
  }
  j.SetSequences(sequences);
  NetParametresBase::LireMarqueSection(f);
}

}  // namespace ql
