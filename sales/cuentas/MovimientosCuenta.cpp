/*
 * Loads, prepares and inserts the movements of customer, supplier and staff accounts. A new
 * movement usually starts from CargarMovimientoCuenta with limpiar, gets its due date from
 * PedirDiasCredito when the terms are to be confirmed, and is written by AgregarMovimientoCuenta.
 * The typeMovimientoCuenta passed along carries the data between them and receives the new id and
 * final due date. The insert, its tax rows and the lookups share db_, and the affected balances
 * are marked for refresh afterwards.
 */
#include "cuentas/MovimientosCuenta.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "cobros/CreditoCliente.h"
#include "cobros/CuentaConsumidorFinal.h"
#include "cuentas/IImpuestosMovimientoCuenta.h"
#include "cuentas/SaldosCuentas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

namespace {

constexpr int kPreguntaDiasCredito = 35689;

// Empty text is stored as null, and the null keeps its type so that the driver can bind it.
QVariant TextoONulo(const QString& t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
QVariant FechaONula(const QDateTime& f) { return f.isValid() ? QVariant(f) : QVariant(QMetaType(QMetaType::QDateTime)); }

// The origins whose document column carries CodigoOrigen, and whether their
// due date is the movement's date unless the credit days were asked.
struct Origen {
  const char* codigo;
  // Null when the origin has no document column of its own; CodigoOrigen then holds the only
  // reference.
  const char* columna;
  // False keeps the due date the caller supplied, even when the days were not asked.
  bool venceEnFecha;
};
constexpr Origen kOrigenes[] = {{"VENTA", "idVenta", true},        {"NCVENTA", "idVenta", true},
                                {"COMPRA", "idCompra", false},     {"NCCOMPRA", "idCompra", false},
                                {"NCREDITO", nullptr, false},      {"P.COMSERV", "idPagoComision", true}};

// Null for a code outside the table, an empty one included; callers must test for it. Case does
// not matter.
const Origen* origen(const QString& codigo) {
  for (const Origen& o : kOrigenes)
    if (codigo.compare(QLatin1String(o.codigo), Qt::CaseInsensitive) == 0) return &o;
  return nullptr;
}

}  // namespace

bool MovimientosCuenta::CargarMovimientoCuenta(typeMovimientoCuenta& m, qint32 idMovimientoCuenta, bool limpiar) {
  if (limpiar) {
    // DatoAux belongs to the caller and survives the reset; everything else goes back to its
    // default.
    const qint64 dato = m.DatoAux;
    m = typeMovimientoCuenta{};
    m.DatoAux = dato;
    m.Fecha = sesion_.Ahora();
    // All the dates start equal, so the due date is already valid when credit days are added to
    // it.
    m.FechaValidacion = m.FechaAnulacion = m.Vencimiento = m.Fecha;
    return true;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM MovimientoCuenta WHERE idMovimientoCuenta = ?"),
                        {idMovimientoCuenta}) ||
      rs.Eof())
    return false;
  // These three are not read from the row, so they are cleared to keep values of an earlier
  // movement out of this one.
  m.Texto.clear();
  m.MontoAux1 = Monto();
  m.MontoAux2 = Monto();
  m.Anulado = rs.Logico(QStringLiteral("Anulado"));
  m.Cancelado = rs.MontoCampo(QStringLiteral("Cancelado"));
  m.CodigoOrigen = rs.Entero(QStringLiteral("CodigoOrigen"));
  m.Concepto = rs.Texto(QStringLiteral("Concepto"));
  m.Debe = rs.MontoCampo(QStringLiteral("Debe"));
  m.Fecha = rs.FechaHora(QStringLiteral("Fecha"));
  m.FechaValidacion = rs.FechaHora(QStringLiteral("FechaValidacion"));
  // With the column absent or null, FechaAnulacion stays as the caller passed it.
  if (rs.ExisteCampo(QStringLiteral("FechaAnulacion")) && !rs.EsNulo(QStringLiteral("FechaAnulacion")))
    m.FechaAnulacion = rs.FechaHora(QStringLiteral("FechaAnulacion"));
  m.Haber = rs.MontoCampo(QStringLiteral("Haber"));
  m.idCliente = rs.Texto(QStringLiteral("idCliente"));
  m.idCuenta = rs.Texto(QStringLiteral("idCuenta"));
  m.idMovimientoCuenta = rs.Entero(QStringLiteral("idMovimientoCuenta"));
  m.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
  m.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
  m.Monto = rs.MontoCampo(QStringLiteral("Monto"));
  m.MontoBruto = rs.MontoCampo(QStringLiteral("MontoBruto"));
  m.RealizadoPor = rs.Texto(QStringLiteral("RealizadoPor"));
  m.idOrigenMovimientoCuenta = rs.Texto(QStringLiteral("idOrigenMovimientoCuenta"));
  m.Valido = rs.Logico(QStringLiteral("Valido"));
  // The due date that counts is the one the account windows work out from
  // the date; the stored one is not read.
  m.Vencimiento = m.Fecha;
  m.TotalRetencionesIVA = rs.MontoCampo(QStringLiteral("TotalRetencionesIVA"));
  m.TotalRetencionesOtros = rs.MontoCampo(QStringLiteral("TotalRetencionesOtros"));
  m.AplicaPrP = rs.Logico(QStringLiteral("AplicaPrP"));
  m.AlicuotaPrP = rs.MontoCampo(QStringLiteral("AlicuotaPrP"));
  m.DiasPrP = rs.Entero(QStringLiteral("DiasPrP"));
  m.DescuentoPrP = rs.MontoCampo(QStringLiteral("DescuentoPrP"));
  return true;
}

