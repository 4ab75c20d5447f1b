/*
 * Drives the exchanges that a user or a batch mode asks for through one shared client, c_, which
 * supplies the session, the database, the cancel flag and the activity text. Paged exchanges build
 * a new request for each page and stop at kPaginasMax; the menu board and the entry downloads
 * follow the service's "more" flag and succeed only once it is cleared, while the inventory cut
 * follows the item code that each answer returns. ActualizarMB and CargarCorteInventario open a
 * session around their pages and close it afterwards. AgregarDatosMaestros only fills a request
 * that its caller posts, and the clean-up works on the local database alone.
 */
#include "intercambio/IntercambiosVWEB.h"

#include <QDate>
#include <QList>

#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/ContenidoLote.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/clsConexionVWEB.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "mensajes/ServicioMensajes.h"
#include "numeros/Monto.h"

namespace {

QString textoLogico(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }

// The master tables of a company's first lot, in the order the service
// applies them; a filter by the client's company where one is given.
struct TablaMaestra {
  // The name is joined into the SQL as it stands, so it has to remain a constant of this code and
  // never come from input.
  const char* tabla;
  const char* filtro;  // nullptr: every row
};
// A filter needs exactly one "?", because AgregarDatosMaestros binds one value for it, the
// company. The CuentasBancos row becomes "SELECT * FROM CuentasBancos WHERE idCompania = ?", while
// Zonas is read whole with no parameter.
constexpr TablaMaestra kTablasMaestras[] = {
    {"RutasVenta", nullptr},
    {"CorrelativoSerie", nullptr},
    {"Zonas", nullptr},
    {"OperacionCaja", nullptr},
    {"ErogacionBancos", nullptr},
    {"Impuestos", nullptr},
    {"Cajas", nullptr},
    {"Bancos", nullptr},
    {"FormasDePago", nullptr},
    {"TarjetasDeCredito", nullptr},
    {"CuentasBancos", "idCompania = ?"},
    {"PuntosDePago", "idCBDestino IN (SELECT idCB FROM CuentasBancos WHERE idCompania = ?)"},
};

}  // namespace

// --- The menu board.

bool IntercambiosVWEB::ActualizarMB(bool& Actualizar) {
  // The session token is cleared before any check, so it is gone even when the call ends early.
  c_.setTokenSesion(QString());
  Actualizar = false;
  if (!c_.ComprobarRequerimientos()) return false;
  // An interactive run: no connectivity wait, the service's errors shown.
  c_.MostrarVentanas = true;
  c_.MostrarMensajesErrorVentanas = true;
  // The board changes what the point sells: never while a transmission of
  // this computer runs.
  if (!c_.ComprobarOtrasTransmisiones()) return false;
  // From here to the release there is no early return: a failed version check, login or page still
  // reaches LiberarTransmision. A new exit in between would have to release as well.
  bool ok = false;
  bool actualizacion = false;
  if (c_.ChequearVersionOK(actualizacion)) {
    QString mensaje;
    QString sumario;
    // Only a session that was opened is closed: a failed version check or
    // login leaves nothing open at the service.
    if (c_.IniciarSesionOK(true, mensaje, sumario, false)) {
      // When the answer cannot be emptied the board is not asked for, yet the session is still
      // closed below.
      if (c_.VaciarRespuesta()) ok = ConsultarMenuBoard();
      c_.CerrarSesionOK();
    }
  }
  c_.LiberarTransmision();
  return ok;
}

// A variable that cannot be read gives "0", the same as a point that has no board yet. The type
// and length are filled by Get_Variable and not used.
QString IntercambiosVWEB::FechaMenuBoard() {
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  if (!c_.DB().Get_Variable(QStringLiteral("MBACT"), tipo, texto, largo)) return QStringLiteral("0");
  return texto;
}

