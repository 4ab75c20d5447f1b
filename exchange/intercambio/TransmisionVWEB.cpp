#include "intercambio/TransmisionVWEB.h"

#include <QList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/LoteTransporte.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsVWEBCapacidadesCliente.h"

namespace {

// One company branch in the web exchange.
struct SedeTransmision {
  QString compania;
  QString sede;
  QString inventario;
};

using Capacidad = bool (clsVWEBCapacidadesCliente::*)() const;

}  // namespace

bool TransmisionVWEB::ComunicarTodo(bool MostrarVentana, bool DumpearXML) {
  c_.NotificarEvento(QStringLiteral("Creando lista de Compañías"));
  // The whole list is read before the first exchange: the answers applied
  // while a company transmits may change these rows, and the run must not
  // depend on that (nor keep a recordset open across the exchanges).
  const QString lote = c_.Contexto().companiaLote.trimmed().toLower();
  QList<SedeTransmision> sedes;
  {
    clsRecordset rs;
    const QString sql = QStringLiteral(
                            "SELECT idCompania, idCompaniaSede, Inv FROM CompaniasSede WHERE AplicaVelmoraWeb = ") +
                        c_.DB().Sintaxis().sTrue() + QStringLiteral(" ORDER BY idCompania, idCompaniaSede");
    if (!c_.DB().AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) {
      c_.AgregarUC(QStringLiteral("No se pudo leer la lista de compañías: ") + c_.DB().UltimoError().text());
      c_.LiberarTransmision();
      return false;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      SedeTransmision s{rs.Valor(0).toString(), rs.Valor(1).toString(), rs.Valor(2).toString()};
      // The company code of a batch run is compared without case, as the
      // lot close of the transmission compares it, on either engine.
      if (!lote.isEmpty() && s.compania.trimmed().toLower() != lote) continue;
      sedes.append(s);
    }
  }

  bool ok = !sedes.isEmpty();
  for (const SedeTransmision& s : sedes) {
    c_.EstablecerCompaniaVWEB(s.compania, s.sede, s.inventario);
    if (!TransmitirCompania(MostrarVentana, DumpearXML)) {
      ok = false;
      break;
    }
  }
  // The reservation lasts only as long as the transmission: another run of
  // this computer may transmit once this one has ended, however it ended.
  c_.LiberarTransmision();
  return ok;
}