QString MovimientosCuenta::TextoDiasCreditoProveedor() {
  return QStringLiteral("Favor confirmar DÍAS DE CRÉDITO correspondiente al proveedor en esta compra:");
}

// Adds the confirmed credit days to the movement's due date. It moves the date already there, so a
// second call on the same movement would add the days again. The result is kept for every origin
// only if AgregarMovimientoCuenta is then called with diasPedidos true.
void MovimientosCuenta::PedirDiasCredito(typeMovimientoCuenta& m) {
  // A supplier's charge falls due on the supplier's terms, and the question
  // speaks of the supplier; a customer's on the customer's.
  const bool proveedor = m.idCliente.isEmpty() && !m.idProveedor.isEmpty();
  // A movement naming both parties uses the customer's terms; one naming neither reads no terms
  // and offers the default days of this structure.
  CreditoCliente::Condiciones c;
  if (proveedor || !m.idCliente.isEmpty())
    CreditoCliente(db_, sesion_.decimalesMoneda)
        .CondicionesCredito(proveedor ? CreditoCliente::Proveedor : CreditoCliente::Cliente,
                            proveedor ? m.idProveedor : m.idCliente, c);
  qint32 dias = c.DiasCredito;
  QString texto = QString::number(dias);
  // texto goes in as the suggestion and comes back as the answer. Cancelling, or typing something
  // that is not a whole number, keeps the days of the terms.
  if (ServicioMensajes::actual().InputBox(
          proveedor ? TextoDiasCreditoProveedor() : Core::CargarTextoRecurso(kPreguntaDiasCredito),
          Seguridad::NombreProducto(), texto)) {
    bool ok = false;
    const qint32 tecleado = texto.trimmed().toInt(&ok);
    if (ok) dias = tecleado;
  }
  if (!m.Vencimiento.isValid()) m.Vencimiento = m.Fecha;
  // The sign is ignored, so -30 and 30 both move the due date 30 days later.
  m.Vencimiento = m.Vencimiento.addDays(qAbs(dias));
}

