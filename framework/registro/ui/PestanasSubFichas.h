#pragma once
#include <QVector>

class QTabBar;
class QWidget;
class clsSubFichas;

// The card's side of its sub-tabs: the tab strip filled from the
// definition, the panels laid over the strip's client area, and the panel
// of the selected tab shown. `paneles` holds up to 16 panels (index 0 to
// 15); a missing one (nullptr) is passed over.
class PestanasSubFichas {
 public:
  // Rebuilds the tabs from the definition and selects the first.
  static void PrepararTabs(clsSubFichas& subFichas, QTabBar* tabs);
  // Hides every panel, places it in `area` (the strip's client area, under
  // the tabs) and then shows the panel of the selected tab.
  static void PrepararPB(clsSubFichas& subFichas, const QVector<QWidget*>& paneles, QTabBar* tabs, QWidget* area);
  // Shows the panel of the selected tab and hides the others; with
  // `mostrar` false hides them all.
  static void TabClick(clsSubFichas& subFichas, const QVector<QWidget*>& paneles, QTabBar* tabs, bool mostrar);
};
