/*
 * Builds the SQL of two listings of the event log, chosen by report key. Preparar takes the period
 * from a dialog for one key and from the run's parameters for the other, then has Detallado or
 * Contado write the SELECT, adds the period and group conditions, and closes the statement with
 * the matching grouping or order before handing it to the run's context. The order matters:
 * conditions must follow the FROM clause and precede GROUP BY or ORDER BY. A single shared
 * instance is registered under both keys at load time.
 */
#include "RamaRegistroEventos.h"

#include "RamaConstructorReporte1.h"
#include "RegistroRamaReporte1.h"

#include "ConsultaListadoReporte.h"
#include "IAplicacion.h"
#include "IIntervalos.h"
#include "PeriodoSeccionResumen.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/clsZelReportes.h"

namespace {
// The registrations at the end of the file repeat these two numbers as literals, so both places
// change together.
constexpr int kRegistroEventos = 67;
constexpr int kSeccionEventos = 10;
// The column caption of the details (string 35598).
constexpr const char *kDetalles = "DETALLES";
} // namespace

bool RamaRegistroEventos::Prepara(const QString &modulo,
                                  const QString &clave) const {
  return modulo == QLatin1String("REPORTES") &&
         (clave ==
              RegistroConstructoresReporte::ClaveNumerada(kRegistroEventos) ||
          clave ==
              RegistroConstructoresReporte::ClaveNumerada(kSeccionEventos));
}

DeclaracionParametros
RamaRegistroEventos::Declaracion(const QString &modulo,
                                 const QString &clave) const {
  DeclaracionParametros d;
  // Prepara is tested too, so the same key in another module declares nothing.
  if (Prepara(modulo, clave) &&
      clave == RegistroConstructoresReporte::ClaveNumerada(kSeccionEventos))
    PeriodoSeccionResumen::Declarar(d, true);
  return d;
}

void RamaRegistroEventos::Detallado(const clsSQLSyntaxEngine &s,
                                    ConsultaListadoReporte &q) {
  // An event whose type has no row still shows its code.
  q << QStringLiteral("SELECT Eventos.idEvento AS cpoCODIGO, Eventos.Fecha AS "
                      "cpoFECHA, Eventos.RealizadoPor AS cpoUSUARIO, "
                      "Eventos.Descripcion AS cpoDETALLES, ") +
           s.Concat({QStringLiteral("COALESCE(Eventos.NombreCorto, ") +
                         s.StrgNulo() + QLatin1Char(')'),
                     s.Strg(QStringLiteral(": ")),
                     QStringLiteral("COALESCE(Tipos_Eventos.Descripcion, ") +
                         s.StrgNulo() + QLatin1Char(')')}) +
           QStringLiteral(" AS cpoDESCRIPCION, ") +
           s.Strg(QString::fromLatin1(kDetalles)) +
           QStringLiteral(" AS lblcpoDETALLE FROM Eventos LEFT JOIN "
                          "Tipos_Eventos ON Eventos.Tipo = "
                          "Tipos_Eventos.idClasificacionEvento");
}

void RamaRegistroEventos::Contado(ConsultaListadoReporte &q) {
  // The counted rows keep the column names of the detailed ones with other contents: cpoCODIGO
  // holds the event's short code instead of its id, and cpoDETALLES a number instead of a text.
  // Count skips nulls, so a group whose NombreCorto is null shows 0.
  q << QStringLiteral("SELECT Eventos.NombreCorto AS cpoCODIGO, "
                      "Tipos_Eventos.Descripcion AS cpoDESCRIPCION, "
                      "Count(Eventos.NombreCorto) AS cpoDETALLES FROM Eventos "
                      "LEFT JOIN Tipos_Eventos ON Eventos.Tipo = "
                      "Tipos_Eventos.idClasificacionEvento");
}

bool RamaRegistroEventos::Preparar(clsZelReportes &reportes,
                                   ContextoCorridaReporte &contexto) {
  const clsSQLSyntaxEngine *s = reportes.Sintaxis();
  IAplicacion *app = reportes.Aplicacion();
  if (!s || !app) {
    contexto.Motivo = QStringLiteral("sin base de datos");
    return false;
  }
  QString usuario, grupo, vendedor;
  // Only grupo is used here; it decides below whether negative types are listed.
  app->DatosUsuario(usuario, grupo, vendedor);

  ConsultaListadoReporte q;
  bool contado = false;
  if (contexto.ClaveReporte ==
      RegistroConstructoresReporte::ClaveNumerada(kRegistroEventos)) {
    // The whole days the user chooses; the dialog's own condition is not
    // used, its dates are bound.
    QString condicionDialogo, descriptor;
    QDateTime desde, hasta;
    if (!ConsultaListadoReporte::Intervalos(contexto)->form_qryIntervalo(
            QStringLiteral("Fecha"), condicionDialogo, descriptor, {}, 0, {},
            desde, hasta, false, false))
      return false;
    // Both ends are bound into the query, so a period lacking either one ends the run.
    if (!desde.isValid() || !hasta.isValid())
      return false;
    contexto.DescripcionFiltro = descriptor;
    Detallado(*s, q);
    q.CondicionPeriodo(QStringLiteral("Eventos.Fecha"), desde, hasta);
  } else {
    const std::optional<PeriodoSeccionResumen> periodo =
        PeriodoSeccionResumen::Leer(contexto.Parametros);
    if (!periodo) {
      contexto.Motivo = QStringLiteral("sin período");
      return false;
    }
    // The limit itself is still detailed: 7 days list every event, 8 days give one row per code
    // and type description.
    contado = periodo->Dias() > kDiasDetallados;
    if (contado)
      Contado(q);
    else
      Detallado(*s, q);
    // The period supplies both the condition and its values, so the placeholders and what is bound
    // to them stay in step.
    q.Condicion(periodo->Condicion(QStringLiteral("Eventos.Fecha")),
                periodo->Valores());
  }
  // Events of a negative type are the administrators' only.
  if (grupo != QLatin1String("ADMIN"))
    q.Condicion(QStringLiteral("Eventos.Tipo >= 0"));
  if (contado)
    q << QStringLiteral(
        " GROUP BY Eventos.NombreCorto, Tipos_Eventos.Descripcion ORDER BY "
        "Eventos.NombreCorto, "
        "Tipos_Eventos.Descripcion");
  else
    q << QStringLiteral(" ORDER BY Eventos.Fecha, Eventos.idEvento");
  q.Entregar(contexto);
  return true;
}

namespace {
// Builder I picks it by its tests' keys.
const std::shared_ptr<RamaRegistroEventos> g_rama =
    std::make_shared<RamaRegistroEventos>();
// g_rama is defined above the registrations because objects of one source file are initialised in
// order; each registration wraps the same instance.
const RegistroRamaReporte1
    g_registro0({67}, std::make_shared<RamaConstructorReporte1>(g_rama));
const RegistroRamaReporte1
    g_registro1({10}, std::make_shared<RamaConstructorReporte1>(g_rama));
} // namespace
