// The saver that writes a property tree as the child elements of an XML element and reads it
// back: one element per entry, named after the entry's kind, with the entry's name in "nom".
#pragma once

#include "foundation/stores/SauvegardeurProprietes.h"
#include "platform/xml/DocumentXml.h"

namespace ql {

class EExceptionSauvegardeurXML : public EExceptionSauvegardeur {
  QL_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)
};

class TSauvegardeurXML : public TSauvegardeur {
  QL_CLASS(TSauvegardeurXML, TSauvegardeur)

 public:
  // The element must outlive the saver (it belongs to its document).
  explicit TSauvegardeurXML(TElementXml element);

  // Empties the tree, then stores every child element under its "nom", in document order.
  // An unknown element raises EExceptionSauvegardeurXML, a bad number EConvertError; the tree
  // then holds what was read before. Answers 0.
  Integer Lire(TProprietes& arbre) override;
  // Appends one element per entry, in name order.
  void Ecrire(TProprietes& arbre) override;
  void Rewind() override {}

  static Integer LireXML(TProprietes& arbre, TElementXml element);
  static void EcrireXML(TProprietes& arbre, TElementXml element);
  static Integer MettreAJourXML(TProprietes& reference, TElementXml element,
                                TProprietes* autres);

 private:
  TElementXml FElement;
};

}  // namespace ql
