#include "intercambio/ReportesVWEB.h"

#include <QDateTime>
#include <QList>
#include <QTime>

#include <memory>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/ClientePredataVWEB.h"
#include "intercambio/PredataActividadPunto.h"
#include "intercambio/SolicitudPredataVWEB.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "intercambio/clsConexionVWEBXMLPreData.h"
#include "stock/MinimosInventario.h"

namespace {

QString textoLogico(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

// Movement lines of a sale.
constexpr int kTipoMovimientoVenta = 2;
// Daily inventory snapshots taken by the day's first start.
constexpr int kOrigenInstantaneaDiaria = 1;
// The business events of a day report: sent, failed.
constexpr qint32 kEventoDiaEnviado = 13;
constexpr qint32 kEventoDiaFallido = 14;

const char* const kEventosVentas[] = {"RBVOK", "RBVER"};
const char* const kEventosInventario[] = {"RBIOK", "RBIER"};

}  // namespace

// --- Shared by the reports.

QDate ReportesVWEB::Ayer() const { return c_.FechaHoraServidor().date().addDays(-1); }

QString ReportesVWEB::CondicionDia(const QString& campo, const QDate& dia, QVariantList& parametros) const {
  parametros << QVariant(QDateTime(dia, QTime(0, 0))) << QVariant(QDateTime(dia.addDays(1), QTime(0, 0)));
  return QStringLiteral("(") + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" < ?) ");
}

QString ReportesVWEB::Suma(const QString& expresion, const QString& alias) const {
  // SQLite keeps a DECIMAL as a binary fraction: its sum is taken in whole
  // ten-thousandths, which add exactly.
  if (c_.DB().Sintaxis().SintaxisSQL() == esSQL_SQLite)
    return QStringLiteral("SUM(CAST(ROUND((") + expresion + QStringLiteral(") * 10000) AS INTEGER)) AS ") + alias;
  return QStringLiteral("SUM(") + expresion + QStringLiteral(") AS ") + alias;
}

Monto ReportesVWEB::LeerSuma(const clsRecordset& rs, const QString& alias) const {
  if (rs.EsNulo(alias)) return Monto();
  if (c_.DB().Sintaxis().SintaxisSQL() == esSQL_SQLite) return Monto::desdeDiezmilesimas(rs.Largo(alias));
  return rs.MontoCampo(alias);
}

void ReportesVWEB::RegistrarEventoDia(bool enviado, const EventosDia& eventos, const QDate& dia) {
  Servicio<ServiciosSeguridad>()->RegistrarEvento(
      enviado ? kEventoDiaEnviado : kEventoDiaFallido,
      QString::fromLatin1(enviado ? eventos.enviado : eventos.fallido),
      QStringLiteral("Fecha: ") + ClientePredataVWEB::FechaSistema(dia), 0, QString(), 0, &c_.DB());
}

