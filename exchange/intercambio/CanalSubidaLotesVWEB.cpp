/*
 * Hands the lot upload's calls to the exchange client, whose current request is the only state of
 * a lot in progress besides the function name kept here. IniciarSolicitud must come before
 * EnviarConsulta, which posts whatever request is then current and fails when there is none.
 */
#include "intercambio/CanalSubidaLotesVWEB.h"

#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"

namespace {
const QString kSubirLote = QStringLiteral("ACL_SubirLote_Inventario");
}  // namespace

DocumentoSolicitud* CanalSubidaLotesVWEB::IniciarSolicitud(const QString& funcion, qint32 lote) {
  // Without a valid server time no request is created and the earlier function name stays.
  const QDateTime ahora = c_.FechaHoraServidor();
  if (!ahora.isValid()) return nullptr;
  funcion_ = funcion;
  clsConexionVWEBXML& s = c_.NuevaSolicitud();
  s.IniciarDocumento(funcion, ahora.date(), lote, QString());
  return &s.Documento();
}

bool CanalSubidaLotesVWEB::EnviarConsulta(const QString& etiqueta) {
  clsConexionVWEBXML* s = c_.SolicitudActual();
  if (!s) return false;
  bool hayMas = false;
  QDate fecha;
  bool huboConexion = false;
  QString codigo;
  qint32 restantes = 0;
  const bool ok = c_.EnviarConsulta(*s, etiqueta, hayMas, fecha, huboConexion, codigo, restantes);
  // Lots of other functions leave the flag as it was.
  if (ok && funcion_ == kSubirLote) c_.setDatosMaestrosEnviados(true);
  return ok;
}

void CanalSubidaLotesVWEB::NotificarEvento(const QString& texto) { c_.NotificarEvento(texto); }

void CanalSubidaLotesVWEB::LoteCambiado(qint32 lote) { emit c_.LoteCambiado(lote); }

bool CanalSubidaLotesVWEB::SinRespuesta() const { return c_.SinRespuesta(); }

QString CanalSubidaLotesVWEB::DireccionServicio() const {
  return c_.servidor() + QLatin1Char(':') + QString::number(c_.Puerto());
}

void CanalSubidaLotesVWEB::Esperar(int ms) { c_.Esperar(ms); }
