// Times the virtual list painted offscreen: a full repaint and a scroll by one page of a list of
// 12 columns, for 1,000 and 100,000 data rows. Only the visible rows are walked, so the figures
// should not grow with the row count.
#include <QApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "ui/lists/TymStringList.h"

namespace {

using Horloge = std::chrono::steady_clock;

double Mediane(std::vector<double> t) {
  std::sort(t.begin(), t.end());
  return t.empty() ? 0 : t[t.size() / 2];
}

struct TResultat {
  double Peinture = 0, Page = 0;
  int Evenements = 0;
};

TResultat Mesurer(ql::Integer ALignes) {
  using namespace ql;
  TTymStringList l(nullptr);
  Integer curseur = 0;
  int evenements = 0;
  l.SurAccederAuPremier = [&](TObject*, TListCoord c) {
    curseur = c.Y - l.FixedRows() + 1;
    ++evenements;
    return true;
  };
  l.SurAvancer = [&](TObject*, TListCoord) {
    ++curseur;
    ++evenements;
    return true;
  };
  for (Integer k = 1; k <= 12; ++k)
    l.DeclarerColonne(String(u"Colonne") + IntToStr(k), 80, TTymDrawCellProcObj(), TTymDrawCellProcObj(),
                      [&curseur, k](TTymStringList* s, Integer, Integer, TRect& r, TListTymDrawState) {
                        TRect t = r;
                        t.Left += 3;
                        s->Canvas()->DrawText(IntToStr(curseur * 13 + k), t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
                      },
                      TTymEditCellProcObj(), u"");
  l.InitialiserLignes(ALignes, 0, 0);
  l.SetBounds(0, 0, 12 * 81 + 4 + 17, 40 * 20 + 4);
  l.RecevoirTaille(l.Width(), l.Height());  // the window is never shown here
  QImage image(l.Width(), l.Height(), QImage::Format_ARGB32_Premultiplied);
  auto peindre = [&] {
    QPainter p(&image);
    l.RecevoirPeinture(&p, Rect(0, 0, l.Width(), l.Height()));
  };
  peindre();  // warm-up (fonts, glyph caches)
  std::vector<double> peintures, pages;
  for (int i = 0; i < 60; ++i) {
    auto d = Horloge::now();
    peindre();
    peintures.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
    d = Horloge::now();
    l.MessageDefilement(true, SB_PAGEDOWN, 0);
    peindre();
    pages.push_back(std::chrono::duration<double, std::milli>(Horloge::now() - d).count());
  }
  evenements = 0;
  peindre();
  return TResultat{Mediane(peintures), Mediane(pages), evenements};
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  std::printf("%-10s %18s %24s %14s\n", "rows", "full repaint (ms)", "one page + repaint (ms)", "cursor events");
  for (const int lignes : {1000, 100000}) {
    const TResultat r = Mesurer(lignes);
    std::printf("%-10d %18.3f %24.3f %14d\n", lignes, r.Peinture, r.Page, r.Evenements);
  }
  return 0;
}
