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

qint64 TransmisionVWEB::lotesPendientes() const {
  clsRecordset rs;
  if (!c_.DB().AbrirRsParam(rs,
                            QStringLiteral("SELECT COUNT(*) FROM LoteTransporteSubida WHERE idCompania = ? AND "
                                           "idSedeCompania = ? AND Cerrado = 1 AND Procesado = 0"),
                            {c_.CompaniaVWEB(), c_.CompaniaSedeVWEB()}, {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return -1;
  return rs.Valor(0).toLongLong();
}

bool TransmisionVWEB::TransmitirCompania(bool MostrarVentana, bool DumpearXML) {
  // 1-3: prepared. A failure here leaves at once: there is no session to
  // close and nothing to report.
  c_.setTokenSesion(QString());
  c_.ReiniciarResumen();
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
  // Each step that does not do its work is told in one line: declined by
  // the user in step mode (no failure), or refused or not answered by the
  // service (a failure).
  const auto noCompletado = [this](const QString& nombre) {
    if (nombre == QLatin1String("Subir Lotes") && c_.Resumen().sinConexion) return;  // told by the upload
    c_.NotificarEvento(QStringLiteral("El paso \"") + nombre + QStringLiteral("\" no se completó: ") +
                       (c_.UltimoError().isEmpty() ? QStringLiteral("el servicio VelmoraCloud no aceptó la solicitud")
                                                   : c_.UltimoError()));
  };
  const auto confirmado = [this](const QString& nombre) {
    if (c_.ConfirmarPaso(nombre)) return true;
    c_.NotificarEvento(QStringLiteral("Paso \"") + nombre + QStringLiteral("\" omitido a petición del usuario"));
    return false;
  };
  const auto paso = [&](const QString& nombre, const auto& trabajo) {
    if (!c_.EsperarConexion()) return false;
    if (confirmado(nombre) && !trabajo()) {
      ok = false;
      noCompletado(nombre);
    }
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
    if (confirmado(QStringLiteral("Vaciar Respuesta")) && !c_.VaciarRespuesta()) {
      ok = false;
      noCompletado(QStringLiteral("Vaciar Respuesta"));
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
    // 14: the closed lots. A point the service does not take lots from
    // says so; one that has lots waiting and is not homologated has not
    // sent its documents, which is no success.
    if (capacidades != nullptr && !puede(&clsVWEBCapacidadesCliente::PtoPerteneceAOrganizacion)) {
      c_.NotificarEvento(QStringLiteral("Este punto no pertenece a una organización en VelmoraCloud: sus lotes no "
                                        "se envían"));
    } else if (capacidades != nullptr && !puede(&clsVWEBCapacidadesCliente::PtoVCLOUDHomologado)) {
      const qint64 pendientes = lotesPendientes();
      c_.NotificarEvento(QStringLiteral("Este punto no está homologado en VelmoraCloud: no se enviaron los lotes "
                                        "cerrados pendientes") +
                         (pendientes >= 0 ? QStringLiteral(" (") + QString::number(pendientes) + QLatin1Char(')')
                                          : QString()) +
                         QStringLiteral("; homologue el punto desde la prueba de conexión al servidor"));
      if (pendientes != 0) ok = false;
    } else if (capacidades != nullptr && !paso(QStringLiteral("Subir Lotes"), [&] { return c_.SubirLotes(); })) {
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
  const auto& r = c_.Resumen();
  c_.NotificarEvento(QStringLiteral("Enviados %1 lotes con %2 documentos; aplicadas %3 respuestas del servicio")
                         .arg(r.lotes)
                         .arg(r.documentos)
                         .arg(r.respuestas));
  c_.NotificarEvento((ok ? QStringLiteral("Transmisión finalizada con éxito para la compañía ")
                         : QStringLiteral("Transmisión finalizada con errores para la compañía ")) +
                     c_.CompaniaVWEB() + QLatin1Char('.'));
  return ok;
}
