/*
 * Turns the user's report choices into a numbered request with named parameters, and turns those
 * parameters back into SQL. The asking half fills solicitud_ and hands it to the printing service;
 * the static ConsultaReporte reads the same parameter names and rebuilds the query options from
 * them. Both halves must therefore agree on each name and on what its absence means: no idActor,
 * for instance, stands for all parties. motivo_ is cleared at the start of each report and keeps
 * the reason the last one was not printed, when one was given.
 */
#include "cuentas/ReportesEstadoCuenta.h"

#include "cambios/UsuarioActual.h"

#include "cuentas/ClaseCuenta.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/ConsultaEstadoCuenta.h"
#include "cuentas/IPreguntasMovimientoCuenta.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

namespace {

// The company, the branches open to the user when every company was asked
// for, and the advances' answer.
void valoresComunes(ParametrosReporte& p, const ReportesEstadoCuenta::Contexto& c,
                    const ConsultaEstadoCuenta::Opciones& o) {
  p.Codigo(QStringLiteral("idCompania"), c.idCompania);
  p.Codigo(QStringLiteral("idSedeCompania"), c.idSede);
  p.Indicador(QStringLiteral("TodasLasCompanias"), o.todasLasCompanias);
  // The user's code travels only when all companies were asked for; otherwise ConsultaReporte
  // reads the parameter as absent.
  if (o.todasLasCompanias) p.Codigo(QStringLiteral("Usuario"), o.usuario);
  p.Indicador(QStringLiteral("IncluirAdelantos"), o.incluirAdelantos);
}

}  // namespace

QString IImpresionReportesCuenta::NoDisponible() {
  return QStringLiteral("La impresión de los estados de cuenta no está disponible en esta instalación.");
}

// Two different failures return false: with no report engine motivo is filled, but when Reporte
// itself fails motivo stays as it came, since that call is not given it.
bool IImpresionReportesCuenta::Imprimir(const IServicioReportes::Solicitud& solicitud, QString& motivo) {
  auto reportes = Servicio<IServicioReportes>();
  if (!reportes->Disponible()) {
    motivo = NoDisponible();
    return false;
  }
  return reportes->Reporte(solicitud);
}

ReportesEstadoCuenta::ReportesEstadoCuenta(clsDB& db, Contexto contexto, IPreguntasMovimientoCuenta& preguntas)
    : db_(db), contexto_(std::move(contexto)), preguntas_(preguntas) {}

ReportesEstadoCuenta::Resultado ReportesEstadoCuenta::EmitirEstadoCuentaCxC(qint32 alcance) {
  return estado(1, alcance, QStringLiteral("Estado de Cuenta"), true);
}

ReportesEstadoCuenta::Resultado ReportesEstadoCuenta::EmitirEstadoCuenta(qint32 tab, qint32 alcance) {
  // Slot 0 is a filler so that the tab number indexes the titles directly; the range check below
  // must come before the lookup.
  static const char* const kTitulos[] = {"", "Estado Cuentas por Cobrar", "Cuentas por Pagar a Proveedores",
                                         "Cuentas por Pagar a Personal"};
  if (tab < 1 || tab > 3) return Resultado::Ignorado;
  return estado(tab, alcance, QString::fromUtf8(kTitulos[tab]), false);
}

