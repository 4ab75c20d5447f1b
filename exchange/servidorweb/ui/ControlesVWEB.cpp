/*
 * Builds lists and buttons with the settings the server's windows share, and converts their layout
 * measures. The controls belong to the parent given, which deletes them.
 */
#include "servidorweb/ui/ControlesVWEB.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

#include "diseno/ui/ZelC_ConfiguracionesVentana.h"

QString ControlesVWEB::Producto() {
  const QString p = QCoreApplication::applicationName();
  return p.isEmpty() ? QStringLiteral("Velmora") : p;
}

// At 96 dots per inch a pixel is 15 twips. Adding 0.5 before the cut rounds to the nearest for
// measures of zero or more: 100 twips give 6.67, hence 7 pixels.
int ControlesVWEB::Pixeles(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }

QTreeView* ControlesVWEB::Lista(QWidget* padre, const char* nombre, const char* tag) {
  auto* l = new QTreeView(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setProperty(ZelC_ConfiguracionesVentana::kPropiedadTag, QString::fromLatin1(tag));
  // The rows have no children, so no space is kept for expanders. Uniform heights let the view
  // measure one row for all of them, so a model must not give rows of different heights.
  l->setRootIsDecorated(false);
  l->setUniformRowHeights(true);
  l->setAllColumnsShowFocus(true);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return l;
}

QPushButton* ControlesVWEB::Boton(QWidget* padre, const char* nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(QString::fromLatin1(nombre));
  // Inside a QDialog a push button is auto-default unless told otherwise, and Enter could then
  // press it.
  b->setAutoDefault(false);
  return b;
}

// Call it once the rows are loaded, as the cells are measured from the model. A column of 80 with
// a title of 60 and a cell of 95 becomes 95; one of 150 stays.
void ControlesVWEB::EnsancharColumnas(QTreeView* lista) {
  QHeaderView* h = lista->header();
  for (int c = 0; c < h->count(); ++c) {
    // The call goes through the base class because QTreeView redeclares sizeHintForColumn as
    // protected.
    const int necesario =
        std::max(h->sectionSizeHint(c), static_cast<const QAbstractItemView*>(lista)->sizeHintForColumn(c));
    if (h->sectionSize(c) < necesario) h->resizeSection(c, necesario);
  }
}