bool ReportesVWEB::RecorrerDias(const EnvioDia& enviar, const EventosDia& eventos, const QString& resumen,
                                const std::function<void(const QDate&, bool)>& trasDia) {
  bool resultado = true;
  const QDate ayer = Ayer();
  QDate dia = ayer;
  int vecesDia = 0;
  // Only while the loop is still at yesterday may the service take it back.
  bool enAyer = true;
  for (int envios = 1;; ++envios) {
    bool hayMas = false;
    QDate hayMasFecha;
    const bool enviado = enviar(dia, hayMas, hayMasFecha);
    ++vecesDia;
    if (trasDia) trasDia(dia, enviado);
    RegistrarEventoDia(enviado, eventos, dia);
    if (!enviado) {
      resultado = false;
      break;
    }
    // Today is never sent: only a day up to yesterday continues the loop.
    if (!hayMas || !hayMasFecha.isValid() || hayMasFecha > ayer) break;
    QString freno;
    if (!enAyer && hayMasFecha < dia)
      freno = QStringLiteral("el servicio pidió un día anterior (") + ClientePredataVWEB::FechaSistema(hayMasFecha) +
              QStringLiteral(")");
    else if (hayMasFecha == dia && vecesDia >= kMaxEnviosMismoDia)
      freno = QStringLiteral("el servicio volvió a pedir el día ") + ClientePredataVWEB::FechaSistema(dia);
    else if (envios >= kMaxEnviosDias)
      freno = QStringLiteral("se alcanzó el máximo de ") + QString::number(kMaxEnviosDias) +
              QStringLiteral(" días por transmisión");
    else if (c_.Cancelado())
      freno = QStringLiteral("la transmisión fue cancelada");
    if (!freno.isEmpty()) {
      // The service still wants days this run does not send: the report is
      // not complete.
      c_.AgregarUC(QStringLiteral("Envío de días detenido: ") + freno);
      resultado = false;
      break;
    }
    if (hayMasFecha != dia) vecesDia = 0;
    dia = hayMasFecha;
    enAyer = enAyer && dia == ayer;
    c_.CederControl();
  }
  c_.AgregarUC(resumen + textoLogico(resultado));
  return resultado;
}

// --- Day loops.

bool ReportesVWEB::ReportarVentas() {
  c_.NotificarEvento(QStringLiteral("Reportar ventas (Legacy)"));
  return RecorrerDias(
      [this](const QDate& d, bool& m, QDate& f) { return ReportarVentasDia(d, m, f); },
      {kEventosVentas[0], kEventosVentas[1]}, QStringLiteral("ReportarVentas: "), [this](const QDate& d, bool ok) {
        c_.AgregarUC(QStringLiteral("Reportar Ventas Dia: ") + ClientePredataVWEB::FechaSistema(d) +
                     (ok ? QStringLiteral(" OK...") : QStringLiteral(" ERROR...")));
      });
}

bool ReportesVWEB::ReportarInventario() {
  c_.NotificarEvento(QStringLiteral("Reportar inventario (Legacy)"));
  // The minimums the report carries, first brought up to date for the
  // client's inventory.
  MinimosInventario(c_.DB(), c_.InventarioVWEB()).RecalcularMinimos();
  return RecorrerDias([this](const QDate& d, bool& m, QDate& f) { return ReportarInventarioDia(d, m, f); },
                      {kEventosInventario[0], kEventosInventario[1]}, QStringLiteral("Reportar Inventario: "));
}

bool ReportesVWEB::ReportarPredataVWEB() {
  c_.NotificarEvento(QStringLiteral("Transmitiendo Actividad del Punto"));
  // One duplicate memory for the whole run: what went with one day is not
  // sent again with the next.
  ClientePredataVWEB cliente(c_, std::make_shared<clsConexionVWEBXMLPreData>());
  PredataActividadPunto predata(c_.DB(), cliente, c_.CompaniaVWEB(), c_.CompaniaSedeVWEB(), c_.InventarioVWEB());
  return RecorrerDias([&predata](const QDate& d, bool& m, QDate& f) { return predata.SubirPredataDia(d, m, f); },
                      {kEventosVentas[0], kEventosVentas[1]}, QStringLiteral("ReportarPredataVWEB: "));
}

// --- One day of the legacy reports.