// Refusals come before the insert, so they leave nothing written. After the insert a failure of
// the tax rows still returns false with the movement row in place, and the caller has to roll back
// its transaction.
bool MovimientosCuenta::AgregarMovimientoCuenta(typeMovimientoCuenta& m, IImpuestosMovimientoCuenta* impuestos,
                                                const QString& idCuenta, bool diasPedidos, bool sinRetenciones,
                                                QString& motivo) {
  if (!sinRetenciones && !impuestos) {
    motivo = QStringLiteral("El movimiento de cuenta requiere los impuestos de su documento.");
    return false;
  }
  // Whatever path asks for it, money on account is never written in the
  // final consumer's favour: nobody could ever spend it.
  if (CuentaConsumidorFinal::EsAbonoSinDueno(idCuenta, m.idOrigenMovimientoCuenta, m.idCliente)) {
    motivo = CuentaConsumidorFinal::TextoSinAbono(CuentaConsumidorFinal::Nombre(&db_, m.idCliente));
    return false;
  }
  const Origen* o = origen(m.idOrigenMovimientoCuenta);
  QDateTime vencimiento = m.Vencimiento;
  // An origin outside the table is treated like a sale: due on its own date unless the days were
  // asked. A COMPRA keeps m.Vencimiento either way.
  if (!diasPedidos && (!o || o->venceEnFecha)) vencimiento = m.Fecha;
  const qint32 d = sesion_.decimalesMoneda;
  // Amounts are rounded to the currency's decimals and bound as fixed text, which avoids a detour
  // through floating point.
  auto monto = [d](const Monto& x) { return x.redondear(d).toStringFijo(); };
  const QString origenCodigo =
      m.idOrigenMovimientoCuenta.isEmpty() ? QStringLiteral("DEF") : m.idOrigenMovimientoCuenta;
  const qint32 lote = sesion_.LoteAbierto(db_);

  QList<clsSQLSyntaxEngine::ColumnaValor> columnas;
  QVariantList valores;
  // Adds column and value together, so the nth placeholder always matches the nth value; adding to
  // one list alone would shift every later value.
  auto poner = [&](const char* columna, const QVariant& v) {
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(v);
  };
  poner("idCuenta", idCuenta);
  poner("Fecha", FechaONula(m.Fecha));
  poner("Vencimiento", FechaONula(vencimiento));
  poner("Concepto", TextoONulo(m.Concepto));
  poner("idCliente", TextoONulo(m.idCliente));
  poner("idProveedor", TextoONulo(m.idProveedor));
  poner("idPersonal", TextoONulo(m.idPersonal));
  poner("idOrigenMovimientoCuenta", origenCodigo);
  // Zero or less means no source document and is stored as null.
  poner("CodigoOrigen", m.CodigoOrigen > 0 ? QVariant(m.CodigoOrigen) : QVariant(QMetaType(QMetaType::Int)));
  poner("Monto", monto(m.Monto));
  poner("MontoBruto", monto(m.MontoBruto));
  poner("Debe", monto(m.Debe));
  poner("Haber", monto(m.Haber));
  // A VENTA with code 57 writes 57 both to CodigoOrigen and to idVenta; an NCREDITO writes it to
  // CodigoOrigen alone.
  if (o && o->columna && m.CodigoOrigen > 0) poner(o->columna, m.CodigoOrigen);
  poner("Valido", m.Valido ? 1 : 0);
  poner("FechaValidacion", FechaONula(m.FechaValidacion));
  // impuestos may be null only with sinRetenciones, as checked at the top, so it is not touched in
  // that case.
  poner("TotalRetencionesIVA", sinRetenciones ? Monto().toStringFijo() : impuestos->TotalRetenciones().toStringFijo());
  poner("RealizadoPor", TextoONulo(sesion_.usuario));
  poner("idCompania", TextoONulo(sesion_.idCompania));
  poner("idSedeCompania", TextoONulo(sesion_.idSedeCompania));
  // The batch is optional: with none open the column is null.
  poner("idLoteTransporte", lote > 0 ? QVariant(lote) : QVariant(QMetaType(QMetaType::Int)));

  // Prepared once per connection for each set of columns (an origin with
  // its own document column has its own), as the postings call it again
  // and again.
  if (!db_.SentenciaReutilizableSilenciosa(db_.Sintaxis().SentenciaInsertar(QStringLiteral("MovimientoCuenta"), columnas))
           .Ejecutar(valores)) {
    motivo = QStringLiteral("No se pudo registrar el movimiento de la cuenta.");
    return false;
  }
  // Read before the tax rows are written, since an insert of theirs on this connection could
  // replace the last id.
  const qint32 id = static_cast<qint32>(db_.UltimoIdInsertado());
  m.idMovimientoCuenta = id;
  // The caller gets back the due date actually stored, which may differ from the one it passed.
  m.Vencimiento = vencimiento;
  bool ok = true;
  if (!sinRetenciones && !impuestos->AgregarEnMovimiento(db_, id)) {
    motivo = QStringLiteral("No se pudieron registrar los impuestos del movimiento de la cuenta.");
    ok = false;
  }
  // The balances are marked also when the tax rows failed: a rollback
  // leaves a refresh with nothing new to find, which costs nothing.
  auto saldos = RegistroServicios::obtener<SaldosCuentas>();
  // The three tests are independent, so a movement that names several parties marks the balance of
  // each.
  if (!m.idCliente.isEmpty()) saldos->MarcarSaldoCliente(m.idCliente);
  if (!m.idProveedor.isEmpty()) saldos->MarcarSaldoProveedor(m.idProveedor);
  if (!m.idPersonal.isEmpty()) saldos->MarcarSaldoPersonal(m.idPersonal);
  return ok;
}
