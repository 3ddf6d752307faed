// The abstract zip compressor; its concrete form stands with the base's archive writer.
#pragma once

#include <utility>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;

class TCompresseurZip : public TObject {
  QL_CLASS(TCompresseurZip, TObject)

 public:
  // The name is handed to SetNomFichierZip, when not empty, once construction has completed
  // (a constructor cannot reach the descendant's override).
  explicit TCompresseurZip(String nomFichierZip) : FNomInitial(std::move(nomFichierZip)) {}
  void AfterConstruction() override;

  virtual void SetNomFichierZip(const String& nomFichierZip) = 0;
  virtual void AjouterFichier(const String& nomFichier, bool avecBaseDirectory) = 0;
  // False here: the base class adds nothing.
  virtual bool AjouterFichierDepuisStream(const String& nomFichier, TStream* flux,
                                          bool avecBaseDirectory);

 private:
  String FNomInitial;
};

}  // namespace ql