bool ReportesVWEB::ReportarVentasDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha) {
  clsDB& db = c_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QVariantList p{c_.CompaniaVWEB(), c_.CompaniaSedeVWEB()};
  const QString enDia = CondicionDia(QStringLiteral("M.Fecha"), dia, p);
  // Each line's amount with its tax, summed line by line.
  const QString sql =
      QStringLiteral("SELECT M.idItem, M.idUnidad, I.Descripcion, I.idMarca, I.idDepartamento, COUNT(*) AS Renglones, ") +
      Suma(QStringLiteral("M.Cant"), QStringLiteral("Cantidad")) + QStringLiteral(", ") +
      Suma(QStringLiteral("M.PrecioTotalNeto - M.DescuentoTotalNeto + M.Impuesto"), QStringLiteral("Monto")) +
      QStringLiteral(", ") + Suma(QStringLiteral("M.Impuesto"), QStringLiteral("TotalImpuestos")) + QStringLiteral(", ") +
      Suma(QStringLiteral("M.PrecioTotalNeto - M.DescuentoTotalNeto"), QStringLiteral("SinImpuesto")) +
      QStringLiteral(", ") + Suma(QStringLiteral("M.DescuentoTotalNeto"), QStringLiteral("Descuentos")) +
      QStringLiteral(", ") + Suma(QStringLiteral("M.PrecioTotalNeto"), QStringLiteral("MontoSinDescuentos")) +
      QStringLiteral(" FROM MovimientoInventario_A M LEFT JOIN Items I ON M.idItem = I.idItem WHERE M.Tipo = ") +
      QString::number(kTipoMovimientoVenta) + QStringLiteral(" AND M.Valido = ") + s.sTrue() +
      QStringLiteral(" AND M.Anulado = ") + s.sFalse() +
      QStringLiteral(" AND M.idCompania = ? AND M.idSedeCompania = ? AND ") + enDia +
      QStringLiteral("GROUP BY M.idItem, M.idUnidad, I.Descripcion, I.idMarca, I.idDepartamento "
                     "ORDER BY M.idItem, M.idUnidad");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, p, {.avisarError = false})) return false;

  clsConexionVWEBXML& sol = c_.NuevaSolicitud();
  sol.IniciarDocumento(QStringLiteral("RecibirVentas"), dia, -1, QString());
  c_.NotificarFecha(dia);
  const QString etiqueta = QStringLiteral("Reportar Ventas Dia ") + ClientePredataVWEB::FechaSistema(dia);
  sol.XMLAgregarNodo(sol.NodoContenido(), QStringLiteral("renglones"), static_cast<qint64>(rs.RecordCount()));
  // A day whose totals cannot be read is not reported as sent.
  if (!AgregarTotalesDia(sol, dia)) {
    c_.AgregarUC(etiqueta + QStringLiteral(" : Error al leer los totales del día"));
    c_.AgregarUC(sol.UC());
    return false;
  }
  pugi::xml_node detalle = sol.XMLAgregarNodoVacio(sol.NodoContenido(), QStringLiteral("detalle"));
  for (; !rs.Eof(); rs.MoveNext()) {
    pugi::xml_node r = sol.XMLAgregarNodoVacio(detalle, QStringLiteral("renglon"));
    sol.XMLAgregarNodo(r, QStringLiteral("idItem"), rs.Texto(QStringLiteral("idItem")));
    sol.XMLAgregarNodo(r, QStringLiteral("idUnidad"), rs.Texto(QStringLiteral("idUnidad")));
    sol.XMLAgregarNodo(r, QStringLiteral("Cantidad"), LeerSuma(rs, QStringLiteral("Cantidad")));
    sol.XMLAgregarNodo(r, QStringLiteral("Monto"), LeerSuma(rs, QStringLiteral("Monto")));
    sol.XMLAgregarNodo(r, QStringLiteral("SinImpuesto"), LeerSuma(rs, QStringLiteral("SinImpuesto")));
    sol.XMLAgregarNodo(r, QStringLiteral("Descuentos"), LeerSuma(rs, QStringLiteral("Descuentos")));
    sol.XMLAgregarNodo(r, QStringLiteral("PVPSinDescuentos"), LeerSuma(rs, QStringLiteral("MontoSinDescuentos")));
    sol.XMLAgregarNodo(r, QStringLiteral("TotalImpuestos"), LeerSuma(rs, QStringLiteral("TotalImpuestos")));
    sol.XMLAgregarNodo(r, QStringLiteral("Descripcion"), rs.Texto(QStringLiteral("Descripcion")));
    sol.XMLAgregarNodo(r, QStringLiteral("idMarca"), rs.Texto(QStringLiteral("idMarca")));
    sol.XMLAgregarNodo(r, QStringLiteral("idDepartamento"), rs.Texto(QStringLiteral("idDepartamento")));
  }
  rs.Close();
  bool huboConexion = false;
  QString codigo;
  qint32 restantes = 0;
  // The post logs the request's activity itself.
  return c_.EnviarConsulta(sol, etiqueta, HayMas, HayMasFecha, huboConexion, codigo, restantes);
}

