/*
 * Takes one answer document from the exchange service through analysis, optional preparation and
 * application, and reports each stage as activity text and signals. Activar starts the run: the
 * header under "meta" yields an action name, and that exact name is the key into the tables of
 * preparations and handlers. The answer must be loaded and the point's fields set before that,
 * because an offline package is compared with them. Preparation runs before the processor opens
 * its transaction, and the handler runs inside it. The offline flag adds three steps: the package
 * must belong to this database and point, must not touch security or the program, and is recorded
 * as applied along with its data.
 */
#include "intercambio/SincronizacionXML.h"

#include <QSet>

#include <algorithm>
#include <exception>
#include <limits>

#include "cifrado/clsEncriptor.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "intercambio/AccionesRespuesta.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/RespuestasServidor.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kTituloValidacion = QStringLiteral("Error de validación");
const QString kTituloNoAplicar = QStringLiteral("No se puede aplicar archivo");
const QString kAplicadoAntes = QStringLiteral(
    "Este archivo de transporte fue aplicado a este sistema en una ocasión anterior y no se puede repetir el proceso");
const QString kRechazoSeguridad = QStringLiteral(
    "Este archivo de transporte trae cambios de usuarios, grupos, permisos, contraseñas o del programa. Esos cambios "
    "solo se reciben en línea, del servidor VelmoraCloud; el archivo no se aplicó.");
// The security tables that only an online answer may change.
const QSet<QString> kTablasSeguridad = {QStringLiteral("usuarios"), QStringLiteral("grupos"),
                                        QStringLiteral("permisos"), QStringLiteral("permisostemp"),
                                        QStringLiteral("grupospermisos")};
// A longer activity text starts again empty, as the window's box does.
constexpr int kLimiteTextoProceso = 45000;

}  // namespace

// This name and the next two are compared with and looked up by exact text, so a change in an
// accent or a capital would stop the dispatcher from recognising the action.
QString SincronizacionXML::AccionActualizacionPrograma() {
  return QStringLiteral("Descargar actualización del programa");
}
QString SincronizacionXML::AccionAfirmativa() { return QStringLiteral("Procesar respuesta afirmativa Servidor"); }
QString SincronizacionXML::AccionPerfilesSeguridad() { return QStringLiteral("Recibir Perfiles de Seguridad"); }

SincronizacionXML::SincronizacionXML(clsDB& db, EntornoSincronizacionXML& entorno, QObject* padre)
    : QObject(padre), db_(db), entorno_(entorno) {
  registrarManejadoresPropios();
}

SincronizacionXML::~SincronizacionXML() = default;

void SincronizacionXML::registrarManejadoresPropios() {
  // This action needs no local work, so its handler just reports success and the normal path
  // completes. An offline package is still recorded, because aplicar does that before calling the
  // handler.
  RegistrarManejador(QStringLiteral("Recibir Pedido del Proveedor VelmoraWeb"),
                     [](SincronizacionXML&) { return true; });
  RegistrarManejador(QStringLiteral("Recibir respuestas del Servidor VelmoraWeb"),
                     &RespuestasServidor::ProcesarRespuestasServidor);
  RegistrarManejador(QStringLiteral("Marcar Ingreso de Mercancía Local como Reportado al Servidor"),
                     &RespuestasServidor::MarcarIngresoEntregado);
  RegistrarManejador(QStringLiteral("Validación existencias subidas al Servidor"),
                     &RespuestasServidor::ConfirmarExistenciasEnviadas);
  // Three validation answers share one handler. The names are plain char literals with accents, so
  // they go through fromUtf8 to match the QString keys used in the lookup.
  for (const char* a : {"Validación de ventas subidas al Servidor", "Validación de inventario subido al Servidor",
                        "Validación de datos subidos al Servidor"})
    RegistrarManejador(QString::fromUtf8(a), &RespuestasServidor::ValidarDatosSubidos);
  RegistrarManejador(QStringLiteral("Verificar lote previamente enviado al Servidor"),
                     &RespuestasServidor::VerificarLoteEnviado);
  RegistrarManejador(QStringLiteral("Iniciar Sesión en VelmoraWeb"), &RespuestasServidor::RecibirInicioSesion);
  RegistrarManejador(QStringLiteral("Descargar Corte de Inventario de base de datos anterior"),
                     &RespuestasServidor::DescargarCorteInventario);
}

