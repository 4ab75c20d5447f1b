#include <QVariant>

#include "CentimosMoneda.h"
#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "taxes/ImpuestoEnCentimos.h"

namespace {

const QString kConceptoRedondeo = QStringLiteral("AJUSTE POR REDONDEO IMPRESORA FISCAL");

}  // namespace

void GeneradorPreAsientos::EstablecerSiglasImpuesto(const QString& siglas) { siglasImpuesto_ = siglas; }

bool GeneradorPreAsientos::siglasImpuesto(QString& siglas) {
  if (siglasImpuesto_.isEmpty()) {
    // The active tax of the first class, as the tax engine takes it for
    // its default; a database without one names none.
    clsRecordset rs;
    if (!abrirFuente(rs,
                     QStringLiteral("SELECT idImpuesto, Siglas FROM Impuestos WHERE IndiceClase = 0 AND Activo = ") +
                         db_.Sintaxis().sTrue() + QStringLiteral(" ORDER BY idImpuesto"),
                     {}, QStringLiteral("los impuestos")))
      return false;
    siglasImpuesto_ = rs.Eof() || rs.Texto(QStringLiteral("Siglas")).isEmpty() ? QStringLiteral("N/A")
                                                                                : rs.Texto(QStringLiteral("Siglas"));
  }
  siglas = siglasImpuesto_;
  return true;
}

QString GeneradorPreAsientos::sqlImpuestos(bool EsVenta, const QString& Condicion, const QString& ColumnaClave) {
  const QString tabla = EsVenta ? QStringLiteral("Ventas_Impuestos") : QStringLiteral("Compras_Impuestos");
  // One row per class: each class's own cents are told from what a fiscal
  // printer changed only row by row (see leerSumasImpuestos).
  const QString columnas = QStringLiteral("Impuesto, RedImpuesto, MontoRetencion FROM ");
  if (ColumnaClave.isEmpty())
    return QStringLiteral("SELECT ") + columnas + tabla + QStringLiteral(" WHERE ") + Condicion;
  return QStringLiteral("SELECT ") + ColumnaClave + QStringLiteral(" AS Clave, ") + columnas + tabla +
         QStringLiteral(" WHERE ") + Condicion + QStringLiteral(" ORDER BY ") + ColumnaClave;
}

void GeneradorPreAsientos::leerSumasImpuestos(clsRecordset& rs, const qint64* clave, Monto& Impuesto,
                                              Monto& Completo, Monto& Retencion) {
  Impuesto = Completo = Retencion = Monto();
  // A class's row keeps its exact tax and, as its rounding, what takes it
  // to the tax the document printed and the book shows: the class's own
  // cents, and what a fiscal printer added or took off, if one printed it.
  // Only the printer's part is a rounding of the entry's; the class's own
  // cents are the tax the document charged, as the sales book has it.
  const int decimales = ImpuestoEnCentimos::DecimalesMoneda();
  for (; enClave(rs, clave); rs.MoveNext()) {
    const Monto exacto = rs.MontoCampo(QStringLiteral("Impuesto"));
    const Monto redondeo = rs.MontoCampo(QStringLiteral("RedImpuesto"));
    Impuesto += exacto + redondeo;
    Completo += exacto + redondeo - CentimosMoneda::RedondeoImpresora(exacto, redondeo, decimales);
    Retencion += rs.MontoCampo(QStringLiteral("MontoRetencion"));
  }
}

bool GeneradorPreAsientos::AgregarImpuestos(bool EsVenta, const QDateTime& Fecha, qint32 NumeroAsiento,
                                            qint32& NumeroSubAsiento, const QString& Condicion, bool Invertir,
                                            bool EsReverso, qint32 DireccionFlujo, const QString& Concepto,
                                            const typeDocumentoAsiento& documento, const QString& idCliente,
                                            const QString& idProveedor) {
  clsRecordset rs;
  if (!abrirFuente(rs, sqlImpuestos(EsVenta, Condicion, QString()), {},
                   QStringLiteral("los impuestos del documento")))
    return false;
  // No tax rows count as 0.
  Monto impuesto, completo, retencion;
  leerSumasImpuestos(rs, nullptr, impuesto, completo, retencion);
  return escribirImpuestos(EsVenta, Fecha, NumeroAsiento, NumeroSubAsiento, Invertir, EsReverso, DireccionFlujo,
                           Concepto, documento, idCliente, idProveedor, impuesto, completo, retencion);
}

