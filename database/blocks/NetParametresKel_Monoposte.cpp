#include "database/blocks/NetParametresKel_Monoposte.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Monoposte.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/OctetsLE.h"

#include <algorithm>

namespace ql {

using namespace OutilsParametres;

namespace NetParametresKel_Monoposte {
inline constexpr StringView RS_NumeroModeInexistant = u"Le Numero du mode n'existe pas";
void VerifierMode(Integer mode) {
  if (mode != 0 && mode != 1) throw Exception(String(RS_NumeroModeInexistant));
}
}  // namespace NetParametresKel_Monoposte

TNetParametresMonoposte::TNetParametresMonoposte(TNetBase* base, TParametresMonoposte* parametres)
    : TNetParametresBaseKelvra(base, parametres, String(Tag)), FJeu(parametres) {}

void TNetParametresMonoposte::EcrireDroits(IFormatter* f, Integer mode) {
  NetParametresKel_Monoposte::VerifierMode(mode);
  const TypeDroitsModeConsultation& d = FJeu->GetDroitsModeConsultation(mode);
  for (bool b : d.Fonctions) EcrireBooleen(f, b);
  f->EcrireCardinal(d.SemainesAvant);
  f->EcrireCardinal(d.SemainesApres);
  // The block carries absence flag 2 twice and not flag 3.
  EcrireBooleen(f, d.Absences[0]);
  EcrireBooleen(f, d.Absences[1]);
  EcrireBooleen(f, d.Absences[1]);
}

void TNetParametresMonoposte::LireDroits(IFormatter* f, Integer mode) {
  // Absence flag 3 is not in the block: it keeps the value the set holds.
  TypeDroitsModeConsultation d = FJeu->GetDroitsModeConsultation(mode == 1 ? 1 : 0);
  for (bool& b : d.Fonctions) b = LireBooleen(f);
  d.SemainesAvant = LireCardinal(f);
  d.SemainesApres = LireCardinal(f);
  d.Absences[0] = LireBooleen(f);
  d.Absences[1] = LireBooleen(f);
  d.Absences[1] = LireBooleen(f);
  NetParametresKel_Monoposte::VerifierMode(mode);
  FJeu->SetDroitsModeConsultation(mode, d);
}

void TNetParametresMonoposte::LireDroitsAnciens(IFormatter* f, Integer mode) {
  Byte brut[24];
  NetParametresBase::LireOctets(f, brut, 24);
  NetParametresKel_Monoposte::VerifierMode(mode);
  TypeDroitsModeConsultation d;
  for (Integer i = 0; i < 9; ++i) d.Fonctions[i] = brut[i] != 0;
  d.SemainesAvant = PrendreLE<Cardinal>(brut + 12);
  d.SemainesApres = PrendreLE<Cardinal>(brut + 16);
  for (Integer i = 0; i < 3; ++i) d.Absences[i] = brut[20 + i] != 0;
  FJeu->SetDroitsModeConsultation(mode, d);
}

void TNetParametresMonoposte::LireMotsDePasseEtDroits16(IFormatter* f) {
  for (Integer mode = 1; mode <= 2; ++mode) {
    // A length byte, then at most 15 bytes of the older scrambled form.
    Byte ancien[16];
    NetParametresBase::LireOctets(f, ancien, 16);
    const std::size_t longueur = std::min<std::size_t>(ancien[0], 15);
    TypeMotDePasseCrypte motDePasse;
    ConvertirAncienMotDePasse(motDePasse, TBytes(ancien + 1, ancien + 1 + longueur), false);
    FJeu->SetMotDePasseMode(mode, motDePasse);
    LireDroitsAnciens(f, mode - 1);
  }
}

void TNetParametresMonoposte::Ecrire(IFormatter* f) {
  TNetParametresBaseKelvra::Ecrire(f);
  EcrireBooleen(f, FJeu->GetDrapeau() != 0);
  for (Integer mode = 1; mode <= 2; ++mode)
    f->EcrireOctets(FJeu->GetMotDePasseMode(mode).FValeurCryptee.data(), 28);
  EcrireDroits(f, 0);
  EcrireDroits(f, 1);
  NetParametresBase::EcrireMarqueSection(f);
  for (Integer mode = 0; mode < 2; ++mode) {
    const TypeDroitsEtendusModeConsultation& d = FJeu->GetDroitsEtendusModeConsultation(mode);
    for (bool b : d.Fonctions) EcrireBooleen(f, b);
    f->EcrireCardinal(d.Valeur1);
    f->EcrireCardinal(d.Valeur2);
    for (bool b : d.Drapeaux) EcrireBooleen(f, b);
  }
}

void TNetParametresMonoposte::Lire(IFormatter* f) {
  TNetParametresBaseKelvra::Lire(f);
  FJeu->SetDrapeau(NetParametresBase::LireOctet(f));
  auto lireMotDePasse = [&](Integer mode) {
    TypeMotDePasseCrypte motDePasse;
    NetParametresBase::LireOctets(f, motDePasse.FValeurCryptee.data(), 28);
    FJeu->SetMotDePasseMode(mode, motDePasse);
  };
  INetBaseParametres* base = NetParametresBaseKelvra::ParametresDe(GetNetBase());
  if (base && base->GetCodeProduit() == CodeProduitVer &&
      VersionAvant(GetVersionBase(), 20)) {
    lireMotDePasse(1);
    LireDroitsAnciens(f, 0);
    lireMotDePasse(2);
    LireDroitsAnciens(f, 1);
    return;
  }
  lireMotDePasse(1);
  lireMotDePasse(2);
  LireDroits(f, 0);
  LireDroits(f, 1);
  NetParametresBase::LireMarqueSection(f);
  for (Integer mode = 0; mode < 2; ++mode) FJeu->SetDroitsEtendusModeConsultation(mode, LireDroitsEtendus(f));
}

TypeDroitsEtendusModeConsultation TNetParametresMonoposte::LireDroitsEtendus(IFormatter* f) {
  TypeDroitsEtendusModeConsultation d;
  for (bool& b : d.Fonctions) b = LireBooleen(f);
  d.Valeur1 = LireCardinal(f);
  d.Valeur2 = LireCardinal(f);
  for (bool& b : d.Drapeaux) b = LireBooleen(f);
  return d;
}

}  // namespace ql
