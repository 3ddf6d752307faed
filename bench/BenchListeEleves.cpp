// Times a list window's rows for 1,500 pupils: the display manager's rebuild (sort keys in
// French reading order, the display index, the selection kept in display order), then the list
// control's full repaint and a page scroll reading each cell from the manager. A frame is
// 16 ms at 60 frames a second.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "business/display/Type_PointeurAffichage.h"
#include "business/display/VerUtilitaireAffichageListe.h"
#include "platform/rtl/SysUtils.h"
#include "ui/lists/TymStringList.h"

namespace {

using Horloge = std::chrono::steady_clock;

double Mediane(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t.empty() ? 0 : t[t.size() / 2];
}

struct TypeEleveBench {
  ql::String Nom, Prenom, Classe;
};

// Names with accents and mixed case, so that the collation does real work.
std::vector<TypeEleveBench> Eleves(int ANombre) {
  const ql::Char* noms[] = {u"Martin", u"Écuyer", u"durand", u"Lefèvre", u"Bernard", u"Éluard", u"Petit",
                            u"Garçon", u"Leroy", u"Moreau", u"Fournier", u"Girard", u"Bonnet", u"Dupré"};
  const ql::Char* prenoms[] = {u"Léa", u"Hugo", u"Zoé", u"Inès", u"Chloé", u"Jules", u"Noé", u"Éva", u"Louis"};
  std::vector<TypeEleveBench> r;
  unsigned graine = 17;
  for (int i = 0; i < ANombre; ++i) {
    graine = graine * 1103515245u + 12345u;
    const unsigned a = (graine >> 8) % 14, b = (graine >> 16) % 9;
    r.push_back({ql::String(noms[a]) + ql::IntToStr(i % 97), prenoms[b],
                 ql::IntToStr(3 + i % 4) + u"e " + ql::Char(u'A' + i % 6)});
  }
  return r;
}

class TGestionElevesBench : public ql::TGestionAffichageListeDeTable {
 public:
  explicit TGestionElevesBench(const std::vector<TypeEleveBench>& AEleves)
      : TGestionAffichageListeDeTable({u"Nom", u"Prenom", u"Classe"}), FEleves(AEleves) {}
  void CreerPointeurDAffichage() override {
    ql::TypeAffichage ligne;
    for (std::size_t i = 0; i < FEleves.size(); ++i) {
      ligne.Numero = ql::Cardinal(i + 1);
      TableDAffichage__()->Creer(ligne);
    }
  }
  void ValeurChaineDeLaColonne(const ql::String& ANomColonne, ql::Cardinal ANumero, ql::String& AValeur,
                               bool) override {
    const TypeEleveBench& e = FEleves[ANumero - 1];
    AValeur = ANomColonne == u"Nom" ? e.Nom : (ANomColonne == u"Prenom" ? e.Prenom : e.Classe);
  }

 private:
  const std::vector<TypeEleveBench>& FEleves;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace ql;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::vector<TypeEleveBench> eleves = Eleves(1500);
  TGestionElevesBench gestion(eleves);
  for (Cardinal n : {3u, 700u, 1200u}) gestion.TabArticlesSelectionnes().Ajouter(n);
  gestion.ConstruirePointeurDAffichage();  // warm-up (collator, allocator)
  std::vector<double> reconstructions;
  for (int i = 0; i < 15; ++i) {
    const auto d = Horloge::now();
    gestion.ConstruirePointeurDAffichage();
    reconstructions.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
  }

  TTymStringList l(nullptr);
  Integer rang = 0;
  l.SurAccederAuPremier = [&](TObject*, TListCoord c) {
    rang = c.Y - l.FixedRows() + 1;
    return true;
  };
  l.SurAvancer = [&](TObject*, TListCoord) {
    ++rang;
    return true;
  };
  for (const Char* colonne : {u"Nom", u"Prenom", u"Classe"})
    l.DeclarerColonne(colonne, 120, TTymDrawCellProcObj(), TTymDrawCellProcObj(),
                      [&, nom = String(colonne)](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
                        String texte;
                        gestion.ValeurChaineDeLaColonneEtLigne(nom, rang, texte, false);
                        TRect t = r;
                        t.Left += 3;
                        s->Canvas()->DrawText(texte, t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                      },
                      TTymEditCellProcObj(), u"");
  l.InitialiserLignes(gestion.NombreTotalArticles(), 0, 0);
  l.SetBounds(0, 0, 3 * 121 + 4 + 17, 40 * 20 + 4);
  l.RecevoirTaille(l.Width(), l.Height());
  QImage image(l.Width(), l.Height(), QImage::Format_ARGB32_Premultiplied);
  auto peindre = [&] {
    QPainter p(&image);
    l.RecevoirPeinture(&p, Rect(0, 0, l.Width(), l.Height()));
  };
  peindre();
  std::vector<double> peintures, pages;
  for (int i = 0; i < 30; ++i) {
    auto d = Horloge::now();
    peindre();
    peintures.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
    d = Horloge::now();
    l.MessageDefilement(true, SB_PAGEDOWN, 0);
    peindre();
    pages.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
  }
  std::printf("%-8s %16s %18s %24s\n", "pupils", "rebuild (ms)", "full repaint (ms)", "one page + repaint (ms)");
  std::printf("%-8zu %16.3f %18.3f %24.3f\n", eleves.size(), Mediane(reconstructions), Mediane(peintures),
              Mediane(pages));
  return 0;
}