void SincronizacionXML::RegistrarManejador(const QString& accion, Manejador manejador) {
  manejadores_.insert(accion, std::move(manejador));
}

// --- Opening.

bool SincronizacionXML::XML(const QByteArray& respuesta) { return documento_.Cargar(respuesta); }

// The offline flag is set only once the unpacked content has loaded as a document, so a cancelled
// or unreadable package leaves the processor in its earlier mode. It must happen before Activar,
// since the package checks and the applied record depend on the flag.
bool SincronizacionXML::AbrirArchivoFueraDeLineaOK() {
  QByteArray contenido;
  if (!entorno_.DesempaquetarRespuesta(DocumentoRespuesta::ArchivoPaquete(), contenido)) return false;
  if (!XML(contenido)) return false;
  fueraDeLinea_ = true;
  return true;
}

// --- Readers.

pugi::xml_node SincronizacionXML::nodo(const char* ruta, pugi::xml_node contexto) const {
  // An empty context means the root element, so "meta/tipo" is looked up directly below it. With
  // no document loaded the root is empty too, and the result is an empty node rather than an
  // error.
  if (!contexto) contexto = documento_.Raiz();
  if (!contexto || !ruta) return {};
  try {
    const pugi::xpath_node n = contexto.select_node(ruta);
    // An XPath that selects an attribute gives an empty node here, so the readers can only reach
    // element values.
    return n.node();
  } catch (const std::exception&) {
    // A path the handler wrote wrongly finds nothing.
    return {};
  }
}

QString SincronizacionXML::textoNodo(pugi::xml_node n, bool descifrar) const {
  QString t = QString::fromUtf8(n.text().get());
  if (descifrar && !t.isEmpty()) {
    bool exito = false;
    t = clsEncriptor().Decrypt(t, exito);
  }
  return t;
}

// A missing node sets the target to 0 and returns false. A node that is present returns true even
// when its text is unusable: "abc" or "3000000000", which does not fit in 32 bits, leaves the
// target unchanged. Callers that need to notice bad text must preset the target.
bool SincronizacionXML::LeerValorLargo(const char* ruta, qint32& destino, bool descifrar,
                                       pugi::xml_node contexto) const {
  const pugi::xml_node n = nodo(ruta, contexto);
  if (!n) {
    destino = 0;
    return false;
  }
  if (const auto v = FormasValorIntercambio::LeerEntero(textoNodo(n, descifrar)))
    if (*v >= std::numeric_limits<qint32>::min() && *v <= std::numeric_limits<qint32>::max())
      destino = static_cast<qint32>(*v);
  return true;
}

bool SincronizacionXML::LeerValorLogico(const char* ruta, bool& destino, bool descifrar,
                                        pugi::xml_node contexto) const {
  // Starting from 0 makes unreadable text come out as false while the node still counts as found.
  // A value of 2 is false as well.
  qint32 v = 0;
  const bool hallado = LeerValorLargo(ruta, v, descifrar, contexto);
  destino = v == 1;
  return hallado;
}

bool SincronizacionXML::LeerValorMoneda(const char* ruta, Monto& destino, bool descifrar,
                                        pugi::xml_node contexto) const {
  const pugi::xml_node n = nodo(ruta, contexto);
  // As with the integers, absence resets the amount to its default, while text that is not a
  // decimal keeps the caller's amount and still returns true.
  if (!n) {
    destino = Monto();
    return false;
  }
  if (const auto v = FormasValorIntercambio::LeerDecimal(textoNodo(n, descifrar))) destino = *v;
  return true;
}

bool SincronizacionXML::LeerValorTexto(const char* ruta, QString& destino, bool descifrar, pugi::xml_node contexto,
                                       bool traducir) const {
  const pugi::xml_node n = nodo(ruta, contexto);
  if (!n) {
    destino.clear();
    return false;
  }
  destino = textoNodo(n, descifrar);
  // The translation goes by the name of the node found, not by the path, so a path of "." on an
  // idItem node still uses the item aliases.
  if (traducir) TraducirCodigo(QString::fromUtf8(n.name()), destino);
  return true;
}

