#include "listas/ui/AjusteColumnasListas.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr const char* kPropiedadSeguida = "velmoraAjusteColumnas";
constexpr const char* kPropiedadPendiente = "velmoraAjustePendiente";
// What the last column of a grid was given only to reach the right edge:
// taken back before the next fit, so a cut column can still grow.
constexpr const char* kPropiedadRelleno = "velmoraAjusteRelleno";

QPointer<AjusteColumnasListas>& instalado() {
  static QPointer<AjusteColumnasListas> i;
  return i;
}

// The list behind a guard, while it is still whole. A guard is cleared only
// once the object is gone, but a list is no longer one while it is being
// destroyed: its own model, a child of it (a tree or table widget's), resets
// as it goes, after the list's own part has gone.
QAbstractItemView* entera(const QPointer<QObject>& p) { return qobject_cast<QAbstractItemView*>(p.data()); }

QHeaderView* encabezado(QAbstractItemView* lista) {
  if (auto* arbol = qobject_cast<QTreeView*>(lista)) return arbol->header();
  if (auto* tabla = qobject_cast<QTableView*>(lista)) return tabla->horizontalHeader();
  return nullptr;
}

// One fit after the current burst of changes (a fill adds rows one by one).
void programar(QAbstractItemView* lista) {
  if (!lista || lista->property(kPropiedadPendiente).toBool()) return;
  lista->setProperty(kPropiedadPendiente, true);
  QTimer::singleShot(0, lista, [p = QPointer<QObject>(lista)] {
    QAbstractItemView* l = entera(p);
    if (!l) return;
    l->setProperty(kPropiedadPendiente, false);
    AjusteColumnasListas::Ajustar(l);
  });
}

// The list follows its model: rows added, reset, changed or sorted.
void seguirModelo(QAbstractItemView* lista) {
  QAbstractItemModel* modelo = lista->model();
  const auto visto = lista->property(kPropiedadSeguida).value<QObject*>();
  if (!modelo || visto == modelo) return;
  lista->setProperty(kPropiedadSeguida, QVariant::fromValue<QObject*>(modelo));
  const auto cambio = [p = QPointer<QObject>(lista)] { programar(entera(p)); };
  QObject::connect(modelo, &QAbstractItemModel::modelReset, lista, cambio);
  QObject::connect(modelo, &QAbstractItemModel::rowsInserted, lista, cambio);
  QObject::connect(modelo, &QAbstractItemModel::layoutChanged, lista, cambio);
  QObject::connect(modelo, &QAbstractItemModel::dataChanged, lista, cambio);
  QObject::connect(modelo, &QAbstractItemModel::headerDataChanged, lista, cambio);
}

}  // namespace

void AjusteColumnasListas::Instalar() {
  if (instalado() || !qApp) return;
  instalado() = new AjusteColumnasListas(qApp);
  qApp->installEventFilter(instalado());
}

bool AjusteColumnasListas::Instalado() { return !instalado().isNull(); }

void AjusteColumnasListas::Ajustar(QAbstractItemView* lista) {
  QHeaderView* h = lista ? encabezado(lista) : nullptr;
  if (!h || !lista->model() || h->count() == 0 || h->isHidden()) return;
  seguirModelo(lista);
  const int disponible = lista->viewport()->width();
  if (disponible <= 0) return;
  // A stretched last column gives up the room it only fills, keeping what
  // its own texts need.
  int libre = disponible - h->length();
  int ultimo = -1;
  for (int v = h->count() - 1; v >= 0 && ultimo < 0; --v)
    if (!h->isSectionHidden(h->logicalIndex(v))) ultimo = h->logicalIndex(v);
  if (ultimo < 0) return;
  const int relleno = lista->property(kPropiedadRelleno).toInt();
  if (relleno > 0 && !h->stretchLastSection() && h->sectionSize(ultimo) > relleno) {
    h->resizeSection(ultimo, h->sectionSize(ultimo) - relleno);
    libre += relleno;
  }
  lista->setProperty(kPropiedadRelleno, 0);
  if (h->stretchLastSection()) {
    const int propio = std::max({lista->sizeHintForColumn(ultimo), h->sectionSizeHint(ultimo), h->minimumSectionSize()});
    libre = disponible - (h->length() - h->sectionSize(ultimo)) - propio;
  }
  // From left to right, each cut column takes what it needs of the room left.
  for (int v = 0; v < h->count() && libre > 0; ++v) {
    const int i = h->logicalIndex(v);
    if (h->isSectionHidden(i) || h->sectionResizeMode(i) != QHeaderView::Interactive) continue;
    if (h->stretchLastSection() && i == ultimo) continue;
    const int necesita = std::max(lista->sizeHintForColumn(i), h->sectionSizeHint(i));
    const int actual = h->sectionSize(i);
    if (necesita <= actual) continue;
    const int crece = std::min(necesita - actual, libre);
    h->resizeSection(i, actual + crece);
    libre -= crece;
  }
  // The last column reaches the right edge instead of leaving a gap.
  if (!h->stretchLastSection() && h->length() < disponible &&
      h->sectionResizeMode(ultimo) == QHeaderView::Interactive) {
    const int falta = disponible - h->length();
    h->resizeSection(ultimo, h->sectionSize(ultimo) + falta);
    lista->setProperty(kPropiedadRelleno, falta);
  }
}

bool AjusteColumnasListas::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  if (t != QEvent::Show && t != QEvent::Resize) return false;
  if (auto* lista = qobject_cast<QAbstractItemView*>(objeto)) {
    if (encabezado(lista)) programar(lista);
  } else if (t == QEvent::Resize && objeto->isWidgetType()) {
    // The viewport of a list resized with its window.
    if (auto* lista = qobject_cast<QAbstractItemView*>(objeto->parent());
        lista && lista->viewport() == objeto && encabezado(lista))
      programar(lista);
  }
  return false;
}