bool IntercambiosVWEB::ConsultarMenuBoard() {
  c_.NotificarEvento(QStringLiteral("ADVERTENCIA: NO REALICE NINGUNA FACTURACION HASTA QUE SE TERMINE ESTE PROCESO"));
  c_.NotificarEvento(QStringLiteral("Consultando nuevos cambios en el Menu Board."));
  bool ok = false;
  // hayMas starts true so that the first page is asked for, and it also decides the result. A
  // single page that clears it gives true; a cancel before the first page, or 10000 pages that all
  // say "more", leaves it set and gives false.
  bool hayMas = true;
  for (int pagina = 0; hayMas && pagina < kPaginasMax && !c_.Cancelado(); ++pagina) {
    clsConexionVWEBXML& s = c_.NuevaSolicitud();
    s.IniciarDocumento(QStringLiteral("ActualizarMB"), c_.FechaHoraServidor().date(), -1);
    // Each page carries the stamp the pages before it left.
    s.XMLAgregarNodo(s.NodoContenido(), QStringLiteral("fechamb"), FechaMenuBoard());
    QDate fecha;
    QString estado;
    QString codigo;
    qint32 restantes = 0;
    if (!s.ProcesarConsulta(hayMas, fecha, estado, codigo, restantes)) {
      // A board cut off after its first pages is not a board received.
      ok = false;
      break;
    }
    c_.CederControl();
    c_.AgregarUC(s.UC());
    ok = true;
  }
  // Paging still pending (bound reached or cancelled): not complete.
  if (hayMas) ok = false;
  c_.NotificarEvento(ok ? QStringLiteral("Descarga de Menu Board realizada con éxito")
                        : QStringLiteral("ERROR: No se pudo completar la descarga datos del Menu Board, o bien, ya "
                                         "se tienen los datos más recientes del mismo."));
  c_.AgregarUC(QStringLiteral("Consultar MenuBoard B2B: ") + textoLogico(ok));
  return ok;
}

// --- The inventory cut.

void IntercambiosVWEB::CargarCorteInventario(bool mMostrar) {
  // A session that was not prepared is not closed. Once it is open, the close below runs however
  // the download ends.
  if (!c_.PrepararSesion(true)) return;
  c_.MostrarVentanas = mMostrar;
  // Asked with the session open but before any page: no transaction is
  // open while the user answers.
  DescargarCorteInventario(CodigoInicialCorte());
  c_.CerrarSesionOK();
}