bool SincronizacionXML::LeerValorFecha(const char* ruta, QDate& destino, bool descifrar,
                                       pugi::xml_node contexto) const {
  const pugi::xml_node n = nodo(ruta, contexto);
  // Unlike the other readers, a missing node does not reset the target here, so the caller's date
  // survives both absence and a malformed value.
  if (!n) return false;
  const auto f = FormasValorIntercambio::LeerFecha(textoNodo(n, descifrar));
  if (!f) return false;
  destino = *f;
  return true;
}

// --- Aliases.

void SincronizacionXML::AgregarAlias(ListaAlias lista, const QString& codigo, const QString& reemplazo) {
  (lista == ListaAlias::Items ? aliasItems_ : aliasListas_).Agregar(codigo, reemplazo);
}

bool SincronizacionXML::BuscarAlias(ListaAlias lista, QString& codigo) const {
  return (lista == ListaAlias::Items ? aliasItems_ : aliasListas_).Buscar(codigo);
}

void SincronizacionXML::TraducirCodigo(const QString& campo, QString& valor) const {
  if (campo == QLatin1String("idItem") || campo == QLatin1String("idItemCompuesto") ||
      campo == QLatin1String("idItemAnterior"))
    aliasItems_.Buscar(valor);
  else if (campo == QLatin1String("idLista"))
    aliasListas_.Buscar(valor);
}

// --- Key condition.

CondicionClavesSQL SincronizacionXML::CondicionClaves(pugi::xml_node registro, const QStringList& columnas,
                                                      const QList<qint32>& tipos) const {
  // The result gets completa only at the very end, so each early return hands back a condition not
  // marked complete. Callers have to test that before using the text, because an empty WHERE would
  // reach the whole table. Lists of different length are refused, since each column needs its
  // kind.
  CondicionClavesSQL c;
  if (!registro || columnas.isEmpty() || columnas.size() != tipos.size()) return c;
  QStringList terminos;
  for (int i = 0; i < columnas.size(); ++i) {
    const QByteArray nombre = columnas[i].toUtf8();
    const pugi::xml_node hijo = registro.child(nombre.constData());
    // A record without one of its key values is refused: without it the
    // condition would reach rows the record is not.
    if (!hijo) return {};
    // Text keys pass through the aliases, so a record sent with a replaced item code finds the
    // local row under its local code. Number keys are not translated, and one that does not parse
    // refuses the whole record.
    if (tipos[i] == 0) {
      QString v;
      LeerValorTexto(".", v, false, hijo, true);
      c.valores << v;
    } else {
      const auto v = FormasValorIntercambio::LeerEntero(textoNodo(hijo, false));
      if (!v) return {};
      c.valores << *v;
    }
    // Values and terms are added in the same order because the placeholders are positional.
    // Columns idItem and Renglon of kinds 0 and 1 give " WHERE (idItem = ? AND Renglon = ?) " with
    // two values. The column names enter the SQL as text, so they must come from the table
    // catalogue and not from the answer.
    terminos << columnas[i] + QStringLiteral(" = ?");
  }
  c.texto = QStringLiteral(" WHERE (") + terminos.join(QStringLiteral(" AND ")) + QStringLiteral(") ");
  c.completa = true;
  return c;
}

// --- Activity text and progress.

void SincronizacionXML::AgregarLineaProceso(const QString& texto, bool nuevaLinea) {
  // The length is tested before the new text is added, so the stored text can pass the limit by
  // one addition: at 45000 characters it still grows, at 45001 it is emptied first. The line break
  // is then skipped, as the text starts afresh.
  if (proceso_.size() > kLimiteTextoProceso) proceso_.clear();
  if (nuevaLinea && !proceso_.isEmpty()) proceso_ += QLatin1Char('\n');
  proceso_ += texto;
  emit LineaProcesoAgregada(texto, nuevaLinea);
}

// Ensures a range that is not empty and hands the corrected maximum back through the reference.
// With a minimum of 1, a maximum of 1 or 0 becomes 2, and 5 stays 5. Without a bar only the first
// correction applies, the position becomes 1, and the previous range and value remain.
void SincronizacionXML::IniciarProgreso(int minimo, int& maximo, bool sinBarra) {
  if (maximo == minimo) maximo = minimo + 1;
  if (sinBarra) {
    progreso_.visible = false;
    progreso_.posicion = 1;
  } else {
    progreso_.visible = true;
    progreso_.minimo = minimo;
    if (maximo < minimo) maximo = minimo + 1;
    // Catches a maximum that the earlier corrections left at 0, as when the minimum is -1 and the
    // maximum arrives as -1: it becomes 0 above and 1 here.
    if (maximo == minimo || maximo == 0) maximo = maximo + 1;
    progreso_.maximo = maximo;
    progreso_.valor = minimo;
    progreso_.posicion = minimo;
  }
  emit ProgresoCambiado(progreso_);
}

