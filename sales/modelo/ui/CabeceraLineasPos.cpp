#include "modelo/ui/CabeceraLineasPos.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QFont>

#include <iterator>

namespace {
// The roles a header section is measured from.
constexpr Qt::ItemDataRole kRoles[] = {Qt::DisplayRole, Qt::FontRole, Qt::TextAlignmentRole, Qt::DecorationRole,
                                       Qt::SizeHintRole};
}  // namespace

CabeceraLineasPos::CabeceraLineasPos(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // As the table's own header.
  setSectionsClickable(true);
  setHighlightSections(true);
}

bool CabeceraLineasPos::Medida::operator==(const Medida& o) const {
  // A picture does not compare equal to itself, so a header with pictures
  // is measured every time, as before.
  return estilo == o.estilo && fuente == o.fuente && secciones == o.secciones;
}

CabeceraLineasPos::Medida CabeceraLineasPos::MedidaActual() const {
  Medida m;
  m.estilo = style();
  m.fuente = font().key();
  const QAbstractItemModel* modelo = model();
  const int n = count();
  m.secciones.reserve(n * (int(std::size(kRoles)) + 2));
  for (int i = 0; i < n; ++i) {
    m.secciones << isSectionHidden(i) << (isSortIndicatorShown() && sortIndicatorSection() == i);
    for (Qt::ItemDataRole rol : kRoles)
      m.secciones << (modelo ? modelo->headerData(i, orientation(), rol) : QVariant());
  }
  return m;
}

bool CabeceraLineasPos::event(QEvent* e) {
  // A style sheet may change what the same style draws.
  if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) tamano_ = QSize();
  return QHeaderView::event(e);
}

QSize CabeceraLineasPos::sizeHint() const {
  Medida actual = MedidaActual();
  if (!tamano_.isValid() || !(actual == medida_)) {
    tamano_ = QHeaderView::sizeHint();
    medida_ = std::move(actual);
  }
  return tamano_;
}
