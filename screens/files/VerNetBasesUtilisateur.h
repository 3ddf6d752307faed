// The base object of every base a user works on in the graphical program: it reads, writes and
// initialises the connected user's preferences (the user preference stream) for the base.
#pragma once

#include "engine/versions/NetBaseClientServeurVER.h"

namespace ql {

class TVerNetBasesUtilisateur : public TNetBaseClientServeurVER {
  QL_CLASS(TVerNetBasesUtilisateur, TNetBaseClientServeurVER)

 public:
  using TNetBaseClientServeurVER::TNetBaseClientServeurVER;

  // The base keeps the connected user's preferences beside its file.
  bool AvecParametresUtilisateur() override { return true; }
  // The defaults of the user preference stream.
  void InitialiserParametresUtilisateur(IPtr<IErreur>& erreur) override;
  // The side file's stream to the preference reader.
  void LireParametresUtilisateur(IFormatter* flux, IProgression* progression, IPtr<IErreur>& erreur) override;
  void EcrireParametresUtilisateur(IFormatter* flux, IPtr<IErreur>& erreur) override;
};

}  // namespace ql
