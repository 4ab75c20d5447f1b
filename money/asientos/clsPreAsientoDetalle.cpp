/*
 * Writes one line of a pre-entry and, when asked, the entry's own row before it. Preparar takes
 * the line's main data, the Establecer methods add optional withholdings and commission, and
 * Guardar binds these and the public fields into prepared inserts. Preparar leaves the optional
 * values alone, so they may be set before or after it. Guardar opens no transaction, so keeping
 * the entry and its line together is up to the caller.
 */
#include "asientos/clsPreAsientoDetalle.h"

#include <QVariant>

#include "IDatosMonedas.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "RegistroServicios.h"

namespace {

constexpr int kLargoDescripcion = 150;
constexpr int kLargoDocumento = 25;

// Dates are stored without zone, as the other dated rows are.
QVariant dia(const QDateTime& f) {
  // An invalid date becomes a typed null. The time is dropped and the day is labelled UTC without
  // converting it, so 15:30 on the 3rd is stored as 00:00 on the 3rd, whatever the local zone.
  if (!f.isValid()) return QVariant(QMetaType(QMetaType::QDateTime));
  return QDateTime(f.date(), QTime(0, 0), Qt::UTC);
}
QVariant instante(const QDateTime& f) {
  // As in dia(), but the clock time stays: 15:30 local is stored as 15:30, not shifted to UTC.
  if (!f.isValid()) return QVariant(QMetaType(QMetaType::QDateTime));
  return QDateTime(f.date(), f.time(), Qt::UTC);
}
QVariant textoNulo() { return QVariant(QMetaType(QMetaType::QString)); }
QVariant enteroNulo() { return QVariant(QMetaType(QMetaType::Int)); }
QVariant texto(const QString& t) { return t.isEmpty() ? textoNulo() : QVariant(t); }

Monto redondeado(const Monto& m) {
  // Without an installed currency service, amounts are rounded to two decimals.
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  return monedas ? monedas->RedondearDecimales(m) : m.redondear(2);
}

// The entry comes into being with its first line, dated as that line: one
// insert that writes it only while the period has no entry of that number
// (an entry that cannot come into being makes the line's insert fail on
// its reference to the entry).
const QString kSqlAsiento = QStringLiteral(
    "INSERT INTO PreAsientosContablesDetalle (idCompania, InstanciaDB, Anno, Mes, Quincena, "
    "NumeroAsiento, FechaAsiento) SELECT P.idCompania, P.InstanciaDB, P.Anno, P.Mes, "
    "P.Quincena, ?, ? FROM PreAsientosContables P WHERE P.idCompania = ? AND "
    "P.InstanciaDB = ? AND P.Anno = ? AND P.Mes = ? AND P.Quincena = ? AND NOT EXISTS "
    "(SELECT 1 FROM PreAsientosContablesDetalle D WHERE D.idCompania = P.idCompania AND "
    "D.InstanciaDB = P.InstanciaDB AND D.Anno = P.Anno AND D.Mes = P.Mes AND "
    "D.Quincena = P.Quincena AND D.NumeroAsiento = ?)");
// The values are bound by position: the 36 columns must keep the order in which Guardar builds its
// list, and a new column needs its name, its mark and its value in the same place.
const QString kSqlLinea = QStringLiteral(
    "INSERT INTO PreAsientosContablesDetalleAsientos (idCompania, InstanciaDB, Anno, Mes, Quincena, "
    "NumeroAsiento, NumeroSubAsiento, DireccionFlujo, TipoFlujo, Exacto, AsignarCuentaContable, "
    "EsReverso, idTipoHecho, idSubTipoHecho, AuxProveedor, AuxCliente, AuxPersonal, AuxSede, "
    "AuxDepartamento, DescripcionAuxiliar, NumeroDocumento, ControlDocumento, FechaDocumento, "
    "TipoDocumento, Concepto, TotalMonto, TotalISLRRetenido, TotalIVARetenido, "
    "TotalComisionBancaria, RetencionISLRSujetoConcepto, RetencionISLRSujetoPersona, "
    "RetencionISLRSujetoDomicilio, RetencionISLRBancoConcepto, DescuentoAplicado, Banco, "
    "CuentaBancaria) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

}  // namespace

clsPreAsientoDetalle::clsPreAsientoDetalle(clsDB& db) : db_(db) {}

void clsPreAsientoDetalle::Preparar(const typePreAsiento& preAsiento, const typeTipoHecho& TipoHecho,
                                    const typeDocumentoAsiento& Documento, bool EsReverso, const ::Monto& Importe,
                                    const ::Monto& Descuento, const QDateTime& Fecha, qint32 NumeroSubAsiento,
                                    const QString& Descripcion, const QDateTime& FechaDocumento) {
  periodo_ = preAsiento;
  hecho_ = TipoHecho;
  documento_ = Documento;
  esReverso_ = EsReverso;
  // Only the amount is rounded here; the discount and the withholdings are kept as they are given.
  monto_ = redondeado(Importe);
  // A discount given is kept with the line; none leaves the column empty.
  descuento_ = Descuento;
  fecha_ = Fecha;
  numeroSubAsiento_ = NumeroSubAsiento;
  concepto_ = Descripcion;
  fechaDocumento_ = FechaDocumento;
}

void clsPreAsientoDetalle::EstablecerIVARetenido(const Monto& m) {
  // The flag decides whether the column is filled, not the amount: a withholding of 0 is stored as
  // 0, while a line that never had this call stores NULL.
  conIVARetenido_ = true;
  ivaRetenido_ = m;
}

void clsPreAsientoDetalle::EstablecerISLRRetenido(const Monto& m) {
  conISLRRetenido_ = true;
  islrRetenido_ = m;
}

void clsPreAsientoDetalle::EstablecerPorcentajeComisionBancaria(const TasaImpuesto& t) {
  conComision_ = true;
  comision_ = t;
}

bool clsPreAsientoDetalle::Guardar(qint32 NumeroAsiento, bool AsientoExistente, SentenciasGuardado* Sentencias) {
  // Stands in for the caller's statement holder when none is passed, so the code below is the same
  // in both cases. It holds only pointers, and nothing is freed here.
  SentenciasGuardado sinCache;
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QVariantList clave{s.ValorStrg(periodo_.idCompania, false), s.ValorStrg(periodo_.InstanciaDB, false),
                           periodo_.Anno, periodo_.Mes, periodo_.Quincena, NumeroAsiento};
  if (!AsientoExistente) {
    // The order follows the marks of kSqlAsiento: for entry 7 it is 7, the date, the five period
    // values and 7 again. The last one feeds the NOT EXISTS test; mid(0, 5) leaves out the number
    // that ends the key.
    QVariantList v0{NumeroAsiento, dia(fecha_)};
    v0 << clave.mid(0, 5) << NumeroAsiento;
    clsSentenciaPreparada*& asiento = Sentencias ? Sentencias->asiento : sinCache.asiento;
    // Asked for on first use and then kept in the caller's holder, so later lines saved with the
    // same holder skip this request.
    if (!asiento) asiento = &db_.SentenciaReutilizableSilenciosa(kSqlAsiento);
    // The row count is not looked at: no row is written when the entry already exists, and the
    // line can still be added to it.
    if (!asiento->Ejecutar(v0)) {
      motivo_ =
          QStringLiteral("No se pudo crear el asiento %1: %2").arg(NumeroAsiento).arg(db_.UltimoError().text());
      return false;
    }
  }

  // A document needs both its flag and a number; otherwise its number, control, date and type all
  // go in as NULL.
  const bool conDocumento = documento_.ConDocumento && !documento_.NumeroDocumento.isEmpty();
  // The bank's concept governs the subject's three withholding columns too, so they are filled or
  // left NULL together with it.
  const bool conRetencionBanco = !ISLRRetenidoBancoConcepto.isEmpty();
  QVariantList v = clave;
  // Long texts are cut to fit: descriptions keep their first 150 characters, while document and
  // control numbers keep their last 25, so a number of 30 loses its first 5. Empty codes become
  // NULL, but an empty concept is stored as an empty string. Amounts are bound as text.
  v << numeroSubAsiento_ << DireccionFlujo << TipoFlujo << (Exacto ? 1 : 0) << (AsignarCuentaContable ? 1 : 0)
    << (esReverso_ ? 1 : 0) << texto(hecho_.idTipo) << texto(hecho_.idSubTipo) << texto(idProveedor)
    << texto(idCliente) << texto(idPersonal) << texto(idSede) << texto(idDepartamento)
    << texto(DescripcionActor.left(kLargoDescripcion))
    << (conDocumento ? QVariant(documento_.NumeroDocumento.right(kLargoDocumento)) : textoNulo())
    << (conDocumento ? texto(documento_.ControlDocumento.right(kLargoDocumento)) : textoNulo())
    << (conDocumento ? instante(fechaDocumento_) : instante(QDateTime()))
    << (conDocumento ? QVariant(documento_.TipoDocumento) : enteroNulo())
    << QVariant(concepto_.left(kLargoDescripcion)) << monto_.toStringFijo()
    << (conISLRRetenido_ ? QVariant(islrRetenido_.toStringFijo()) : textoNulo())
    << (conIVARetenido_ ? QVariant(ivaRetenido_.toStringFijo()) : textoNulo())
    << (conComision_ ? comision_.aVariant() : textoNulo())
    << (conRetencionBanco ? QVariant(ISLRRetenidoSujetoConcepto) : textoNulo())
    << (conRetencionBanco ? QVariant(ISLRRetenidoSujetoPersoneria) : enteroNulo())
    << (conRetencionBanco ? QVariant(ISLRRetenidoSujetoDomicilio) : enteroNulo())
    << texto(ISLRRetenidoBancoConcepto)
    << (!descuento_.esCero() ? QVariant(descuento_.toStringFijo()) : textoNulo()) << texto(idBanco)
    << texto(idCuentaBancaria);
  qint32 n = 0;
  clsSentenciaPreparada*& linea = Sentencias ? Sentencias->linea : sinCache.linea;
  if (!linea) linea = &db_.SentenciaReutilizableSilenciosa(kSqlLinea);
  // The line must add exactly one row; any other count is treated as a failure even without an SQL
  // error.
  if (!linea->Ejecutar(v, &n) || n != 1) {
    // Taken before the event is logged, so the same text reaches both the log and motivo_ whatever
    // the logging does to the connection's last error.
    const QString error = db_.UltimoError().text();
    EventosZel::Eventos_RegistrarMensaje(QString(), LogError,
                                         QStringLiteral("Error al registrar preAsientoContable: ") + error);
    motivo_ = QStringLiteral("No se pudo guardar la línea %1 del asiento %2: %3")
                  .arg(numeroSubAsiento_)
                  .arg(NumeroAsiento)
                  .arg(error);
    return false;
  }
  return true;
}
