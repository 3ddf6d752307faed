// The record command: one created, modified or deleted record of one table, as the table file
// objects record it for the journal and apply it when it is read back or received.
//
// A command read in the current forms keeps the record's bytes in its own buffer and decodes
// them only when its record is first asked for, so that a command that is never applied costs no
// decoding.
#pragma once

#include "engine/journal/CommandeModification.h"
#include "engine/tables/CustomNetTable.h"

namespace ql {

class TNetXi;
class TArticleNetXiSerialise;
class TMemoryStream;

class TCommandeModificationArticle : public TCommandeModification {
  QL_COMMANDE_MODIFICATION(TCommandeModificationArticle, TCommandeModification)

 public:
  // The virtual constructor, for commands read from a file or a request.
  explicit TCommandeModificationArticle(bool liberationAutomatique);
  // A command on the table file for that record, captured now.
  TCommandeModificationArticle(TNetXi* netXi, Cardinal numero, TypeModificationArticle genre);
  ~TCommandeModificationArticle() override;

  TypeModificationArticle GetGenre() const { return TypeModificationArticle(FGenre); }
  // Only the low 7 bits are kept.
  void SetGenre(TypeModificationArticle genre) { FGenre = Byte(genre) & 0x7F; }

  // The record's stored form and identifier; buffered bytes are decoded first.
  TConteneurParametre* GetConteneur();
  Cardinal GetIdentifiant();
  // Whether bytes read are still waiting to be decoded.
  bool DecodageEnAttente() const { return FLecteur != nullptr; }

  // The inherited form, the kind (1 byte), then the record as one block: a 32-bit length and
  // the record serialised with the form's format into a binary formatter.
  void EcrireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireRequete(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void EcrireDansFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void LireDepuisFichier(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // The older forms: the inherited form, the kind, then the record read at once from the
  // reader, without length.
  void LireDepuisFichierPlusFormat(IFormatter* formateur,
                                   TClasseFormatSerialisation format) override;
  void LireDepuisFichierAvantArticleNetXiSerialise(IFormatter* formateur,
                                                   TClasseFormatSerialisation format) override;

 private:
  TNetXi* NetXi() const;
  // An empty record image over the command's table file, to be read into.
  Possede<TArticleNetXiSerialise> ImageVide() const;
  void EcrireGenreEtBloc(IFormatter* formateur, TClasseFormatSerialisation format);
  void LireGenreEtBloc(IFormatter* formateur, TClasseFormatSerialisation format);
  void LireGenreEtArticle(IFormatter* formateur, TClasseFormatSerialisation format);
  void LireGenre(IFormatter* formateur);
  void Decoder();

  Byte FGenre = 0;
  Possede<TArticleNetXiSerialise> FArticle;
  // The bytes read but not yet decoded, with the format of the read.
  Possede<TMemoryStream> FFlux;
  IPtr<IFormatter> FLecteur;
  TClasseFormatSerialisation FFormatLecture = nullptr;
};

namespace CommandeModificationArticle {
// Start-up: the command class's metadata (and its alias "MA") exist before a journal is read.
void Initialiser();
}  // namespace CommandeModificationArticle

}  // namespace ql