bool ReportesVWEB::AgregarTotalesDia(clsConexionVWEBXML& solicitud, const QDate& dia) {
  clsDB& db = c_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The client's own company and branch: another point's sales are no part
  // of this point's day.
  QVariantList p{c_.CompaniaVWEB(), c_.CompaniaSedeVWEB()};
  const QString enDia = CondicionDia(QStringLiteral("DiaValidacion"), dia, p);
  const QString sql = QStringLiteral("SELECT ") + Suma(QStringLiteral("SubTotal"), QStringLiteral("SSubTotal")) +
                      QStringLiteral(", ") + Suma(QStringLiteral("Descuentos"), QStringLiteral("SDescuentos")) +
                      QStringLiteral(", ") + Suma(QStringLiteral("OtroDescuento"), QStringLiteral("SOtroDescuento")) +
                      QStringLiteral(", ") + Suma(QStringLiteral("Neto"), QStringLiteral("SNeto")) +
                      QStringLiteral(", ") + Suma(QStringLiteral("Impuestos"), QStringLiteral("SImpuestos")) +
                      QStringLiteral(", ") + Suma(QStringLiteral("GranTotal"), QStringLiteral("SGranTotal")) +
                      QStringLiteral(" FROM Ventas WHERE VentaRealizada = ") + s.sTrue() +
                      QStringLiteral(" AND Anulado = ") + s.sFalse() +
                      QStringLiteral(" AND idCompania = ? AND idSedeCompania = ? AND ") + enDia;
  clsRecordset rs;
  const bool abierta = db.AbrirRsParam(rs, sql, p, {.soloAvance = true, .avisarError = false});
  pugi::xml_node totales = solicitud.XMLAgregarNodoVacio(solicitud.NodoContenido(), QStringLiteral("totales"));
  if (!abierta) return false;
  const struct {
    const char* nodo;
    const char* suma;
  } kTotales[] = {{"SubTotal", "SSubTotal"}, {"Descuentos", "SDescuentos"}, {"OtrosDescuentos", "SOtroDescuento"},
                  {"Neto", "SNeto"},         {"Impuestos", "SImpuestos"},   {"GranTotal", "SGranTotal"}};
  for (const auto& t : kTotales)
    solicitud.XMLAgregarNodo(totales, QString::fromLatin1(t.nodo),
                             rs.Eof() ? Monto() : LeerSuma(rs, QString::fromLatin1(t.suma)));
  return true;
}