bool GeneradorPreAsientos::escribirImpuestos(bool EsVenta, const QDateTime& Fecha, qint32 NumeroAsiento,
                                             qint32& NumeroSubAsiento, bool Invertir, bool EsReverso,
                                             qint32 DireccionFlujo, const QString& Concepto,
                                             const typeDocumentoAsiento& documento, const QString& idCliente,
                                             const QString& idProveedor, const Monto& impuesto,
                                             const Monto& completo, Monto retencion) {
  QString siglas;
  if (!siglasImpuesto(siglas)) return false;

  // A sale's tax line carries the tax the document printed (a fiscal
  // printer's rounding included), the one the sales book holds; the
  // rounding line, only where a printer's rounding made that tax differ
  // from the classes' own cents, tells what the printer took off (credit)
  // or added (debit), and the balancing of the entry takes up what it
  // leaves on its revenue. A
  // purchase's entry has no line that could take it up, and what is owed
  // is the printed tax: its tax line (a debit) carries the tax before the
  // rounding, and the rounding line, on the same sides, takes it to the
  // printed one.
  Monto neto = (EsVenta ? impuesto : completo) - retencion;
  Monto redondeo = completo - impuesto;
  if (Invertir) {
    neto = -neto;
    retencion = -retencion;
    redondeo = -redondeo;
  }
  const typeTipoHecho hechoImpuesto{EsVenta ? QStringLiteral("IDF") : QStringLiteral("ICF"), QStringLiteral("DEF")};
  {
    clsPreAsientoDetalle linea(db_);
    ++NumeroSubAsiento;
    linea.Preparar(periodo_, hechoImpuesto, documento, EsReverso, neto, Monto(), Fecha, NumeroSubAsiento,
                   siglas + u' ' + Concepto, Fecha);
    linea.idCliente = idCliente;
    linea.idProveedor = idProveedor;
    if (!retencion.esCero()) linea.EstablecerIVARetenido(retencion);
    linea.TipoFlujo = 1;
    linea.DireccionFlujo = DireccionFlujo;
    if (!GuardarLineaAsiento(linea, NumeroAsiento)) return false;
  }

  if (redondeo.esCero()) return true;
  const bool haber = redondeo > Monto();
  clsPreAsientoDetalle linea(db_);
  ++NumeroSubAsiento;
  linea.Preparar(periodo_, typeTipoHecho{QStringLiteral("ARIF"), QStringLiteral("IF")}, documento, EsReverso,
                 haber ? redondeo : -redondeo, Monto(), Fecha, NumeroSubAsiento, kConceptoRedondeo, Fecha);
  linea.idCliente = idCliente;
  linea.idProveedor = idProveedor;
  linea.TipoFlujo = 1;
  linea.DireccionFlujo = haber ? 1 : 0;
  return GuardarLineaAsiento(linea, NumeroAsiento);
}

bool GeneradorPreAsientos::AgregarAnticipos(qint32& NumeroAsiento, const QString& idCuenta,
                                            const QString& CondicionExtra, bool EsReverso, qint32 DireccionFlujo,
                                            const typeTipoHecho& TipoHecho, bool Invertir) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The company and the ledger account are bound; the caller's condition
  // holds only literals of the syntax engine. The advances are the ledger
  // movements of this subquery, whose alias M hides the outer query's.
  const QString anticipos =
      QStringLiteral("(SELECT M.idMovimientoCuenta FROM MovimientoCuenta M WHERE M.idCompania = ? AND M.idCuenta = ? "
                     "AND M.Valido = ") +
      s.sTrue() + QStringLiteral(" AND (") + CondicionExtra + QStringLiteral(") AND ") +
      CondicionFechasPeriodo(QStringLiteral("M.Fecha")) + QStringLiteral(")");
  const QString deAnticipos = QStringLiteral("M.idMovimientoCuenta IN ") + anticipos;
  const QVariantList valores{s.ValorStrg(periodo_.idCompania, false), s.ValorStrg(idCuenta, false)};
  // Each advance's ledger line comes from its own row; the cash and the
  // bank lines of all the advances are read once.
  clsRecordset rs;
  if (!abrirFuente(rs, sqlMovimientosCuenta(deAnticipos, QString()), valores, QStringLiteral("los anticipos"))) {
    progreso_->ApagarProgreso();
    return false;
  }
  LoteFuente caja{sqlMovimientosCaja(deAnticipos, QStringLiteral("M.idMovimientoCuenta")), valores,
                  QStringLiteral("los movimientos de caja")};
  LoteFuente bancos{sqlMovimientosBancos(QStringLiteral("M.idCuenta IN ") + anticipos, QStringLiteral("M.idCuenta")),
                    valores, QStringLiteral("los movimientos bancarios")};

  // The cash and bank lines are the other side of the advance; a
  // customer's is stored with the sign of the money received.
  const bool esCobro = idCuenta.compare(QStringLiteral("CXCOBRAR"), Qt::CaseInsensitive) == 0;
  const bool negarContrapartida = esCobro ? Invertir : !Invertir;
  // Money goes out (a payment) when the advance is booked on the debit
  // side, and comes in (a collection) when on the credit side, as a
  // customer's advance is.
  const bool esPago = DireccionFlujo == 0;
  const qint32 direccionContrapartida = DireccionFlujo == 0 ? 1 : 0;
  const qint32 total = rs.RecordCount();
  qint32 hechos = 0;

  for (; !rs.Eof(); rs.MoveNext()) {
    ++NumeroAsiento;
    qint32 NumeroSubAsiento = 0;
    progreso_->NotificarProgreso(true, total, ++hechos, QString());
    const qint64 clave = rs.Largo(QStringLiteral("idMovimientoCuenta"));
    const QString idCliente = rs.Texto(QStringLiteral("idCliente"));
    const QString idProveedor = rs.Texto(QStringLiteral("idProveedor"));
    const QString idPersonal = rs.Texto(QStringLiteral("idPersonal"));
    QString concepto;
    // Every group of a source sets its own event.
    typeTipoHecho hechoCaja;
    typeTipoHecho hechoBanco;
    if (!lineaMovimientoCuenta(rs, NumeroAsiento, NumeroSubAsiento, TipoHecho, Invertir, EsReverso, QString(),
                               QString(), QString(), DireccionFlujo, QString(), concepto) ||
        !aClave(caja, clave) ||
        !escribirMovimientosCaja(caja.rs, &clave, NumeroAsiento, NumeroSubAsiento, hechoCaja, negarContrapartida,
                                 EsReverso, idCliente, idProveedor, idPersonal, direccionContrapartida, concepto,
                                 esPago) ||
        !aClave(bancos, clave) ||
        !escribirMovimientosBancos(bancos.rs, &clave, NumeroAsiento, NumeroSubAsiento, hechoBanco,
                                   negarContrapartida, EsReverso, idCliente, idProveedor, idPersonal,
                                   direccionContrapartida, concepto, esPago, false)) {
      progreso_->ApagarProgreso();
      return false;
    }
  }
  progreso_->ApagarProgreso();
  return true;
}
