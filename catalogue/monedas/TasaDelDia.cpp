/*
 * Finds the exchange rate of a foreign currency for one day, asking the user for it when none is
 * stored. The context (date, country, local currency, user) is gathered first and then held by the
 * object, and the read and the insert both build their key from it, so a rate written here is
 * found by the next read. The flow is read, ask, insert; when the insert fails, a second read
 * decides between another station's rate and a real error. The event log is written last, after a
 * successful insert.
 */
#include "monedas/TasaDelDia.h"

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "RestriccionesSQL.h"
#include "ServiciosCompania.h"
#include "ServiciosMonedas.h"
#include "ServiciosSeguridad.h"

namespace {
const QString kMascaraFechaCorta = QStringLiteral("dd-mmm-yy");
constexpr int kErrorAgregar = 15002;

// Security's clock comes first, then a query for the server's present time. This machine's date is
// the last resort, used when neither gives a valid time, because a station with a wrong clock
// would otherwise file the rate under another day.
QDate fechaDelServidor(clsDB& db) {
  const QDateTime reloj = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  if (reloj.isValid()) return reloj.date();
  clsRecordset rs;
  if (db.AbrirRs(rs, QStringLiteral("SELECT ") + db.Sintaxis().AhoraServidor() + QStringLiteral(" AS Ahora"),
                 {.avisarError = false}) &&
      !rs.Eof()) {
    const QDateTime ahora = rs.FechaHora(QStringLiteral("Ahora"));
    if (ahora.isValid()) return ahora.date();
  }
  return QDate::currentDate();
}
}  // namespace

// The date is taken once, here. An object kept past midnight would go on reading and storing under
// the former day, so build a new context for each request, as ServiciosDineroMonedas does.
TasaDelDia::Contexto TasaDelDia::ContextoActual(clsDB& db) {
  Contexto c;
  c.hoy = fechaDelServidor(db);
  c.pais = Servicio<ServiciosCompania>()->DatosCompania().idPais;
  c.monedaLocal = Servicio<ServiciosMonedas>()->MonedaActual();
  c.usuario = UsuarioActual::nombre();
  return c;
}

// The five columns that single out a rate. The date is compared by equality and written as
// midnight, exactly as the insert below writes it; a time of day in either place would make them
// miss each other.
QString TasaDelDia::condicion(const QString& extranjera, const QString& mercado) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral(" WHERE Fecha = ") + s.Fecha(QDateTime(c_.hoy, QTime(0, 0))) +
         QStringLiteral(" AND idPais = ") + s.Strg(c_.pais, false) + QStringLiteral(" AND idMercado = ") +
         s.Strg(mercado, false) + QStringLiteral(" AND MonedaLocal = ") + s.Strg(c_.monedaLocal, false) +
         QStringLiteral(" AND MonedaExtranjera = ") + s.Strg(extranjera, false);
}

std::optional<Monto> TasaDelDia::Leer(const QString& extranjera, const QString& mercado, bool avisarError) const {
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT Factor FROM TasasDeCambio") + condicion(extranjera, mercado),
                   {.avisarError = avisarError}))
    return std::nullopt;
  // No row and a failed read give the same empty result; the caller can tell them apart only by
  // the message shown.
  if (rs.Eof()) return std::nullopt;
  return rs.MontoCampo(QStringLiteral("Factor"));
}

// Only a suggestion for the input box, so a failed read stays silent. A missing row, a Null factor
// and a factor of 0 or less all end as 0.
Monto TasaDelDia::TasaPropuesta(const QString& extranjera) const {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT FactorConversion FROM Monedas WHERE idMoneda = ?"), {extranjera},
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof() || rs.EsNulo(QStringLiteral("FactorConversion")))
    return Monto();
  const Monto factor = Monto::desdeVariant(rs.Valor(QStringLiteral("FactorConversion"))).value_or(Monto());
  return factor > Monto() ? factor : Monto();
}

QString TasaDelDia::Pregunta(const QString& extranjera) const {
  return QStringLiteral("Favor introduzca la tasa de cambio de la moneda ") + extranjera +
         QStringLiteral(" correspondiente a la fecha ") + FormatoValores::formatear(c_.hoy, kMascaraFechaCorta);
}

bool TasaDelDia::ObtenerTasaDeCambio(const QString& extranjera, Monto& factor, const QString& mercado) {
  // A failed read is shown and then taken as a missing rate.
  if (const std::optional<Monto> leida = Leer(extranjera, mercado)) {
    factor = *leida;
    return true;
  }
  // The rate typed here is the one every station uses today. The user
  // starts from the currency's standing rate, which is what he most often
  // confirms.
  QString texto = TasaPropuesta(extranjera).aTextoLocal();
  // The text goes in as the proposal and comes back as the answer. On cancel, factor has not been
  // touched yet.
  if (!ServicioMensajes::actual().InputBox(Pregunta(extranjera), QString(), texto)) return false;
  const std::optional<Monto> tecleada = Monto::leer(texto);
  // Set before the check: unreadable text leaves 0 in factor and a typed -5 leaves -5, both with a
  // false result, so callers must look at the result before using it.
  factor = tecleada.value_or(Monto());
  if (!tecleada || *tecleada <= Monto()) return false;

  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The factor is handed over in ten-thousandths: 58.25 goes as 582500.
  const QString insertar =
      s.SentenciaInsertar(QStringLiteral("TasasDeCambio"),
                          {{QStringLiteral("Fecha"), s.Fecha(QDateTime(c_.hoy, QTime(0, 0)))},
                           {QStringLiteral("idPais"), s.Strg(c_.pais, false)},
                           {QStringLiteral("idMercado"), s.Strg(mercado, false)},
                           {QStringLiteral("MonedaLocal"), s.Strg(c_.monedaLocal, false)},
                           {QStringLiteral("MonedaExtranjera"), s.Strg(extranjera, false)},
                           {QStringLiteral("Factor"), s.CampoMonedaMoneda(tecleada->diezmilesimas())},
                           {QStringLiteral("CreadoPor"), s.Strg(c_.usuario)}});
  qint32 filas = 0;
  if (!db_.EjecutarSQL(insertar, &filas, {.avisarError = false}) || filas != 1) {
    // Another station stored today's rate first: that one holds for
    // everybody, the one typed here is dropped.
    if (const std::optional<Monto> otra = Leer(extranjera, mercado, false)) {
      // If another station stored 58.50 while 58.75 was typed here, this caller gets 58.50 and
      // true, and no event is logged for the 58.75.
      factor = *otra;
      return true;
    }
    const QSqlError error = db_.UltimoError();
    QString mensaje =
        RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(error, s.SintaxisSQL() == esSQL_MySQL, insertar));
    // An error with no text of its own is shown in the words of the database driver.
    if (mensaje.isEmpty()) mensaje = error.text();
    ServicioMensajes::MsgBox(TextosFichas::texto(kErrorAgregar) + u'\n' + mensaje, vb::Exclamation,
                             TextosFichas::producto());
    return false;
  }
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEvento, kEvento,
      QStringLiteral("Tasa de cambio ") + extranjera + QStringLiteral(": ") + tecleada->toString() +
          QStringLiteral(" (") + c_.monedaLocal + QStringLiteral(", ") + mercado + QStringLiteral(")"),
      0, extranjera, 0, &db_);
  return true;
}