void SincronizacionXML::AvanzarProgreso(int valor, bool incremento) {
  // The position is the raw count and may leave the range, while the value shown is clamped. In a
  // range of 1 to 4, advancing 5 from position 3 gives position 8 and value 4.
  progreso_.posicion = incremento ? progreso_.posicion + valor : valor;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  progreso_.valor = std::clamp(progreso_.posicion, progreso_.minimo, std::max(progreso_.minimo, progreso_.maximo));
  emit ProgresoCambiado(progreso_);
}

void SincronizacionXML::RefrescarCapacidades() {
  if (capacidadesLeidas_) return;
  // Marked before the call, so a refresh that fails or leads back here is not repeated for this
  // answer.
  capacidadesLeidas_ = true;
  entorno_.RefrescarCapacidades(CompaniaPunto, SedePunto);
}

// --- Header analysis.

void SincronizacionXML::LeerMensajesServidor() {
  // Cleared first, so the messages of an earlier analysis do not pile up. Each message ends with a
  // line break, the last one included.
  mensajesError_.clear();
  const pugi::xml_node lista = nodo("meta/mensajeserror", {});
  if (!lista) return;
  for (pugi::xml_node m = lista.first_child(); m; m = m.next_sibling())
    if (m.type() == pugi::node_element && QLatin1String(m.name()) == QLatin1String("mensaje"))
      mensajesError_ += QString::fromUtf8(m.text().get()) + QLatin1Char('\n');
}

bool SincronizacionXML::HayActualizacionPrograma() const {
  // Compares the version read from the header with the running one, so the result means something
  // only after meta/Major, meta/Minor and meta/Revision have been read.
  const VersionPrograma v = entorno_.VersionEnEjecucion();
  return AccionesRespuesta::VersionMasNueva(major_, minor_, revision_, v.Major, v.Minor, v.Revision);
}

void SincronizacionXML::AnalizarEncabezado(QString& accion) {
  accion.clear();
  AgregarLineaProceso(QStringLiteral("Análisis del encabezado"), true);
  // A false return means the header was incomplete or the package was refused, and the activity
  // text then stops after its first line. A missing answer code is different: it returns true with
  // analizado_ still false, so the text shows ...ERROR, code -1 and an empty action.
  if (!analizarEncabezado(accion)) return;
  RegistrarResultadoPaso(analizado_);
  AgregarLineaProceso(QStringLiteral("Código Respuesta: ") + QString::number(codigoRespuesta_), true);
  AgregarLineaProceso(QStringLiteral("Acción: ") + accion, true);
}

// False when the analysis stops without its result lines.
bool SincronizacionXML::analizarEncabezado(QString& accion) {
  analizado_ = false;
  if (!LeerValorLargo("meta/respuesta", codigoRespuesta_)) {
    codigoRespuesta_ = -1;
    return true;
  }
  // From here on a missing required field stops the analysis at once, with analizado_ false and
  // the action empty. The fields read before it keep their new values.
  if (!LeerValorTexto("meta/tipo", tipo_)) return false;
  if (!LeerValorLargo("meta/Major", major_) || !LeerValorLargo("meta/Minor", minor_) ||
      !LeerValorLargo("meta/Revision", revision_))
    return false;
  if (!LeerValorTexto("meta/Ruta", rutaActualizacion_) || !LeerValorTexto("meta/Servidor", servidorActualizacion_))
    return false;
  if (!LeerValorTexto("meta/MD5Hash", md5Hash_)) return false;
  servidorPrivado_.clear();
  puertoPrivado_.clear();
  // The private server and port are optional, so the results of these two reads are ignored and
  // absence leaves them empty.
  LeerValorTexto("meta/ServidorPrivado", servidorPrivado_);
  LeerValorTexto("meta/PuertoPrivado", puertoPrivado_);
  // The package is checked before an action is named, so one that belongs elsewhere or was already
  // applied never reaches a handler.
  if (fueraDeLinea_ && !validarPaquete()) return false;
  const bool nueva = HayActualizacionPrograma();
  // Code 0 carries error messages instead of data. They are collected, and the one action that can
  // still follow is the program update, when the header offers a newer version.
  if (codigoRespuesta_ != 0) {
    accion = AccionesRespuesta::NombreAccion(codigoRespuesta_, tipo_, nueva);
  } else {
    LeerMensajesServidor();
    accion = nueva ? AccionActualizacionPrograma() : QString();
  }
  analizado_ = true;
  return true;
}