// Reads at most one item, just to learn whether there are any. With an empty table or a failed
// read the user is not asked, and the cut starts from the first item.
QString IntercambiosVWEB::CodigoInicialCorte() {
  clsRecordset rs;
  if (!c_.DB().AbrirRs(rs, c_.DB().Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idItem FROM Items")),
                       {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return QString();
  // Closed before the question, so that no cursor stays open while the user takes time to answer.
  rs.Close();
  QString codigo;
  // Cancelled or unattended: from the first item.
  if (!ServicioMensajes::actual().InputBox(
          QStringLiteral("Favor introduzca el código de Item a partir del cual desea comenzar la descarga"),
          QStringLiteral("Item"), codigo))
    return QString();
  // An answer of blanks becomes empty, which also means the first item.
  return codigo.trimmed();
}

// codigo is the paging cursor: it goes out in the request, and EnviarConsulta replaces it with the
// item to go on from. Starting empty, an answer of "A10" makes the next page start at A10; if that
// page answers "A10" again, or nothing, the loop ends.
void IntercambiosVWEB::DescargarCorteInventario(QString codigo) {
  qint32 restantes = 0;
  for (int pagina = 0; pagina < kPaginasMax && !c_.Cancelado(); ++pagina) {
    clsConexionVWEBXML& s = c_.NuevaSolicitud();
    s.MostrarVentanas = false;
    s.IniciarDocumento(QStringLiteral("CargarCorteInventario"), c_.FechaHoraServidor().date(), -1, codigo);
    QString etiqueta = codigo.isEmpty() ? QStringLiteral("Procesar primer Item.")
                                        : QStringLiteral("Procesar Item ") + codigo + QLatin1Char('.');
    // The count comes from the previous answer, so the first page shows none even when the user
    // gave a code. Later labels read like "Procesar Item A10. Restan 25".
    if (!codigo.isEmpty() && restantes > 0) etiqueta += QStringLiteral(" Restan ") + QString::number(restantes);
    c_.NotificarEvento(etiqueta);
    bool hayMas = true;
    QDate fecha;
    bool conexion = false;
    // Kept before the call, which overwrites codigo; without this copy a service that repeats the
    // same item could not be noticed.
    const QString anterior = codigo;
    // hayMas is passed because the call needs it, but it does not steer this loop.
    if (!c_.EnviarConsulta(s, etiqueta, hayMas, fecha, conexion, codigo, restantes)) break;
    // The end, or a service that sends the client back to where it was.
    if (codigo.isEmpty() || codigo == anterior) break;
  }
}

// --- Documents downloaded into a goods entry.

bool IntercambiosVWEB::ConsultarEntrada(const QString& funcion, const QString& etiqueta,
                                        const std::function<void(clsConexionVWEBXML&)>& contenido,
                                        clsRenglonESInventario* renglones, bool& HuboConexionInternet) {
  // Reset before the first check, so a call that ends before sending anything reports no
  // connection.
  HuboConexionInternet = false;
  if (!c_.XML4OK(true)) return false;
  bool ok = false;
  bool hayMas = true;
  for (int pagina = 0; hayMas && pagina < kPaginasMax && !c_.Cancelado(); ++pagina) {
    // Each page gets a fresh request over the same collection, so the lines of successive pages
    // gather in one place.
    clsConexionVWEBXML& s = c_.NuevaSolicitud(renglones);
    s.IniciarDocumento(funcion, c_.FechaHoraServidor().date(), -1);
    contenido(s);
    QDate fecha;
    bool conexion = false;
    QString codigo;
    qint32 restantes = 0;
    const bool enviada = c_.EnviarConsulta(s, etiqueta, hayMas, fecha, conexion, codigo, restantes);
    // Once true it stays true. If page 1 connects and page 2 does not, the result is false with a
    // connection reported, which the caller can tell from a service that was never reached.
    HuboConexionInternet = HuboConexionInternet || conexion;
    if (!enviada) {
      // The lines of the pages before are only part of the document.
      ok = false;
      break;
    }
    c_.CederControl();
    ok = true;
  }
  // Reaching the page limit or cancelling leaves hayMas set, and the pages received by then do not
  // count as a document.
  if (hayMas) ok = false;
  return ok;
}

// The result is written to the activity text whether or not a page was sent.
bool IntercambiosVWEB::Consultar_EntradaPedido(const QString& idPedido, clsRenglonESInventario* renglones,
                                               bool& HuboConexionInternet) {
  const bool ok = ConsultarEntrada(
      QStringLiteral("ConsultarEntradasInventario"), QString(),
      [&](clsConexionVWEBXML& s) { s.XMLAgregarNodo(s.NodoContenido(), QStringLiteral("pedido"), idPedido); },
      renglones, HuboConexionInternet);
  c_.AgregarUC(QStringLiteral("Consultar Entrada Pedido VWEB: ") + textoLogico(ok));
  return ok;
}

bool IntercambiosVWEB::Consultar_EntradaVenta(qint32 TipoDoc, qint32 NumeroDocumento,
                                              clsRenglonESInventario* renglones, bool& HuboConexionInternet) {
  const bool ok = ConsultarEntrada(
      QStringLiteral("ConsultarEntradasVentas"), QStringLiteral("Descargar documento de venta"),
      [&](clsConexionVWEBXML& s) {
        s.XMLAgregarNodo(s.NodoContenido(), QStringLiteral("tipo"), static_cast<qint64>(TipoDoc));
        s.XMLAgregarNodo(s.NodoContenido(), QStringLiteral("numero"), static_cast<qint64>(NumeroDocumento));
      },
      renglones, HuboConexionInternet);
  c_.AgregarUC(QStringLiteral("Consultar Entrada Venta VWEB: ") + textoLogico(ok));
  return ok;
}

// --- A goods entry reported.

bool IntercambiosVWEB::Procesar_EnviarEntradaInventario(qint32 idEntrada, bool MostrarMensajeError) {
  (void)MostrarMensajeError;
  // Returns false without posting anything when the entry has no row to report: already marked
  // complete, its movement not done, annulled, or without lines, since the inner join then yields
  // nothing.
  if (!c_.ComprobarRequerimientos()) return false;
  clsDB& db = c_.DB();
  const QString verdadero = db.Sintaxis().sTrue();
  // The entry's header fields repeat on each line's row. vwebCompleto needs its own NULL test
  // because in SQL NULL <> true is not true, and an entry not yet marked would be left out.
  const QString sql =
      QStringLiteral("SELECT M.vwebidMovimientoInventario AS cpoCodigo, M.idItem AS cpoIdItem, M.Cant AS cpoCant, "
                     "M.idUnidad AS cpoUnidad, I.idIngreso AS cpoIdIngreso, I.Documento AS cpoDocumento, "
                     "I.NumeroControl AS cpoControl, I.NumeroPedido AS cpoPedido, I.FechaValidacion AS cpoFecha, "
                     "I.GranTotal AS cpoTotalGeneral, I.vwebCodigoMovimiento AS cpoCodigoIngresoB2B "
                     "FROM MovimientoInventario_A M INNER JOIN IngresoMercancia I ON I.idIngreso = M.idIngreso "
                     "WHERE (I.vwebCompleto IS NULL OR I.vwebCompleto <> ") +
      verdadero + QStringLiteral(") AND I.MovimientoRealizado = ") + verdadero + QStringLiteral(" AND I.Anulado <> ") +
      verdadero + QStringLiteral(" AND I.idIngreso = ? ORDER BY M.vwebidMovimientoInventario");
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, {idEntrada}, {.soloAvance = true, .avisarError = false})) return false;
  if (rs.Eof()) return false;

  clsConexionVWEBXML& s = c_.NuevaSolicitud();
  s.IniciarDocumento(QStringLiteral("ReportarEntradaPedido"), c_.FechaHoraServidor().date(), -1);
  pugi::xml_node contenido = s.NodoContenido();
  // Writes a field as text according to its column type, for a value whose form should follow the
  // column.
  const auto texto = [&rs](const char* campo) {
    const QString c = QString::fromLatin1(campo);
    return FormasValorIntercambio::TextoCampo(rs.Valor(c), rs.Tipo(c));
  };
  // The header is taken from the first row, before the loop below moves on; the record set is
  // forward-only and cannot come back to it.
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoIdIngreso"), rs.Largo(QStringLiteral("cpoIdIngreso")));
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoDocumento"), rs.Texto(QStringLiteral("cpoDocumento")));
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoControl"), rs.Texto(QStringLiteral("cpoControl")));
  // A missing validation date goes as an empty node, not as a made-up date.
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoFecha"),
                   rs.EsNulo(QStringLiteral("cpoFecha"))
                       ? QString()
                       : FormasValorIntercambio::FechaHora(rs.FechaHora(QStringLiteral("cpoFecha"))));
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoTotalGeneral"), rs.MontoCampo(QStringLiteral("cpoTotalGeneral")));
  // An entry the service never numbered goes as 0.
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoCodigoIngresoB2B"), rs.Largo(QStringLiteral("cpoCodigoIngresoB2B")));
  s.XMLAgregarNodo(contenido, QStringLiteral("cpoPedido"), rs.Texto(QStringLiteral("cpoPedido")));

  // The lines are written after the piece total, which needs them all.
  pugi::xml_document lineas;
  // The lines are built in a document of their own while the total is summed, since the rows can
  // be read only once.
  pugi::xml_node renglones = lineas.append_child("renglones");
  Monto piezas;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto cantidad = rs.MontoCampo(QStringLiteral("cpoCant"));
    pugi::xml_node r = s.XMLAgregarNodoVacio(renglones, QStringLiteral("renglon"));
    s.XMLAgregarNodo(r, QStringLiteral("cpoCodigo"), texto("cpoCodigo"));
    s.XMLAgregarNodo(r, QStringLiteral("cpoIdItem"), rs.Texto(QStringLiteral("cpoIdItem")));
    s.XMLAgregarNodo(r, QStringLiteral("cpoCant"), cantidad);
    s.XMLAgregarNodo(r, QStringLiteral("cpoUnidad"), rs.Texto(QStringLiteral("cpoUnidad")));
    // The total adds quantities as they stand, whatever their unit: lines of 2 and 3.5 give Piezas
    // 5.5.
    piezas += cantidad;
  }
  s.XMLAgregarNodo(contenido, QStringLiteral("Piezas"), piezas);
  // append_copy makes a deep copy, so the request keeps its lines after the local document is
  // destroyed on return.
  contenido.append_copy(renglones);
  return s.ProcesarConsulta();
}

