// Fuzz target of the text streams: a whole text read with each default encoding (the byte-order
// marks choosing theirs), its entities replaced, its line breaks normalised and its lines cut.
#include "foundation/Demarrage.h"
#include "foundation/serialization/EntiteHtml.h"
#include "foundation/serialization/EntiteSgml.h"
#include "foundation/serialization/FluxTexte.h"
#include "fuzz/Fuzz.h"
#include "platform/rtl/Exception.h"

namespace fuzz_texte {

using namespace ql;

int Initialiser(int*, char***) {
  fuzz::Demarrer(&foundation::DeclarerUnites);
  return 0;
}

int Essayer(const std::uint8_t* donnees, std::size_t taille) {
  static const TEntitesXml xml;
  const TEntitesSgml* tables[] = {&xml, &TEntitesHtml::GetInstance()};
  TFluxMemoireTexte flux;
  flux.Write(donnees, static_cast<Int64>(taille));
  for (const TEncoding* defaut : {TEncoding::UTF8(), TEncoding::ANSI(), FluxTexte::EncodageUnicode(),
                                  FluxTexte::EncodageBigEndianUnicode(), static_cast<const TEncoding*>(nullptr)}) {
    String texte;
    const TEncoding* effectif = nullptr;
    flux.LireContenu(texte, defaut, &effectif);
    for (const TEntitesSgml* table : tables) {
      try {
        FluxTexte::RemplacerEntites(texte, *table, (taille & 1) != 0);
      } catch (Exception&) {
      }
      try {
        table->RemplacerCodesEntitesParNoms(table->RemplacerNomsEntitesParCodes(texte));
      } catch (Exception&) {
      }
    }
    FluxTexte::NormaliserSautsDeLigne(texte, TypeStyleSautDeLigne::sslCRLF);
    FluxTexte::CouperLignes(texte, u"\r\n", 1 + static_cast<Integer>(taille % 80));
    if (effectif) FluxTexte::EncoderCaracteresHorsCodage(texte, *effectif, TEntitesHtml::GetInstance());
  }
  return 0;
}

}  // namespace fuzz_texte

QL_FUZZ_CIBLE(fuzz_texte)