// Accepts a package only if its database id is listed in InstanciaDB and its company, site and
// inventory all equal the point's, compared exactly. It also reads the package id, which the
// duplicate check, the applied record and the refusal event use.
bool SincronizacionXML::validarPaquete() {
  if (!LeerValorTexto("meta/punto/Compania", companiaPaquete_) || !LeerValorTexto("meta/punto/Sede", sedePaquete_) ||
      !LeerValorTexto("meta/punto/Inv", inventarioPaquete_) ||
      !LeerValorTexto("meta/punto/InstanciaDB", instanciaDBPaquete_) || !LeerValorTexto("meta/guid", instanciaPaquete_))
    return false;
  clsRecordset rs;
  // A query that fails counts as not found, so the package is refused when the database cannot
  // confirm it.
  const bool esta =
      db_.AbrirRsParam(rs, QStringLiteral("SELECT COUNT(*) AS N FROM InstanciaDB WHERE InstanciaDB = ?"),
                       {instanciaDBPaquete_}, {.soloAvance = true, .avisarError = false}) &&
      !rs.Eof() && rs.Largo(QStringLiteral("N")) > 0;
  if (!esta) {
    ServicioMensajes::MsgBox(QStringLiteral("Este archivo no se puede utilizar en esta base de datos. Favor asegurese "
                                            "de seleccionar el archivo correcto"),
                             vb::Exclamation, kTituloValidacion);
    return false;
  }
  if (inventarioPaquete_ != InventarioPunto || sedePaquete_ != SedePunto || companiaPaquete_ != CompaniaPunto) {
    ServicioMensajes::MsgBox(QStringLiteral("La información de la empresa de la base de datos no coincide con la del "
                                            "archivo.\n\nPosiblemente la base de datos requiera homologación con "
                                            "VelmoraCloud"),
                             vb::Exclamation, kTituloValidacion);
    return false;
  }
  // An early check that spares the user the rest of the run. The deciding one is the insert in
  // aplicar, because another station may record the same package in between.
  return ArchivoFLDuplicadoOK(true);
}

// --- Dispatch and completion.

void SincronizacionXML::Activar() {
  if (activado_) return;
  // Set before the dispatch, because message boxes and handlers can process window events and
  // activate again while the first run is still going. EjecutarAccionRespuesta itself has no such
  // guard.
  activado_ = true;
  EjecutarAccionRespuesta();
}

bool SincronizacionXML::cambiaSeguridadOPrograma(const QString& accion) const {
  // These two actions are refused by name, whatever records they carry.
  if (accion == AccionPerfilesSeguridad() || accion == AccionActualizacionPrograma()) return true;
  // Records of the security tables, wherever the answer carries them.
  struct Buscador : pugi::xml_tree_walker {
    bool hallado = false;
    // Returning false ends the walk at the first match. Names are lowered before the lookup, so
    // "Usuarios" and "USUARIOS" both match the lower-case set.
    bool for_each(pugi::xml_node& n) override {
      if (n.type() == pugi::node_element && kTablasSeguridad.contains(QString::fromUtf8(n.name()).toLower())) {
        hallado = true;
        return false;
      }
      return true;
    }
  } buscador;
  // The header is skipped, as its elements are not table records. Each top node is tested here by
  // itself because traverse visits only the descendants of the node it starts from.
  for (pugi::xml_node n = documento_.Raiz().first_child(); n && !buscador.hallado; n = n.next_sibling()) {
    if (QLatin1String(n.name()) == QLatin1String("meta")) continue;
    if (kTablasSeguridad.contains(QString::fromUtf8(n.name()).toLower())) return true;
    n.traverse(buscador);
  }
  return buscador.hallado;
}