bool ReportesVWEB::ReportarInventarioDia(const QDate& dia, bool& HayMas, QDate& HayMasFecha) {
  clsDB& db = c_.DB();
  // The snapshot of the client's inventory, with the minimums of that
  // inventory.
  QVariantList p{c_.InventarioVWEB()};
  const QString enDia = CondicionDia(QStringLiteral("II.Dia"), dia, p);
  const QString sql =
      QStringLiteral("SELECT IID.idItem, IID.idUnidad, ") + Suma(QStringLiteral("IID.Cantidad"), QStringLiteral("CCantidad")) +
      QStringLiteral(", I.ExistenciaMinima AS M1, I.ExistenciaMinima2 AS M2 FROM InstantaneasInventario II "
                     "LEFT JOIN InstantaneasInventario_Detalle IID ON II.Codigo = IID.Codigo "
                     "LEFT JOIN ItemsUnidadesInv I ON (I.Inv = II.Inv AND I.idItem = IID.idItem AND I.idUnidad = "
                     "IID.idUnidad) WHERE II.Inv = ? AND ") +
      enDia + QStringLiteral("AND II.Origen = ") + QString::number(kOrigenInstantaneaDiaria) +
      QStringLiteral(" GROUP BY IID.idItem, IID.idUnidad, I.ExistenciaMinima, I.ExistenciaMinima2 "
                     "ORDER BY IID.idItem, IID.idUnidad");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, p, {.soloAvance = true, .avisarError = false})) return false;
  struct Renglon {
    QString item, unidad;
    Monto cantidad;
    qint64 m1 = 0, m2 = 0;
  };
  QList<Renglon> renglones;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString item = rs.Texto(QStringLiteral("idItem"));
    // A snapshot without lines, or a line without an item, is nothing to
    // report.
    if (item.isEmpty()) continue;
    renglones.append({item, rs.Texto(QStringLiteral("idUnidad")), LeerSuma(rs, QStringLiteral("CCantidad")),
                      rs.Largo(QStringLiteral("M1")), rs.Largo(QStringLiteral("M2"))});
  }
  rs.Close();

  c_.NotificarFecha(dia);
  clsConexionVWEBXML& sol = c_.NuevaSolicitud();
  sol.IniciarDocumento(QStringLiteral("RecibirInventario"), dia, -1, QString());
  sol.XMLAgregarNodo(sol.NodoContenido(), QStringLiteral("renglones"), static_cast<qint64>(renglones.size()));
  pugi::xml_node detalle = sol.XMLAgregarNodoVacio(sol.NodoContenido(), QStringLiteral("detalle"));
  for (const Renglon& r : renglones) {
    pugi::xml_node n = sol.XMLAgregarNodoVacio(detalle, QStringLiteral("renglon"));
    sol.XMLAgregarNodo(n, QStringLiteral("idItem"), r.item);
    sol.XMLAgregarNodo(n, QStringLiteral("idUnidad"), r.unidad);
    sol.XMLAgregarNodo(n, QStringLiteral("Cantidad"), r.cantidad);
    // A minimum not set reads 0.
    sol.XMLAgregarNodo(n, QStringLiteral("M1"), r.m1);
    sol.XMLAgregarNodo(n, QStringLiteral("M2"), r.m2);
  }
  const bool r = sol.ProcesarConsulta(HayMas, HayMasFecha);
  c_.AgregarUC(sol.UC());
  return r;
}

// --- Real-time stock.

bool ReportesVWEB::TRProcesar_EnviarExistencia() {
  clsDB& db = c_.DB();
  clsConexionVWEBXML& sol = c_.NuevaSolicitud();
  sol.IniciarDocumento(QStringLiteral("TRExistencia"), c_.FechaHoraServidor().date(), -1, QString());
  const QString inventario = c_.InventarioVWEB();
  bool error = false;
  bool hayFilas = false;
  // The rows of the client's inventory changed since the last report go out
  // marked 2; a row changed again meanwhile is set back to 0 by its writer
  // and waits for the next report.
  qint32 marcadas = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 2 WHERE Inv = ? AND EnviadoVWEB = 0"),
                           &marcadas, {inventario}, {.avisarError = false})) {
    error = true;
  } else {
    // Rows marked by an earlier report that was not confirmed go again.
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT DISTINCT idItem, ItemCapaCodigo FROM Cantidades WHERE Inv = ? AND "
                                        "EnviadoVWEB = 2 ORDER BY idItem, ItemCapaCodigo"),
                         {inventario}, {.avisarError = false})) {
      error = true;
    } else {
      ClientePredataVWEB cliente(c_, nullptr);
      PredataActividadPunto bloques(db, cliente, c_.CompaniaVWEB(), c_.CompaniaSedeVWEB(), inventario);
      SolicitudPredataVWEB destino(sol);
      for (; !rs.Eof(); rs.MoveNext()) {
        hayFilas = true;
        if (!bloques.AgregarInformacionItem(destino, rs.Texto(QStringLiteral("idItem")),
                                            rs.Texto(QStringLiteral("ItemCapaCodigo")),
                                            QStringLiteral("existencias"), QStringLiteral("Pto"))) {
          error = true;
          break;
        }
      }
    }
  }
  bool resultado = false;
  if (!error && !hayFilas) {
    resultado = true;
  } else if (!error) {
    resultado = sol.ProcesarConsulta();
  }
  c_.AgregarUC(sol.UC());
  c_.AgregarUC(QStringLiteral("TR Enviar Existencia: ") + textoLogico(resultado));
  return resultado;
}