// --- The code renames.

bool IntercambiosVWEB::Consultar_RenombrarCodigos() {
  // The update flag that ConsultarFuncion fills is dropped; the caller gets only its result.
  c_.NotificarEvento(QStringLiteral("Renombrar códigos pendientes"));
  bool actualizacion = false;
  return c_.ConsultarFuncion(QStringLiteral("RenombrarCodigos"), false, actualizacion);
}

// --- Pieces of the transmission.

bool IntercambiosVWEB::AgregarDatosMaestros(DocumentoSolicitud& solicitud) {
  // True here means that nothing is pending, not that something was added.
  if (c_.DatosMaestrosEnviados()) return true;
  clsDB& db = c_.DB();
  ContenidoLote contenido(db, {}, {}, [this] { c_.CederControl(); });
  const QString compania = c_.CompaniaVWEB();
  // On false the request may already hold the tables before the failed one, so it is only part of
  // the master data.
  for (const TablaMaestra& t : kTablasMaestras) {
    const QString tabla = QString::fromLatin1(t.tabla);
    // A master list this database does not keep has nothing to send; a
    // list it keeps and cannot read fails the lot.
    if (!db.ExisteTabla(tabla)) {
      c_.AgregarUC(QStringLiteral("Datos maestros: la tabla ") + tabla + QStringLiteral(" no existe"));
      continue;
    }
    QString sql = QStringLiteral("SELECT * FROM ") + tabla;
    QVariantList parametros;
    if (t.filtro) {
      sql += QStringLiteral(" WHERE ") + QString::fromLatin1(t.filtro);
      // The company is bound as a parameter and not joined into the text; a table without a filter
      // leaves the list empty.
      parametros << compania;
    }
    if (!contenido.AgregarRegistrosSQL(sql, solicitud, solicitud.Predata(), tabla, parametros)) return false;
  }
  return true;
}