// Tells the refusal in three places: the activity text, the event log with the package id, and a
// message to the user. It writes no applied record, so the package is not marked as used.
void SincronizacionXML::rechazarFueraDeLinea() {
  AgregarLineaProceso(kRechazoSeguridad, true);
  EventosZel::Eventos_RegistrarMensaje(QString(), LogWarning,
                                       kRechazoSeguridad + QStringLiteral(" (") + instanciaPaquete_ + QLatin1Char(')'));
  ServicioMensajes::MsgBox(kRechazoSeguridad, vb::Exclamation, kTituloNoAplicar);
}

void SincronizacionXML::EjecutarAccionRespuesta() {
  QString accion;
  AnalizarEncabezado(accion);
  // This comes before any preparation or transaction, so a refused package downloads nothing and
  // applies nothing. A header that failed analysis has no action and simply falls through to the
  // end.
  if (fueraDeLinea_ && analizado_ && cambiaSeguridadOPrograma(accion)) {
    rechazarFueraDeLinea();
    FinalizarRespuesta(false);
    return;
  }
  // An offline package with this action was refused above, so this branch serves online answers.
  // The result is set to false even when the handler succeeds: the answer brought a program, not
  // the data that was asked for.
  if (accion == AccionActualizacionPrograma()) {
    if (const auto m = manejadores_.constFind(accion); m != manejadores_.cend() && preparar(accion))
      aplicar(&m.value());
    ResultadoTransaccion = false;
    FinalizarRespuesta(false);
    return;
  }
  if (accion == AccionAfirmativa()) {
    // An acknowledgement has no handler. Online this returns true without touching the database,
    // and offline it opens a transaction just to record the package.
    if (!aplicar(nullptr)) return;
    ResultadoTransaccion = true;
    FinalizarRespuesta(false);
    return;
  }
  if (!accion.isEmpty()) {
    if (const auto m = manejadores_.constFind(accion); m != manejadores_.cend()) {
      // A preparation that declines or throws ends the answer here, before the processor has
      // opened a transaction or recorded the package, so an offline package can be opened again.
      if (!preparar(accion)) {
        FinalizarRespuesta(false);
        return;
      }
      if (!aplicar(&m.value())) return;
      ResultadoTransaccion = true;
      FinalizarRespuesta(false);
      return;
    }
  }
  // Reached with an empty action or one that has no handler. Nothing was applied, and
  // ResultadoTransaccion keeps the value it had.
  FinalizarRespuesta(false);
}

void SincronizacionXML::RegistrarPreparacion(const QString& accion, Manejador preparacion) {
  preparaciones_.insert(accion, std::move(preparacion));
}

// An action without a preparation counts as prepared. Exceptions become an activity line and a
// false result, so they do not escape into the caller.
bool SincronizacionXML::preparar(const QString& accion) {
  const auto p = preparaciones_.constFind(accion);
  if (p == preparaciones_.cend()) return true;
  try {
    return (*p)(*this);
  } catch (const std::exception& e) {
    AgregarLineaProceso(QStringLiteral("Error al preparar la respuesta: ") + QString::fromUtf8(e.what()), true);
  } catch (...) {
    AgregarLineaProceso(QStringLiteral("Error al preparar la respuesta."), true);
  }
  return false;
}