// --- Pending responses and alerts.

bool ReportesVWEB::VaciarRespuesta() {
  c_.NotificarEvento(QStringLiteral("Enviando respuestas"));
  constexpr int kIntentos = 4;
  bool r = false;
  for (int i = 0; i < kIntentos && !r; ++i) {
    r = EnviarRespuestasPendientes();
    c_.CederControl();
  }
  c_.AgregarUC(QStringLiteral("Vaciar Respuesta: ") + textoLogico(r));
  return r;
}

bool ReportesVWEB::EnviarRespuestasPendientes() {
  c_.NotificarEvento(QStringLiteral("Enviar respuestas de solicitudes anteriores pendientes"));
  // The rows are read before any request is made: with none owed, the
  // client's current request (a page being processed) stays as it is.
  struct Pendiente {
    QString id, tipo, resultado, codigoLargo, codigoString;
  };
  QList<Pendiente> pendientes;
  {
    clsRecordset rs;
    if (!c_.DB().AbrirRsParam(rs,
                              QStringLiteral("SELECT idRespuesta, Tipo, Resultado, CodigoLargo, CodigoString FROM "
                                             "ecRespuestaTransaccion ORDER BY Fecha, idRespuesta"),
                              {}, {.soloAvance = true, .avisarError = false}))
      return false;
    for (; !rs.Eof(); rs.MoveNext())
      pendientes.append({rs.Texto(QStringLiteral("idRespuesta")), rs.Texto(QStringLiteral("Tipo")),
                         QString::number(rs.Largo(QStringLiteral("Resultado"))),
                         QString::number(rs.Largo(QStringLiteral("CodigoLargo"))),
                         rs.Texto(QStringLiteral("CodigoString"))});
  }
  if (pendientes.isEmpty()) return true;
  clsConexionVWEBXML& sol = c_.NuevaSolicitud();
  sol.IniciarDocumento(QStringLiteral("respuestatransaccion"), c_.FechaHoraServidor().date(), -1, QString());
  pugi::xml_node respuestas = sol.XMLAgregarNodoVacio(sol.NodoContenido(), QStringLiteral("respuestas"));
  for (const Pendiente& p : pendientes) {
    pugi::xml_node r = sol.XMLAgregarNodoVacio(respuestas, QStringLiteral("respuesta"));
    sol.XMLAgregarNodo(r, QStringLiteral("idRespuesta"), p.id);
    sol.XMLAgregarNodo(r, QStringLiteral("Tipo"), p.tipo);
    sol.XMLAgregarNodo(r, QStringLiteral("Resultado"), p.resultado);
    sol.XMLAgregarNodo(r, QStringLiteral("CodigoLargo"), p.codigoLargo);
    sol.XMLAgregarNodo(r, QStringLiteral("CodigoString"), p.codigoString);
  }
  const bool resultado = sol.ProcesarConsulta();
  c_.AgregarUC(sol.UC());
  return resultado;
}

bool ReportesVWEB::EnviarAlertas() {
  bool actualizacion = false;
  return c_.ConsultarFuncion(QStringLiteral("enviaralertas"), false, actualizacion, QString());
}
