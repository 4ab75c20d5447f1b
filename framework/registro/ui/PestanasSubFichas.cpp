#include "registro/ui/PestanasSubFichas.h"

#include <QGridLayout>
#include <QTabBar>
#include <QWidget>

#include "registro/clsSubFichas.h"

void PestanasSubFichas::PrepararTabs(clsSubFichas& subFichas, QTabBar* tabs) {
  if (!tabs) return;
  while (tabs->count() > 0) tabs->removeTab(0);
  for (const clsSubFichas::Pestana& p : subFichas.PrepararTabs()) tabs->addTab(p.caption);
  if (tabs->count() > 0) tabs->setCurrentIndex(0);
}

void PestanasSubFichas::PrepararPB(clsSubFichas& subFichas, const QVector<QWidget*>& paneles, QTabBar* tabs,
                                   QWidget* area) {
  QGridLayout* rejilla = nullptr;
  if (area) {
    rejilla = qobject_cast<QGridLayout*>(area->layout());
    if (!rejilla && !area->layout()) {
      rejilla = new QGridLayout(area);
      rejilla->setContentsMargins(0, 0, 0, 0);
    }
  }
  for (int i = 0; i < paneles.size() && i < clsSubFichas::kEntradas; ++i) {
    QWidget* panel = paneles.at(i);
    if (!panel) continue;
    panel->hide();
    // All panels share the one cell of the client area; only the shown one
    // takes room.
    if (rejilla && rejilla->indexOf(panel) < 0) rejilla->addWidget(panel, 0, 0);
  }
  TabClick(subFichas, paneles, tabs, true);
}

void PestanasSubFichas::TabClick(clsSubFichas& subFichas, const QVector<QWidget*>& paneles, QTabBar* tabs,
                                 bool mostrar) {
  const int cantidad = tabs ? tabs->count() : 0;
  const int seleccionada = tabs ? tabs->currentIndex() + 1 : 0;
  const int visible = subFichas.TabClick(cantidad, seleccionada, mostrar);
  // Every tab's panel is hidden except the one shown; a panel no tab names
  // is left as it is.
  for (int i = 1; i <= cantidad; ++i) {
    const int panel = subFichas.PanelDeTab(i);
    if (panel < 0 || panel >= paneles.size() || !paneles.at(panel)) continue;
    if (panel != visible) paneles.at(panel)->hide();
  }
  if (visible >= 0 && visible < paneles.size() && paneles.at(visible)) paneles.at(visible)->show();
}