// Shared path of both statement entries: check the scope and tab, ask the questions, then build
// the request and print. Ignorado means the arguments made no sense and nothing was asked;
// Cancelado means a question was left without a usable answer.
ReportesEstadoCuenta::Resultado ReportesEstadoCuenta::estado(qint32 tab, qint32 alcance, const QString& titulo,
                                                             bool variasCompanias) {
  motivo_.clear();
  if (alcance != 0 && alcance != 1) return Resultado::Ignorado;
  const DatosClaseCuenta* clase = DatosClaseCuenta::PorNumero(tab);
  if (!clase) return Resultado::Ignorado;
  ConsultaEstadoCuenta::Opciones o;
  o.todos = alcance == 1;
  o.preguntarIncluirAdelantos = true;
  o.incluirAdelantos = true;
  o.habilitarVariasCompanias = variasCompanias;
  o.usuario = UsuarioActual::nombre();
  // The statement's questions (advances, every company) are asked here; the
  // report composes its query from their answers.
  ConsultaEstadoCuenta::Actor actor;
  // The SQL text itself is not sent on: it is only tested for being empty, which ends the report
  // as cancelled. What goes on are the answers held in o, so o must be read after this call and
  // not before.
  const QString sql = ConsultaEstadoCuenta::CadenaSQLReporteCuentas(
      db_.Sintaxis(), clase->codigo, clase->columna, contexto_.actor[tab], contexto_.idCompania, contexto_.idSede, o,
      actor);
  if (sql.isEmpty()) return Resultado::Cancelado;
  const qint32 eleccion = preguntas_.ElegirOpcion(
      QStringLiteral("¿Cómo desea presentar el reporte?"),
      {QStringLiteral("Estado de Cuenta Detallado"), QStringLiteral("Estado de Cuenta Resumido")}, 1);
  if (eleccion != 1 && eleccion != 2) return Resultado::Cancelado;
  // Reset only once both questions are answered, so a cancelled statement leaves the previous
  // request readable through Solicitud().
  solicitud_ = {};
  solicitud_.Numero = eleccion == 1 ? kDetallado : kResumido;
  solicitud_.Titulo = titulo;
  solicitud_.VistaPrevia = true;
  ParametrosReporte& p = solicitud_.Parametros;
  p.Entero(QStringLiteral("ClaseCuenta"), tab);
  // Leaving idActor out is what marks a report on all parties; an empty code sent here would still
  // count as one party.
  if (!o.todos) p.Codigo(QStringLiteral("idActor"), contexto_.actor[tab]);
  valoresComunes(p, contexto_, o);
  return imprimir(true);
}

// A modo other than 0 or 1 is not rejected: campo stays empty, nothing is asked, no Modo is sent,
// and the planning prints without grouping or subtitle.
ReportesEstadoCuenta::Resultado ReportesEstadoCuenta::PlanificacionCobranzasCxC(qint32 modo) {
  motivo_.clear();
  ConsultaEstadoCuenta::Opciones o;
  QString subtitulo;
  QString campo, consulta, tituloElemento, prompt;
  if (modo == 0) {
    subtitulo = QStringLiteral("Planificación por Cobrador");
    campo = QStringLiteral("Cobrador");
    consulta = QStringLiteral("SELECT DISTINCT Cobrador FROM MovimientoCuenta WHERE Cobrador IS NOT NULL");
    tituloElemento = QStringLiteral("Cobrador");
    prompt = QStringLiteral("Favor seleccione si desea especificar un cobrador");
  } else if (modo == 1) {
    subtitulo = QStringLiteral("Planificación por Rutas de Entrega");
    campo = QStringLiteral("idRuta");
    consulta = QStringLiteral("SELECT idRuta FROM RutasVenta");
    tituloElemento = QStringLiteral("Ruta");
    prompt = QStringLiteral("Favor seleccione si desea especificar una ruta");
  }
  solicitud_ = {};
  ParametrosReporte& p = solicitud_.Parametros;
  if (!campo.isEmpty()) {
    p.Entero(QStringLiteral("Modo"), modo);
    QString clave;
    // A cancelled picker does not stop the report: it only sets no condition.
    if (preguntas_.PedirElemento(db_, campo, consulta, tituloElemento, prompt, clave)) {
      // A picker accepted with an empty key differs by mode: by route it limits the report to
      // branches that have a route, by collector it adds no condition.
      if (!clave.isEmpty())
        p.Codigo(modo == 0 ? QStringLiteral("idCobrador") : QStringLiteral("idRuta"), clave);
      else if (modo == 1)
        p.Indicador(QStringLiteral("SoloConRuta"), true);
    }
  }
  o.todos = true;
  o.incluirAdelantos = true;
  p.Entero(QStringLiteral("ClaseCuenta"), static_cast<qint64>(ClaseCuenta::Cobrar));
  valoresComunes(p, contexto_, o);
  p.TextoMostrado(QStringLiteral("Subtitulo"), subtitulo);
  solicitud_.Numero = kPlanificacion;
  solicitud_.Titulo = QStringLiteral("Cobranzas");
  solicitud_.VistaPrevia = true;
  return imprimir(false);
}

