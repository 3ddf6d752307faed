// The serialisable image of one record of a table: its identifier and its stored form (the
// table file's record layout), as a record command carries it in a journal or a request. Form:
// a false Boolean (read and ignored), the identifier (Cardinal), the layout number of the table
// file's record format (Integer, read and not used), then the stored record.
#pragma once

#include <memory>

#include "foundation/serialization/ObjetSerialisable.h"
#include "foundation/serialization/SerialisationParametres.h"

namespace ql {

class TNetXi;
class TValeurArticleStocke;

class TArticleNetXiSerialise : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TArticleNetXiSerialise, TObjetSerialisable)

 public:
  // Over the table file (not owned), owned by its creator. With a record number that exists,
  // the record's identifier and stored form are captured now; otherwise the image is empty. A
  // stored form of raw runs or parts is captured as a plain value, put into the containers
  // only when asked for (GetConteneur) or written through another formatter than the plain
  // binary one: journaling a change then costs one conversion and one encoding.
  TArticleNetXiSerialise(TNetXi* netXi, Cardinal numero);
  // The image of a record held in memory (a copy kept outside the table): its identifier and
  // stored form.
  TArticleNetXiSerialise(TNetXi* netXi, const void* article);
  ~TArticleNetXiSerialise() override;

  // The stored record goes through the table's record serializer.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // The stored form; nil when the table file has no record serializer.
  TConteneurParametre* GetConteneur();
  Cardinal GetIdentifiant() const { return FIdentifiant; }
  TNetXi* GetNetXi() const { return FNetXi; }

 private:
  // The containers made and the stored form moved into them from the plain value.
  void CreerConteneur();

  TNetXi* FNetXi;
  Cardinal FIdentifiant = 0;
  // The captured stored form while it is a plain value (no containers yet).
  std::unique_ptr<TValeurArticleStocke> FValeur;
  IPtr<ISerialisateurParametre> FSerialisateur;
  Possede<TGestionnaireConteneurs> FConteneurs;
  Possede<TInfoParametreServiceInvocable> FInfo;
  TConteneurParametre* FConteneur = nullptr;  // owned by the containers
};

}  // namespace ql
