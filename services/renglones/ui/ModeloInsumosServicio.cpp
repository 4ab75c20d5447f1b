/*
 * Flattens the supplies or the instalments of a collection's service lines into table rows of
 * ready-made text. Repintar() is the step that reads the collection; data() then serves the stored
 * texts, so a change in the collection shows only after another Repintar(). The collection is held
 * by reference and must outlive the model. Titles and row texts are matched by position, so a
 * column added to one has to be added to the other.
 */
#include "renglones/ui/ModeloInsumosServicio.h"

#include "aplicacion/AplicacionActual.h"
#include "formato/FormatoValores.h"
#include "renglones/clsRenglonServicio.h"

namespace {

const QStringList& titulos(ModeloInsumosServicio::Lista l) {
  static const QStringList insumos{QStringLiteral("Servicio"), QStringLiteral("Insumo"), QStringLiteral("Descripción"),
                                   QStringLiteral("Unidad"),   QStringLiteral("Cant"),   QStringLiteral("Costo Unit."),
                                   QStringLiteral("Total"),    QStringLiteral("Final"),  QStringLiteral("Salida")};
  static const QStringList cuotas{QStringLiteral("Servicio"), QStringLiteral("Cuota"),  QStringLiteral("Monto"),
                                  QStringLiteral("Vence"),    QStringLiteral("Pagado"), QStringLiteral("Venta"),
                                  QStringLiteral("Cuenta"),   QStringLiteral("Cobertura")};
  return l == ModeloInsumosServicio::Lista::Insumos ? insumos : cuotas;
}

// Numbers below 1 become a single space, not an empty text, and others get a leading space: 0
// gives " ", 12 gives " 12".
QString numeroOBlanco(qint32 n) { return n >= 1 ? u' ' + QString::number(n) : QStringLiteral(" "); }

QString fechaCorta(const QDateTime& f) {
  return f.isValid() ? FormatoValores::formatear(f, AplicacionActual::mascaraFechaCorta()) : QStringLiteral(" ");
}

}  // namespace

ModeloInsumosServicio::ModeloInsumosServicio(const clsRenglonServicio& renglones, Lista lista, QObject* padre)
    : QAbstractTableModel(padre), renglones_(renglones), lista_(lista) {}

int ModeloInsumosServicio::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(filas_.size());
}

int ModeloInsumosServicio::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(titulos(lista_).size());
}

QVariant ModeloInsumosServicio::data(const QModelIndex& indice, int rol) const {
  // The model is flat, and a row past the stored ones yields an empty value instead of an access
  // out of range.
  if (!indice.isValid() || indice.row() >= filas_.size()) return {};
  const Fila& f = filas_[indice.row()];
  if (rol == RolClave) return clsRenglonServicio::ClaveItemInsumo(f.renglon, f.elemento);
  if (rol == Qt::DisplayRole) return f.textos.value(indice.column());
  return {};
}

QVariant ModeloInsumosServicio::headerData(int seccion, Qt::Orientation o, int rol) const {
  if (o != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  return titulos(lista_).value(seccion);
}

void ModeloInsumosServicio::Repintar(bool ocultarPagados) {
  beginResetModel();
  filas_.clear();
  // Only supplies add to the total, so it stays at zero for a list of instalments.
  total_ = Monto();
  for (qint32 i = 1; i <= renglones_.Renglones(); ++i) {
    // A copy of the line: the references taken below point into it and last for this pass only,
    // which is enough because the rows store their own texts.
    const typeLineaServicio l = renglones_.DevolverLineaServicioT(i);
    if (!l.EsServicio()) continue;
    if (lista_ == Lista::Insumos) {
      // Supplies are numbered from 1 in the row's key but stored from 0, hence k - 1.
      for (qint32 k = 1; k <= l.NumeroInsumos(); ++k) {
        const typeInsumoServicio& s = l.Insumos[static_cast<size_t>(k - 1)];
        const Monto importe = s.Cant * s.CostoUnitario;
        total_ += importe;
        filas_.push_back({i, k,
                          {l.idItem, s.idItem, s.Descripcion, s.idUnidad, clsRenglonServicio::FormatoMonedaLV(s.Cant),
                           clsRenglonServicio::FormatoMonedaLV(s.CostoUnitario),
                           clsRenglonServicio::FormatoMonedaLV(importe),
                           s.CostoFinal ? QStringLiteral("Si") : QStringLiteral(" "), numeroOBlanco(s.idSalida)}});
      }
      continue;
    }
    const typeFinanciamientoServicio& p = l.Financiamiento;
    // Instalments count from 0, the initial payment. With four entries NumeroCuotas() is 3 and k
    // runs 0 to 3; without a plan it is -1 and the loop is skipped.
    for (qint32 k = 0; k <= p.NumeroCuotas(); ++k) {
      const typeCuotaServicio& c = p.Cuotas[static_cast<size_t>(k)];
      // Hidden instalments leave k untouched, so a row's key still names the instalment's place in
      // the plan, not its place in the list.
      if (ocultarPagados && c.Pagada()) continue;
      // A plan of one entry shows "CUOTA ÚNICA"; one of three shows "INICIAL", "CUOTA 1" and
      // "CUOTA 2".
      QString nombre = k > 0                  ? QStringLiteral("CUOTA ") + QString::number(k)
                       : p.NumeroCuotas() > 0 ? QStringLiteral("INICIAL")
                                              : QStringLiteral("CUOTA ÚNICA");
      QString cobertura;
      // An authorisation without a key text shows its number instead: idClave 37 gives "#37".
      // Uncovered instalments stay empty.
      if (c.idClave > 0) cobertura = c.Clave.isEmpty() ? u'#' + QString::number(c.idClave) : c.Clave;
      // The initial payment falls due on the plan's first date, as it is
      // stored (its own row may not carry it yet).
      const QDateTime vence = k == 0 && p.FechaInicial.isValid() ? p.FechaInicial : c.FechaVencimiento;
      // The initial amount comes from the plan's MontoInicial, not from its own entry; later
      // instalments show their amount with tax.
      filas_.push_back(
          {i, k,
           {l.idItem, nombre, clsRenglonServicio::FormatoMonedaLV(k == 0 ? p.MontoInicial : c.MontoCuotaMasImpuesto),
            fechaCorta(vence), fechaPago_ ? fechaPago_(c) : renglones_.FechaPagoCuota(c), numeroOBlanco(c.idVenta),
            numeroOBlanco(c.idMovimientoCuenta), cobertura}});
    }
  }
  endResetModel();
}
