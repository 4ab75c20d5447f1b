/*
 * Holds the order browser's rows and reveals them to the view in pages. Two counts drive it: the
 * rows held, and visibles_, the rows the view has been told about, which can never be the larger.
 * New batches fill the first page at once, and after that only the view's own requests through
 * canFetchMore and fetchMore raise visibles_. Each rise is wrapped in the insert notifications
 * that Qt requires.
 */
#include "ordenes/ui/ModeloBrowseServicios.h"

#include <QColor>
#include <QLocale>

ModeloBrowseServicios::ModeloBrowseServicios(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloBrowseServicios::Limpiar() {
  beginResetModel();
  filas_.clear();
  visibles_ = 0;
  endResetModel();
}

void ModeloBrowseServicios::Agregar(std::vector<FilaBrowseServicio>&& filas) {
  filas_.reserve(filas_.size() + filas.size());
  for (auto& f : filas) filas_.push_back(std::move(f));
  // The first page is shown as soon as it arrives; the rest waits for the
  // view to scroll.
  if (visibles_ < kPagina) {
    // With a page of 200, a first batch of 150 shows rows 0 to 149. A second batch of 200 makes
    // 350 held, and only rows 150 to 199 are announced; the other 150 wait for fetchMore.
    const int hasta = std::min(kPagina, Total());
    if (hasta > visibles_) {
      beginInsertRows({}, visibles_, hasta - 1);
      visibles_ = hasta;
      endInsertRows();
    }
  }
}

void ModeloBrowseServicios::Reemplazar(int fila, const FilaBrowseServicio& f) {
  if (fila < 0 || fila >= Total()) return;
  filas_[static_cast<size_t>(fila)] = f;
  // A row that is held but not yet revealed is replaced silently, since the view does not know its
  // index yet.
  if (fila < visibles_) emit dataChanged(index(fila, 0), index(fila, NumColumnas - 1));
}

QString ModeloBrowseServicios::FormatoFecha(const QDateTime& d) {
  if (!d.isValid()) return {};
  // A fixed locale keeps the day names Spanish whatever the system's language; it is built once
  // and reused.
  static const QLocale es(QLocale::Spanish, QLocale::Venezuela);
  return es.toString(d.date(), QStringLiteral("ddd dd/MM/yyyy"));
}

// Children are reported only for the invalid root index, as Qt expects of a flat table.
int ModeloBrowseServicios::rowCount(const QModelIndex& p) const { return p.isValid() ? 0 : visibles_; }
int ModeloBrowseServicios::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : NumColumnas; }

bool ModeloBrowseServicios::canFetchMore(const QModelIndex& p) const { return !p.isValid() && visibles_ < Total(); }

void ModeloBrowseServicios::fetchMore(const QModelIndex& p) {
  if (p.isValid()) return;
  // With 450 rows held and 200 shown, one call goes to 400 and the next to 450, after which
  // canFetchMore answers false.
  const int hasta = std::min(visibles_ + kPagina, Total());
  if (hasta <= visibles_) return;
  beginInsertRows({}, visibles_, hasta - 1);
  visibles_ = hasta;
  endInsertRows();
}

QVariant ModeloBrowseServicios::data(const QModelIndex& i, int rol) const {
  // Checked against the revealed rows, not the held ones; Fila itself does no range check.
  if (!i.isValid() || i.row() >= visibles_) return {};
  const FilaBrowseServicio& f = Fila(i.row());
  if (rol == Qt::BackgroundRole) {
    // The column is not looked at, so the colour covers the whole row.
    switch (f.color()) {
      case FilaBrowseServicio::Color::Cerrado:
        return QColor(210, 255, 210);
      case FilaBrowseServicio::Color::NoAbierto:
        return QColor(255, 210, 210);
      case FilaBrowseServicio::Color::Ninguno:
        return {};
    }
  }
  if (rol == Qt::CheckStateRole) {
    // These two columns have no display text below, so they show just the check box.
    if (i.column() == Abi) return f.abierto ? Qt::Checked : Qt::Unchecked;
    if (i.column() == Cer) return f.cerrado ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  // The order's number can be read from any column of the row.
  if (rol == Qt::UserRole) return f.idOrden;
  if (rol != Qt::DisplayRole) return {};
  switch (i.column()) {
    case Codigo:
      return f.idOrden;
    case Recepcion:
      return FormatoFecha(f.fechaCreacion);
    case Cliente:
      return f.idCliente + QStringLiteral(" - ") + f.nombreCliente;
    case Actor:
      return f.idPaciente;
    case Estado:
      return f.estadoCliente;
    case Visitante:
      return f.visitador;
    case FechaVisita:
      return FormatoFecha(f.fechaVisita);
    default:
      return {};
  }
}

QVariant ModeloBrowseServicios::headerData(int s, Qt::Orientation o, int rol) const {
  if (o != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  switch (s) {
    case Codigo:
      return QStringLiteral("Código");
    case Recepcion:
      return QStringLiteral("Recepción");
    case Cliente:
      return QStringLiteral("Cliente");
    case Actor:
      return actor_;
    case Abi:
      return QStringLiteral("Abi");
    case Cer:
      return QStringLiteral("Cer");
    case Estado:
      return QStringLiteral("Status Cliente");
    case Visitante:
      return QStringLiteral("Visitante");
    case FechaVisita:
      return QStringLiteral("Fecha Visita");
    default:
      return {};
  }
}
