#include "tables/tables/TableKel_NoteDEleve.h"

#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_Eleve.h"

namespace ql {
using namespace OutilsTables;
using TNote = TypeNoteDEleve;

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves) : FDevoirs(ADevoirs), FEleves(AEleves) {
  IndexDevoirEleve = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroEleve"});
  IndexEleveDevoir = DeclarerIndex(false, {u"NumeroEleve", u"NumeroDevoir"});
}

void TXiNoteDEleve_Base::DeclarerReferences() {
  TXiClientServeur<TNote>::DeclarerReferences();
  DeclarerReference(u"NumeroDevoir", FDevoirs, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
}

Cardinal TXiNoteDEleve::ChercherParDevoirEleve(Cardinal ADevoir, Cardinal AEleve) {
  return ChercherPar(IndexDevoirEleve, &TNote::NumeroDevoir, ADevoir, &TNote::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiNoteDEleve::ListeParDevoir(Cardinal ADevoir) {
  return ListePar(IndexDevoirEleve, &TNote::NumeroDevoir, ADevoir);
}
std::vector<Cardinal> TXiNoteDEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveDevoir, &TNote::NumeroEleve, AEleve);
}
std::vector<Cardinal> TXiNoteDEleve::ListeDevoirsDeEleve(Cardinal AEleve) {
  std::vector<Cardinal> devoirs;
  for (Cardinal n : ListeParEleve(AEleve)) devoirs.push_back(Champ(*this, n, &TNote::NumeroDevoir));
  return devoirs;
}

template <typename F>
TDateTime TXiNoteDEleve::DerniereDate(Cardinal AEleve, F&& ATest) {
  Double derniere = 0;
  SelectionPar(
      IndexEleveDevoir,
      [&](Cardinal, const TNote& ANote) {
        const Double date = FDevoirs->DateDevoir(ANote.NumeroDevoir).Valeur;
        if (ATest(ANote, date) && date > derniere) derniere = date;
        return false;
      },
      &TNote::NumeroEleve, AEleve);
  return TDateTime(derniere);
}

TDateTime TXiNoteDEleve::DerniereDateDevoirJusquA(Cardinal AEleve, TDateTime ADate) {
  return DerniereDate(AEleve, [&](const TNote&, Double ADateDevoir) { return ADateDevoir <= ADate.Valeur; });
}

TDateTime TXiNoteDEleve::DerniereDateDevoirPresentApres(Cardinal AEleve, TDateTime ADate) {
  return DerniereDate(AEleve, [&](const TNote& ANote, Double ADateDevoir) {
    return ADateDevoir > ADate.Valeur && ANote.Note != NoteAbsent;
  });
}

TDateTime TXiNoteDEleve::DerniereDateDevoirEntre(Cardinal AEleve, TDateTime APremiereDate, TDateTime ADerniereDate) {
  return DerniereDate(AEleve, [&](const TNote&, Double ADateDevoir) {
    return ADateDevoir >= APremiereDate.Valeur && ADateDevoir <= ADerniereDate.Valeur;
  });
}

std::vector<Cardinal> TXiNoteDEleve::SelectionParEleveDevoir(Cardinal AEleve, TDateTime APremiereDate,
                                                            TDateTime ADerniereDate) {
  if (!(ADerniereDate.Valeur > 0)) return {};
  return SelectionPar(
      IndexEleveDevoir,
      [&](Cardinal, const TNote& ANote) {
        const Double date = FDevoirs->DateDevoir(ANote.NumeroDevoir).Valeur;
        return date >= APremiereDate.Valeur && date <= ADerniereDate.Valeur;
      },
      &TNote::NumeroEleve, AEleve);
}

}  // namespace ql