// Returns true only after the commit. The handler pointer refers to an entry of manejadores_, so a
// handler must not register others while it runs: an insertion can move or replace the entry being
// executed.
bool SincronizacionXML::aplicar(const Manejador* manejador) {
  // An online acknowledgement changes nothing and records nothing.
  if (!manejador && !fueraDeLinea_) return true;
  // The level is noted first because the caller may already hold a transaction. Everything below
  // is measured against it, and the caller's own levels are left open.
  const int nivel = db_.NivelTransaccion();
  if (!db_.vBeginTrans()) {
    AgregarLineaProceso(QStringLiteral("No se pudo iniciar la transacción para aplicar la respuesta."), true);
    return false;
  }
  bool ok = true;
  bool reclamado = true;
  // The package is recorded before the handler runs, so a station that loses the race for it stops
  // without applying any data.
  if (fueraDeLinea_) reclamado = ok = reclamarArchivo();
  if (ok && manejador) {
    try {
      ok = (*manejador)(*this);
    } catch (const std::exception& e) {
      AgregarLineaProceso(QStringLiteral("Error al aplicar la respuesta: ") + QString::fromUtf8(e.what()), true);
      ok = false;
    } catch (...) {
      AgregarLineaProceso(QStringLiteral("Error al aplicar la respuesta."), true);
      ok = false;
    }
  }
  // A handler that left a transaction of its own open, or whose statement
  // doomed the transaction, did not apply the answer.
  if (ok && (db_.NivelTransaccion() != nivel + 1 || db_.TransaccionFallida())) ok = false;
  if (ok && db_.vCommitTrans(false)) return true;
  while (db_.NivelTransaccion() > nivel) db_.vRollBackTrans();
  // The reason is looked up after the rollback, outside the undone transaction. A record that now
  // exists means the package was applied before; otherwise the insert failed for some other cause.
  if (!reclamado) {
    AgregarLineaProceso(ArchivoFLDuplicadoOK(false)
                            ? QStringLiteral("No se pudo registrar el archivo de transporte como aplicado.")
                            : kAplicadoAntes,
                        true);
  }
  return false;
}

bool SincronizacionXML::reclamarArchivo() {
  // The row count is checked as well as the call's success, so the claim holds only if exactly one
  // row was written. A duplicate is not announced by the database layer, since aplicar words the
  // reason itself.
  qint32 filas = 0;
  return db_.EjecutarSQLParam(
             QStringLiteral("INSERT INTO ArchivosTransporteXML (Clase, Instancia, AbiertoPor) VALUES (?, ?, ?)"),
             &filas, {ClaseArchivoRespuesta(), instanciaPaquete_, entorno_.UsuarioSesion()}, {.avisarError = false}) &&
         filas == 1;
}

void SincronizacionXML::FinalizarRespuesta(bool mantenerVisible) { emit RespuestaFinalizada(mantenerVisible); }

void SincronizacionXML::RegistrarResultadoPaso(bool pasoOK) {
  AgregarLineaProceso(pasoOK ? QStringLiteral(" ...OK") : QStringLiteral(" ...ERROR"), false);
}

void SincronizacionXML::IniciarProgresoNodo(pugi::xml_node nodo, qint32& cantidad, const QString& titulo,
                                            bool lineaNueva, qint32 umbral) {
  cantidad = 0;
  // Counts each direct child, whatever its kind. With the title "Items", 12 children and a
  // threshold of 10, the line reads "Items (12). Favor esperar".
  for (pugi::xml_node n = nodo.first_child(); n; n = n.next_sibling()) ++cantidad;
  QString t = titulo + QStringLiteral(" (") + QString::number(cantidad) + QLatin1Char(')');
  if (cantidad > umbral) t += QStringLiteral(". Favor esperar");
  AgregarLineaProceso(t, lineaNueva);
  // A copy is passed because IniciarProgreso may raise the maximum: with no children the bar gets
  // 2, while the caller still receives 0.
  int maximo = cantidad;
  IniciarProgreso(1, maximo, false);
}

// Rows whose PermitirReaplicar is not 0 do not count as applied. A query that fails also gives
// true, so this answer alone does not prove the package is new; the insert in reclamarArchivo
// settles it.
bool SincronizacionXML::ArchivoFLDuplicadoOK(bool avisar) {
  clsRecordset rs;
  const bool hay = db_.AbrirRsParam(rs,
                                    QStringLiteral("SELECT COUNT(*) AS N FROM ArchivosTransporteXML WHERE Instancia = ? "
                                                   "AND Clase = ? AND PermitirReaplicar = 0"),
                                    {instanciaPaquete_, ClaseArchivoRespuesta()},
                                    {.soloAvance = true, .avisarError = false}) &&
                   !rs.Eof() && rs.Largo(QStringLiteral("N")) > 0;
  if (hay && avisar) ServicioMensajes::MsgBox(kAplicadoAntes, vb::Exclamation, kTituloNoAplicar);
  return !hay;
}

bool SincronizacionXML::RegistrarArchivoEnDB() {
  if (!fueraDeLinea_) return false;
  // A package already recorded returns true without an insert, so asking again does no harm. This
  // opens no transaction of its own, so the record belongs to whatever transaction the caller has
  // open.
  if (!ArchivoFLDuplicadoOK(false)) return true;
  return reclamarArchivo();
}
