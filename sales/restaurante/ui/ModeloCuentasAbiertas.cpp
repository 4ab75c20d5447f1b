/*
 * Turns the result of an accounts query into rows held in memory and serves them to Qt views. A
 * load builds the new rows apart and swaps them in under a model reset; from then on the views
 * read the rows without touching the database. The check marks live only in those rows, so a
 * successful load clears them.
 */
#include "restaurante/ui/ModeloCuentasAbiertas.h"

#include <QColor>
#include <QDateTime>

#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "formato/FormatoValores.h"

bool ModeloCuentasAbiertas::Cargar(clsDB& db, const QString& sql) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) return false;
  // Each column found once by its name, then read by position.
  const int cVenta = rs.IndiceCampo(QStringLiteral("idVenta"));
  const int cAmbiente = rs.IndiceCampo(QStringLiteral("Ambiente"));
  const int cMesa = rs.IndiceCampo(QStringLiteral("Mesa"));
  const int cCliente = rs.IndiceCampo(QStringLiteral("Cliente"));
  const int cUsuario = rs.IndiceCampo(QStringLiteral("idUsuario"));
  const int cFecha = rs.IndiceCampo(QStringLiteral("FechaCreacion"));
  const int cTotal = rs.IndiceCampo(QStringLiteral("GranTotal"));
  const int cMedio = rs.IndiceCampo(QStringLiteral("FormaDePagoSugerido"));
  const int cSerial = rs.IndiceCampo(QStringLiteral("SerialIFProforma"));
  const int cSello = rs.IndiceCampo(QStringLiteral("RWVS"));
  // A negative position, a column not found in the query, reads as a null value and never reaches
  // the recordset.
  auto valor = [&rs](int c) { return c < 0 ? QVariant() : rs.Valor(c); };
  std::vector<Fila> filas;
  for (; !rs.Eof(); rs.MoveNext()) {
    Fila f;
    f.idVenta = clsRecordset::EnteroDe(valor(cVenta));
    f.Ambiente = clsRecordset::TextoDe(valor(cAmbiente));
    f.Mesa = clsRecordset::TextoDe(valor(cMesa));
    f.Cliente = clsRecordset::TextoDe(valor(cCliente));
    f.Usuario = clsRecordset::TextoDe(valor(cUsuario));
    // A null date, or text shorter than 16 characters, leaves the hour blank. In text the hour
    // starts at position 11: 'YYYY-MM-DD 13:45:00' gives 13:45.
    const QVariant fecha = valor(cFecha);
    if (!fecha.isNull()) {
      // SQLite keeps 'YYYY-MM-DD HH:MM:SS' as text; MariaDB gives a date.
      if (fecha.typeId() == QMetaType::QDateTime)
        f.Hora = fecha.toDateTime().toString(QStringLiteral("hh:mm"));
      else if (const QString t = fecha.toString(); t.size() >= 16)
        f.Hora = t.mid(11, 5);
    }
    const QVariant total = valor(cTotal);
    // Keeps a null total apart from a zero one: the first shows a blank cell, the second a
    // formatted amount.
    f.HayMonto = !total.isNull();
    f.GranTotal = clsRecordset::MontoDe(total);
    f.Medio = clsRecordset::TextoDe(valor(cMedio)).left(3);
    f.Proforma = !clsRecordset::TextoDe(valor(cSerial)).isEmpty();
    f.RWVS = clsRecordset::EnteroDe(valor(cSello));
    filas.push_back(std::move(f));
  }
  // The swap must stay between these two calls, since views and selections drop their old indexes
  // on the reset.
  beginResetModel();
  filas_ = std::move(filas);
  endResetModel();
  return true;
}

// A row out of range, such as -1, counts as not marked.
bool ModeloCuentasAbiertas::FilaMarcada(int fila) const {
  return fila >= 0 && fila < static_cast<int>(filas_.size()) && filas_[static_cast<size_t>(fila)].Marcada;
}

int ModeloCuentasAbiertas::rowCount(const QModelIndex& p) const {
  // A table has no child rows, so a valid parent gets zero.
  return p.isValid() ? 0 : static_cast<int>(filas_.size());
}
int ModeloCuentasAbiertas::columnCount(const QModelIndex& p) const { return p.isValid() ? 0 : kColumnas; }

QVariant ModeloCuentasAbiertas::data(const QModelIndex& i, int role) const {
  if (!i.isValid() || i.row() >= static_cast<int>(filas_.size())) return {};
  const Fila& f = filas_[static_cast<size_t>(i.row())];
  // Answered before the column is looked at, so the whole row of an account with a pro-forma is
  // tinted.
  if (role == Qt::BackgroundRole) return f.Proforma ? QVariant(QColor(210, 210, 255)) : QVariant();
  if (role == Qt::CheckStateRole && i.column() == Marca) return f.Marcada ? Qt::Checked : Qt::Unchecked;
  if (role == Qt::TextAlignmentRole && i.column() == Monto_) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  switch (i.column()) {
    case Codigo:
      return f.idVenta;
    case Ambiente:
      return f.Ambiente;
    case Mesa:
      return f.Mesa;
    case Cliente:
      return f.Cliente;
    case Usuario:
      return f.Usuario;
    case Hora:
      return f.Hora;
    case Monto_:
      return f.HayMonto ? FormatoValores::formatear(f.GranTotal, AjustesCampos().sDefaultMascaraMoneda) : QString();
    case Medio:
      return f.Medio;
    default:
      return {};
  }
}

bool ModeloCuentasAbiertas::setData(const QModelIndex& i, const QVariant& v, int role) {
  if (!i.isValid() || i.column() != Marca || role != Qt::CheckStateRole) return false;
  // Only a full check marks the row; a partial one counts as unmarked.
  filas_[static_cast<size_t>(i.row())].Marcada = v.toInt() == Qt::Checked;
  // Tells the views to redraw the box, which they would not do by themselves.
  emit dataChanged(i, i, {role});
  return true;
}

Qt::ItemFlags ModeloCuentasAbiertas::flags(const QModelIndex& i) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(i);
  // Without this flag a click on the box would not reach setData.
  if (i.column() == Marca) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant ModeloCuentasAbiertas::headerData(int s, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The titles follow the order of Columna, so a new column needs its title at the same place; the
  // mark column's is blank.
  static const char* const titulos[] = {"Código", "Ambiente", "Mesa",  "Cliente", "Usuario",
                                        "Hora",   "Monto",    "Medio", ""};
  return s >= 0 && s < kColumnas ? QString::fromUtf8(titulos[s]) : QString();
}