bool TransmisionVWEB::TransmitirCompania(bool MostrarVentana, bool DumpearXML) {
  // 1-3: prepared. A failure here leaves at once: there is no session to
  // close and nothing to report.
  c_.setTokenSesion(QString());
  c_.setModoPaso(DumpearXML);
  if (!c_.ComprobarRequerimientos()) return false;
  c_.MostrarVentanas = MostrarVentana;
  if (!c_.ComprobarOtrasTransmisiones()) return false;
  if (!c_.EsperarConexion()) return false;
  emit c_.NuevaConexionIniciada(c_.CompaniaVWEBDescripcion());

  // 4-5: version and session.
  if (c_.ConfirmarPaso(QStringLiteral("Chequear Versión"))) {
    bool actualizacionOrdenada = false;
    if (!c_.ChequearVersionOK(actualizacionOrdenada)) return false;
  }
  if (c_.ConfirmarPaso(QStringLiteral("Iniciar Sesion"))) {
    QString mensaje;
    QString sumario;
    if (!c_.IniciarSesionOK(MostrarVentana, mensaje, sumario, false)) return false;
  }

  // What this branch may send and receive, as the login read it. Capabilities
  // read for another branch, or none at all (a step-mode run that declined
  // the login before any login of this client), allow nothing.
  const clsVWEBCapacidadesCliente* capacidades = c_.Capacidades();
  if (capacidades != nullptr &&
      (capacidades->NombreCompania() != c_.CompaniaVWEB() || capacidades->NombreSede() != c_.CompaniaSedeVWEB()))
    capacidades = nullptr;
  const auto puede = [capacidades](Capacidad capacidad) {
    return capacidades != nullptr && (capacidades->*capacidad)();
  };

  // Every step below must succeed for the transmission to end with
  // success; a step that fails does not stop the next ones, except the
  // first flush of pending responses and a lost connection, which go
  // straight to the logout.
  bool ok = true;
  const auto fallo = [&ok](bool resultado) {
    if (!resultado) ok = false;
  };
  // A step run after a connectivity wait; false when the wait failed.
  const auto paso = [this, &fallo](const QString& nombre, const auto& trabajo) {
    if (!c_.EsperarConexion()) return false;
    if (c_.ConfirmarPaso(nombre)) fallo(trabajo());
    return true;
  };
  bool actualizacionOrdenada = false;

  [&] {
    // 6: the documents saved so far travel in this transmission.
    const QString lote = c_.Contexto().companiaLote.trimmed().toLower();
    if (puede(&clsVWEBCapacidadesCliente::PtoCerrarLoteSiempreAntesDeTransmitir) && !lote.isEmpty() &&
        lote == c_.CompaniaVWEB().trimmed().toLower()) {
      c_.NotificarEvento(QStringLiteral("Cerrar lote abierto"));
      fallo(LoteTransporte::AbrirNuevoLote(c_.DB(), c_.DB().Sintaxis(), c_.CompaniaVWEB(), c_.CompaniaSedeVWEB()) >
            0);
    }
    // 7
    if (c_.ConfirmarPaso(QStringLiteral("Vaciar Respuesta")) && !c_.VaciarRespuesta()) {
      ok = false;
      return;
    }
    // 8
    if (puede(&clsVWEBCapacidadesCliente::PtoVelmoraRecibeUnificacionSeguridad) &&
        !paso(QStringLiteral("Consultar Seguridad"), [&] {
          return c_.ConsultarFuncion(QStringLiteral("Seguridad"), false, actualizacionOrdenada,
                                     QStringLiteral("Descargar información de seguridad"));
        })) {
      ok = false;
      return;
    }
    // 9
    if (!paso(QStringLiteral("Purgar Traslados"), [&] {
          return c_.ConsultarFuncion(QStringLiteral("TrasladosPuntoAPuntoAprobados"), false, actualizacionOrdenada,
                                     QStringLiteral("Consultando autorizaciones de traslados aprobadas"));
        })) {
      ok = false;
      return;
    }
    // 10
    if (puede(&clsVWEBCapacidadesCliente::PtoVelmoraRecibeUnificacionCodigos) &&
        !paso(QStringLiteral("Codigos Renombrados"), [&] { return c_.Consultar_RenombrarCodigos(); })) {
      ok = false;
      return;
    }
    // 11
    if (!paso(QStringLiteral("Vaciar Respuesta 2"), [&] { return c_.VaciarRespuesta(); })) {
      ok = false;
      return;
    }
    // 12: every page, with the pending responses sent after each.
    if (!paso(QStringLiteral("Recibir Cambios Items"), [&] {
          return c_.ConsultarFuncion(QStringLiteral("CambiosItemsEnServidor"), true, actualizacionOrdenada,
                                     QStringLiteral("Consultando cambios de Items realizados en servidor"));
        })) {
      ok = false;
      return;
    }
    // 13
    if ((puede(&clsVWEBCapacidadesCliente::PtoVelmoraEnviaReporteDiarioInventario) ||
         puede(&clsVWEBCapacidadesCliente::PtoVelmoraEnviaReporteDiarioVentas)) &&
        !paso(QStringLiteral("Reportar Predata"), [&] { return c_.ReportarPredataVWEB(); })) {
      ok = false;
      return;
    }
    // 14: the closed lots.
    if (puede(&clsVWEBCapacidadesCliente::PtoPerteneceAOrganizacion) &&
        puede(&clsVWEBCapacidadesCliente::PtoVCLOUDHomologado) &&
        !paso(QStringLiteral("Subir Lotes"), [&] { return c_.SubirLotes(); })) {
      ok = false;
      return;
    }
    // 15
    if (!paso(QStringLiteral("Vaciar Respuesta 3"), [&] { return c_.VaciarRespuesta(); })) {
      ok = false;
      return;
    }
    // 16
    c_.LimpiarMarcasDepartamentos();
  }();

  // 17-18: the session closed and the outcome told. A logout that fails
  // leaves the session open on the service: the transmission did not end
  // well either.
  if (c_.ConfirmarPaso(QStringLiteral("Cerrar Sesion"))) fallo(c_.CerrarSesionOK());
  c_.NotificarEvento((ok ? QStringLiteral("Transmisión finalizada con éxito para la compañía ")
                         : QStringLiteral("Transmisión finalizada con errores para la compañía ")) +
                     c_.CompaniaVWEB() + QLatin1Char('.'));
  return ok;
}