// The reverse of the request building: each option is recovered from its parameter, and an unknown
// report number or account class yields an empty query.
QString ReportesEstadoCuenta::ConsultaReporte(const clsSQLSyntaxEngine& sx, qint16 numero, const ParametrosReporte& p) {
  const DatosClaseCuenta* clase = DatosClaseCuenta::PorNumero(static_cast<qint32>(p.LeerEntero(QStringLiteral("ClaseCuenta"))));
  if (!clase || (numero != kDetallado && numero != kResumido && numero != kPlanificacion)) return {};
  ConsultaEstadoCuenta::Opciones o;
  const QString idActor = p.LeerCodigo(QStringLiteral("idActor"));
  o.todos = !p.Tiene(QStringLiteral("idActor"));
  o.todasLasCompanias = p.LeerIndicador(QStringLiteral("TodasLasCompanias"));
  o.usuario = p.LeerCodigo(QStringLiteral("Usuario"));
  // When the parameter is missing, advances are included, matching the value both report paths
  // start from.
  o.incluirAdelantos = p.LeerIndicador(QStringLiteral("IncluirAdelantos"), true);
  if (numero == kPlanificacion) {
    o.soloMostrarVencimientos = true;
    // The default of -1 keeps a missing Modo apart from 0, which would otherwise select the
    // collector grouping.
    const qint64 modo = p.LeerEntero(QStringLiteral("Modo"), -1);
    if (modo == 0) {
      // Both modes fill the same cpo column names from different sources, so one report layout
      // serves collectors and routes alike. The sort starts with the grouping column to keep each
      // group's rows together.
      o.agregarSelect = QStringLiteral(
          ", MC.Cobrador AS cpoIDZONACOBRADOR, Personal.Nombre as cpoNOMBREZONACOBRADOR, TA.Direccion as cpoRUTASEDE, "
          "TA.Representante as cpoRUTAREPRESENTANTE, TA.Telefonos as cpoRUTATELEFONO ");
      o.sustituirOrden = QStringLiteral(" ORDER BY MC.Cobrador ASC, MC.idCliente ASC, MC.Vencimiento ASC");
      if (p.Tiene(QStringLiteral("idCobrador")))
        o.agregarWhere = QStringLiteral("MC.Cobrador = ") + sx.Strg(p.LeerCodigo(QStringLiteral("idCobrador")));
    } else if (modo == 1) {
      // The branch's address and phones are the customer branch's own: the
      // address rows of a branch hold only its route and places.
      o.agregarSelect = QStringLiteral(
          ", CSD.idRuta AS cpoIDZONACOBRADOR, CSD.idRuta as cpoNOMBREZONACOBRADOR, CS.Direccion as cpoRUTASEDE, "
          "CS.PersonaContacto as cpoRUTAREPRESENTANTE, CS.Telefonos AS cpoRUTATELEFONO ");
      o.sustituirOrden = QStringLiteral(" ORDER BY CSD.idRuta ASC, MC.idCliente ASC, MC.Vencimiento ASC");
      o.agregarCamposSedes = true;
      if (p.Tiene(QStringLiteral("idRuta")))
        o.agregarWhere = QStringLiteral("CSD.idRuta = ") + sx.Strg(p.LeerCodigo(QStringLiteral("idRuta")));
      else if (p.LeerIndicador(QStringLiteral("SoloConRuta")))
        o.agregarWhere = QStringLiteral("CSD.idRuta IS NOT NULL");
    }
  }
  ConsultaEstadoCuenta::Actor actor;
  return ConsultaEstadoCuenta::CadenaSQLReporteCuentas(sx, clase->codigo, clase->columna, idActor,
                                                       p.LeerCodigo(QStringLiteral("idCompania")),
                                                       p.LeerCodigo(QStringLiteral("idSedeCompania")), o, actor);
}

// An empty motivo_ is never shown, even with avisar set; the caller then learns of the failure
// only from NoImpreso.
ReportesEstadoCuenta::Resultado ReportesEstadoCuenta::imprimir(bool avisar) {
  if (Servicio<IImpresionReportesCuenta>()->Imprimir(solicitud_, motivo_)) return Resultado::Impreso;
  if (avisar && !motivo_.isEmpty()) ServicioMensajes::MsgBox(motivo_, vb::Information, Seguridad::NombreProducto());
  return Resultado::NoImpreso;
}
