#include <QVariant>

#include "asientos/GeneradorPreAsientos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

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

bool GeneradorPreAsientos::AgregarImpuestos(bool EsVenta, const QDateTime& Fecha, qint32 NumeroAsiento,
                                            qint32& NumeroSubAsiento, const QString& Condicion, bool Invertir,
                                            bool EsReverso, qint32 DireccionFlujo, const QString& Concepto,
                                            const typeDocumentoAsiento& documento, const QString& idCliente,
                                            const QString& idProveedor) {
  QString siglas;
  if (!siglasImpuesto(siglas)) return false;
  const QString tabla = EsVenta ? QStringLiteral("Ventas_Impuestos") : QStringLiteral("Compras_Impuestos");
  clsRecordset rs;
  if (!abrirFuente(rs,
                   QStringLiteral("SELECT SUM(Impuesto + RedImpuesto) AS SumaImpuesto, SUM(Impuesto) AS "
                                  "SumaImpuestoCompleto, SUM(MontoRetencion) AS SumaRetencion FROM ") +
                       tabla + QStringLiteral(" WHERE ") + Condicion,
                   {}, QStringLiteral("los impuestos del documento")))
    return false;
  // One row of sums; none of them (no tax rows) counts as 0.
  Monto impuesto, completo, retencion;
  if (!rs.Eof()) {
    impuesto = rs.MontoCampo(QStringLiteral("SumaImpuesto"));
    completo = rs.MontoCampo(QStringLiteral("SumaImpuestoCompleto"));
    retencion = rs.MontoCampo(QStringLiteral("SumaRetencion"));
  }

  // The tax line carries the tax as computed, and the rounding line what
  // the fiscal printer added to it or took off, so that the two add up to
  // the tax printed on the document (the amount its other lines carry).
  Monto neto = completo - retencion;
  Monto redondeo = impuesto - completo;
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
  // An amount added goes on the tax's side, one taken off on the other.
  const bool resta = redondeo.esNegativo();
  clsPreAsientoDetalle linea(db_);
  ++NumeroSubAsiento;
  linea.Preparar(periodo_, typeTipoHecho{QStringLiteral("ARIF"), QStringLiteral("IF")}, documento, EsReverso,
                 resta ? -redondeo : redondeo, Monto(), Fecha, NumeroSubAsiento, kConceptoRedondeo, Fecha);
  linea.idCliente = idCliente;
  linea.idProveedor = idProveedor;
  linea.TipoFlujo = 1;
  linea.DireccionFlujo = resta ? (DireccionFlujo == 1 ? 0 : 1) : DireccionFlujo;
  return GuardarLineaAsiento(linea, NumeroAsiento);
}

bool GeneradorPreAsientos::AgregarAnticipos(qint32& NumeroAsiento, const QString& idCuenta,
                                            const QString& CondicionExtra, bool EsReverso, qint32 DireccionFlujo,
                                            const typeTipoHecho& TipoHecho, bool Invertir) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The company and the ledger account are bound; the caller's condition
  // holds only literals of the syntax engine.
  clsRecordset rs;
  if (!abrirFuente(rs,
                   QStringLiteral("SELECT M.idMovimientoCuenta, M.idCuenta, M.idCliente, M.idProveedor, M.idPersonal "
                                  "FROM MovimientoCuenta M WHERE M.idCompania = ? AND M.idCuenta = ? AND M.Valido = ") +
                       s.sTrue() + QStringLiteral(" AND (") + CondicionExtra + QStringLiteral(") AND ") +
                       CondicionFechasPeriodo(QStringLiteral("M.Fecha")) +
                       QStringLiteral(" ORDER BY M.idMovimientoCuenta"),
                   {s.ValorStrg(periodo_.idCompania, false), s.ValorStrg(idCuenta, false)},
                   QStringLiteral("los anticipos"))) {
    progreso_->ApagarProgreso();
    return false;
  }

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
    const QString numero = QString::number(rs.Largo(QStringLiteral("idMovimientoCuenta")));
    const QString idCliente = rs.Texto(QStringLiteral("idCliente"));
    const QString idProveedor = rs.Texto(QStringLiteral("idProveedor"));
    const QString idPersonal = rs.Texto(QStringLiteral("idPersonal"));
    QString concepto;
    typeTipoHecho hechoCaja = TipoHecho;
    typeTipoHecho hechoBanco = TipoHecho;
    if (!AgregarMovimientosCuenta(NumeroAsiento, NumeroSubAsiento, QStringLiteral("M.idMovimientoCuenta=") + numero,
                                  TipoHecho, Invertir, EsReverso, QString(), QString(), QString(), DireccionFlujo,
                                  QString(), concepto) ||
        !AgregarMovimientosCaja(NumeroAsiento, NumeroSubAsiento, QStringLiteral("M.idMovimientoCuenta=") + numero,
                                hechoCaja, negarContrapartida, EsReverso, idCliente, idProveedor, idPersonal,
                                direccionContrapartida, concepto, esPago) ||
        !AgregarMovimientosBancos(NumeroAsiento, NumeroSubAsiento, QStringLiteral("M.idCuenta=") + numero,
                                  hechoBanco, negarContrapartida, EsReverso, idCliente, idProveedor, idPersonal,
                                  direccionContrapartida, concepto, esPago, false)) {
      progreso_->ApagarProgreso();
      return false;
    }
  }
  progreso_->ApagarProgreso();
  return true;
}
