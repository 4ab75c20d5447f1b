/*
 * Turns the result of the caller's query into a table of open accounts with one tickable column.
 * Cargar replaces all the rows inside a model reset, data() formats them for the view, and
 * setData() changes nothing but the mark, which FilaMarcada reads back. Marks live in the rows, so
 * a new load drops them.
 */
#include "ui/ModeloCuentasAbiertas.h"

#include <QColor>
#include <QDateTime>

#include "clsDB.h"
#include "clsRecordset.h"

// The rows are gathered in a local list and swapped in at the end; when the query does not open,
// the view keeps the rows it had.
bool ModeloCuentasAbiertas::Cargar(clsDB& db, const QString& sql) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  std::vector<Fila> filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idVenta = rs.Entero(QStringLiteral("idVenta"));
    f.Ambiente = rs.Texto(QStringLiteral("Ambiente"));
    f.Mesa = rs.Texto(QStringLiteral("Mesa"));
    f.Cliente = rs.Texto(QStringLiteral("Cliente"));
    f.Usuario = rs.Texto(QStringLiteral("idUsuario"));
    const QVariant fecha = rs.Valor(QStringLiteral("FechaCreacion"));
    if (!fecha.isNull()) {
      QDateTime d = fecha.toDateTime();
      // A value that does not convert directly is tried as text: one ending in 14:07:00 gives
      // "14:07". If that fails too, the row is kept without an hour.
      if (!d.isValid()) d = QDateTime::fromString(fecha.toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
      if (d.isValid()) f.Hora = d.toString(QStringLiteral("hh:mm"));
    }
    // Kept apart from the amount so that a null total shows as blank while a real zero is still
    // printed.
    f.HayMonto = !rs.EsNulo(QStringLiteral("GranTotal"));
    f.GranTotal = rs.MontoCampo(QStringLiteral("GranTotal"));
    f.Medio = rs.Texto(QStringLiteral("FormaDePagoSugerido")).left(3);
    f.Proforma = !rs.Texto(QStringLiteral("SerialIFProforma")).isEmpty();
    filas.push_back(std::move(f));
  }
  beginResetModel();
  filas_ = std::move(filas);
  endResetModel();
  return true;
}

// A row outside the table, such as -1 for no selection, counts as unmarked.
bool ModeloCuentasAbiertas::FilaMarcada(int fila) const {
  return fila >= 0 && fila < static_cast<int>(filas_.size()) && filas_[static_cast<size_t>(fila)].Marcada;
}

int ModeloCuentasAbiertas::rowCount(const QModelIndex& p) const {
  return p.isValid() ? 0 : static_cast<int>(filas_.size());
}
int ModeloCuentasAbiertas::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : kColumnas; }

QVariant ModeloCuentasAbiertas::data(const QModelIndex& i, int role) const {
  if (!i.isValid() || i.row() >= static_cast<int>(filas_.size())) return {};
  const Fila& f = filas_[static_cast<size_t>(i.row())];
  // Answered before any column is looked at, so the tint covers the entire row.
  if (role == Qt::BackgroundRole) return f.Proforma ? QVariant(QColor(210, 210, 255)) : QVariant();
  if (role == Qt::CheckStateRole && i.column() == Marca) return f.Marcada ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::TextAlignmentRole && i.column() == Monto_) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (i.column()) {
    case Codigo: return f.idVenta;
    case Ambiente: return f.Ambiente;
    case Mesa: return f.Mesa;
    case Cliente: return f.Cliente;
    case Usuario: return f.Usuario;
    case Hora: return f.Hora;
    case Monto_: return f.HayMonto ? f.GranTotal.aTextoLocal() : QString();
    case Medio: return f.Medio;
    default: return {};
  }
}

bool ModeloCuentasAbiertas::setData(const QModelIndex& i, const QVariant& v, int role) {
  if (!i.isValid() || i.column() != Marca || role != Qt::CheckStateRole) return false;
  // Only Qt::Checked marks the row; a partial state counts as unmarked.
  filas_[static_cast<size_t>(i.row())].Marcada = v.toInt() == Qt::Checked;
  emit dataChanged(i, i, {role});
  return true;
}

Qt::ItemFlags ModeloCuentasAbiertas::flags(const QModelIndex& i) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(i);
  if (i.column() == Marca) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ModeloCuentasAbiertas::headerData(int s, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // Needs one title for each column below kColumnas, in the column order that data() uses.
  static const char* const titulos[] = {"Código", "Ambiente", "Mesa", "Cliente", "Usuario", "Hora", "Monto", "Medio", ""};
  return s >= 0 && s < kColumnas ? QString::fromUtf8(titulos[s]) : QString();
}