void IntercambiosVWEB::LimpiarMarcasDepartamentos() {
  c_.NotificarEvento(QStringLiteral("Limpiando Marcas y Departamentos que no están relacionados"));
  clsDB& db = c_.DB();
  // Starts with a space because it is joined directly after "WHERE" in each deletion.
  const QString recibido = QStringLiteral(" vwebRecibido = ") + db.Sintaxis().sTrue();
  // Only what the service brought and nothing refers to any longer: never a
  // row made here, never the default one, never one that a row of another
  // table still names (a refused delete would undo the whole clean-up).
  const QString sentencias[] = {
      QStringLiteral("DELETE FROM Marcas WHERE") + recibido +
          QStringLiteral(" AND idMarca <> ? "
                         "AND NOT EXISTS (SELECT 1 FROM Items I WHERE I.idMarca = Marcas.idMarca) "
                         "AND NOT EXISTS (SELECT 1 FROM MaterialTecnico T WHERE T.idMarca = Marcas.idMarca)"),
      QStringLiteral("DELETE FROM Departamentos WHERE") + recibido +
          QStringLiteral(" AND idDepartamento <> ? "
                         "AND NOT EXISTS (SELECT 1 FROM Items I WHERE I.idDepartamento = Departamentos.idDepartamento) "
                         "AND NOT EXISTS (SELECT 1 FROM DepartamentosRestriccionVenta R "
                         "WHERE R.idDepartamentoRequerido = Departamentos.idDepartamento) "
                         "AND NOT EXISTS (SELECT 1 FROM ListaDePreciosDepartamentos L "
                         "WHERE L.idDepartamento = Departamentos.idDepartamento) "
                         "AND NOT EXISTS (SELECT 1 FROM MaterialTecnico T "
                         "WHERE T.idDepartamento = Departamentos.idDepartamento)"),
      QStringLiteral("DELETE FROM ClasesDepartamentos WHERE") + recibido +
          QStringLiteral(" AND idClaseDepartamento <> ? "
                         "AND NOT EXISTS (SELECT 1 FROM Departamentos D "
                         "WHERE D.ClaseDepartamento = ClasesDepartamentos.idClaseDepartamento)"),
  };
  // The deletions run in array order inside one transaction, so either all of them stay or none
  // does. Departments go before classes: when a class is named only by an unused department, that
  // department goes first and the class can then go in the same run.
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    // Each statement has a single "?", the key of the default row that must stay, and all three
    // receive the same "DEF".
    for (const QString& sql : sentencias)
      if (!db.EjecutarSQLParam(sql, nullptr, {QStringLiteral("DEF")}, {.avisarError = false})) return false;
    return true;
  });
  // Only a failure leaves a trace in the activity text; the method returns nothing, so its caller
  // carries on either way.
  if (fin != clsDB::FinTransaccion::Confirmada)
    c_.AgregarUC(QStringLiteral("Limpiar Marcas y Departamentos: ") + textoLogico(false));
}
