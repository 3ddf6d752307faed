// Where the photos of pupils, teachers and staff are kept: the "PHOTO" folder under a root (the
// executable's folder), one sub-folder per base number and one per kind of person.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

// A base, by an open base of the list or by its own number.
struct TypeEntitePhoto {
  bool DesigneBaseOuverte = false;
  Word Numero = 0;
  Integer Base = 0;  // the number of the open base in the list, when designated
};

struct ILocalisationPersistancePhoto : virtual IInterface {
  QL_INTERFACE(ILocalisationPersistancePhoto, "{2332FD34-A156-4292-87B6-1034BEA0A450}")
  virtual void GetRepertoire(bool ADansPhoto, String& ARepertoire) = 0;
  virtual void SetRacine(const String& ARepertoire) = 0;
  virtual void GetRepertoireEntite(const TypeEntitePhoto& AEntite, String& ARepertoire) = 0;
  // Kind 0 pupils, 1 teachers, 2 staff.
  virtual void GetRepertoireEntiteGenre(const TypeEntitePhoto& AEntite, Integer AGenre,
                                        String& ARepertoire) = 0;
  virtual bool RepertoireEntiteExiste(const TypeEntitePhoto& AEntite) = 0;
};

class TLocalisationPersistancePhoto : public TObjetInterfacable,
                                      public virtual ILocalisationPersistancePhoto {
  QL_CLASS(TLocalisationPersistancePhoto, TObjetInterfacable)

 public:
  TLocalisationPersistancePhoto() : TObjetInterfacable(true) {}

  void GetRepertoire(bool ADansPhoto, String& ARepertoire) override;
  void SetRacine(const String& ARepertoire) override { FRacine = ARepertoire; }
  void GetRepertoireEntite(const TypeEntitePhoto& AEntite, String& ARepertoire) override;
  void GetRepertoireEntiteGenre(const TypeEntitePhoto& AEntite, Integer AGenre,
                                String& ARepertoire) override;
  bool RepertoireEntiteExiste(const TypeEntitePhoto& AEntite) override;

 private:
  String FRacine;
};

}  // namespace ql
