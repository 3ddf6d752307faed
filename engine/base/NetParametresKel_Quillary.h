// The persistent block of the teachers' edition's own settings ("QUILLARY"), written last in the
// parameter file of a base of that edition.
#pragma once

#include "engine/base/NetParametresBaseKelvra.h"

namespace ql {

class TNetParametresQuillary : public TNetParametresBaseKelvra {
  QL_CLASS(TNetParametresQuillary, TNetParametresBaseKelvra)

 public:
  static constexpr StringView Tag = u"QUILLARY";

  // `parametres`: the school base's set of the edition (not owned, may be nil).
  TNetParametresQuillary(TNetBase* base, TParametresBase* parametres)
      : TNetParametresBaseKelvra(base, parametres, String(Tag)) {}

  // The block's content, its name rules included, belongs to the edition's set, which lives
  // above the engine: the layer that owns it installs its reader and writer at start-up. Without
  // them the block is its name alone. Nil puts that back.
  using TContenu = void (*)(TNetParametresQuillary& bloc, IFormatter* formateur);
  static void DefinirContenu(TContenu lecture, TContenu ecriture) {
    Lecture() = lecture;
    Ecriture() = ecriture;
  }
  void Lire(IFormatter* lecteur) override {
    if (Lecture()) Lecture()(*this, lecteur);
    else LireNom(lecteur);
  }
  void Ecrire(IFormatter* ecrivain) override {
    if (Ecriture()) Ecriture()(*this, ecrivain);
    else EcrireNom(ecrivain);
  }
  // The frame's own name, read (with the older names' rule) or written.
  void LireNom(IFormatter* lecteur) { TNetParametresBaseKelvra::Lire(lecteur); }
  void EcrireNom(IFormatter* ecrivain) { TNetParametresBaseKelvra::Ecrire(ecrivain); }

 private:
  static TContenu& Lecture() {
    static TContenu lecture = nullptr;
    return lecture;
  }
  static TContenu& Ecriture() {
    static TContenu ecriture = nullptr;
    return ecriture;
  }
};

}  // namespace ql
