/*
 * Carries one exchange request from its header to the results of its answer. IniciarDocumento
 * copies the public fields into the header, so they must be set before it; records then pass
 * through the duplicate memory as they are appended. ProcesarConsulta keeps a masked copy, lets
 * EnviarDocumento post the document through a temporary file, parses the returned bytes into
 * salida_ and hands them to ProcesarRespuesta, which copies the processor's results and any new
 * session token back into this object. The mask list in mascara_ grows along the way and covers
 * what is logged after each addition.
 */
#include "intercambio/clsConexionVWEBXML.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryFile>
#include <QUrl>

#include <sstream>
#include <string_view>

#include "clsRecordset.h"
#include "clsZelInternet.h"
#include "entorno/EntornoVelmora.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "intercambio/DireccionIntercambio.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ProcesadorRespuestaVWEB.h"
#include "intercambio/clsConexionVWEBXMLPreData.h"

namespace {
// The transfer zips every posted XML file above this size into its envelope.
constexpr qint32 kUmbralCompresion = 262144;
}  // namespace

// The answer starts as an empty document and the duplicate memory as a fresh one, so XMSalida and
// AgregarRegistro can dereference them before any post.
clsConexionVWEBXML::clsConexionVWEBXML(QObject* parent)
    : QObject(parent), salida_(std::make_unique<DocumentoRespuesta>()),
      predata_(std::make_shared<clsConexionVWEBXMLPreData>()) {}

// Defined here because the header only forward declares DocumentoRespuesta, and its unique_ptr
// needs the complete type to destroy it.
clsConexionVWEBXML::~clsConexionVWEBXML() = default;

const DocumentoRespuesta& clsConexionVWEBXML::XMSalida() const { return *salida_; }

void clsConexionVWEBXML::IniciarDocumento(const QString& Funcion, const QDate& Fecha, qint32 Lote,
                                          const QString& CodigoElementoActual) {
  EncabezadoSolicitud e;
  e.fecha = Fecha;
  e.lote = Lote;
  e.sesion = TokenSesion;
  e.instanciaDB = InstanciaDB;
  e.cliente = CompaniaVWEB;
  e.sede = SedeVWEB;
  e.inventario = InventarioVWEB;
  e.funcion = Funcion;
  e.major = Major;
  e.minor = Minor;
  e.revision = Revision;
  e.versionDB = DBVersion;
  e.iva = IVA;
  e.descripcionCliente = CompaniaVWEBDescripcion;
  e.codigoElementoActual = CodigoElementoActual;
  e.companiaActual = CompaniaActual;
  doc_.IniciarDocumento(e);
  // Must follow the header's construction, since the check value in "clave" is read back from it.
  // Both values are masked in log lines added from now on; lines already in uc_ stay as they were.
  mascara_.Agregar(TokenSesion);
  mascara_.Agregar(QString::fromUtf8(doc_.Encabezado().child("clave").text().get()));
}

pugi::xml_node clsConexionVWEBXML::XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, const QString& valor) {
  return doc_.AgregarValor(padre, nombre, valor);
}

pugi::xml_node clsConexionVWEBXML::XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, qint64 valor) {
  return doc_.AgregarValor(padre, nombre, valor);
}

pugi::xml_node clsConexionVWEBXML::XMLAgregarNodo(pugi::xml_node padre, const QString& nombre, const Monto& valor) {
  return doc_.AgregarValor(padre, nombre, valor);
}

pugi::xml_node clsConexionVWEBXML::XMLAgregarNodoVacio(pugi::xml_node padre, const QString& nombre) {
  return doc_.AgregarGrupo(padre, nombre);
}

void clsConexionVWEBXML::XMLAgregarAtributo(pugi::xml_node elemento, const QString& nombre, const QString& valor) {
  const QByteArray n = nombre.toUtf8();
  pugi::xml_attribute a = elemento.attribute(n.constData());
  // Reuses an attribute of that name, because pugixml would append a second one and XML forbids
  // repeats: setting "a" to 1 and then to 2 leaves a single "a" with 2.
  if (!a) a = elemento.append_attribute(n.constData());
  a.set_value(valor.toUtf8().constData());
}

// A repeated row and a failed one both come back as false; callers that must tell them apart use
// AgregarRegistro.
bool clsConexionVWEBXML::XMLAgregarRegistro(pugi::xml_node padre, const QString& tabla, clsRecordset& rs,
                                            bool ForzarCampoInstanciaDB, bool IgnorarError, bool SkipPunto,
                                            const QString& BorrarTablaHijos, QString* error) {
  OpcionesRegistro o;
  o.tablaHija = BorrarTablaHijos;
  o.IgnorarError = IgnorarError;
  o.SkipPunto = SkipPunto;
  o.ForzarCampoInstanciaDB = ForzarCampoInstanciaDB;
  return AgregarRegistro(padre, tabla, rs, o, error) == AltaRegistro::Agregado;
}

// Writes the row first and judges it afterwards, because the duplicate memory examines the
// finished node. A repeat is taken out of the document again, so the parent ends as it was before
// the call.
clsConexionVWEBXML::AltaRegistro clsConexionVWEBXML::AgregarRegistro(pugi::xml_node padre, const QString& tabla,
                                                                     clsRecordset& rs,
                                                                     const OpcionesRegistro& opciones,
                                                                     QString* error) {
  if (!doc_.AgregarRegistro(padre, rs, tabla, opciones, error)) return AltaRegistro::Fallido;
  pugi::xml_node e = padre.last_child();
  // A record numbered by the database, or forced to this database's
  // instance, is its own record whatever its values: never a repeat.
  const bool conIdentidad = std::string_view(e.attribute("TieneAutoIncremento").value()) == "true";
  if (opciones.ForzarCampoInstanciaDB || conIdentidad) return AltaRegistro::Agregado;
  // Despite its name, true here means the memory admits the node. Records returned on the line
  // above never reach this check.
  if (predata_->NodoRepetidoOK(e)) return AltaRegistro::Agregado;
  padre.remove_child(e);
  return AltaRegistro::Repetido;
}

bool clsConexionVWEBXML::VerificarElementoDuplicadoOK(const QString& tabla, const QString& ValorClave) const {
  return predata_->VerificarElementoDuplicadoOK(tabla, ValorClave);
}

// Null is ignored, which keeps predata_ always usable. What the previous memory had already
// admitted is not carried over to the new one.
void clsConexionVWEBXML::EstablecerPredata(std::shared_ptr<clsConexionVWEBXMLPreData> predata) {
  if (predata) predata_ = std::move(predata);
}

void clsConexionVWEBXML::AgregarDetalle(const QString& texto) {
  uc_ += QLatin1Char('\n') + QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
         QStringLiteral(" -- ") + mascara_.Aplicar(texto);
}

void clsConexionVWEBXML::Avisar(const QString& texto) {
  ultimoAviso_ = texto;
  EventosZel::Eventos_RegistrarMensaje(Producto, LogWarning, texto);
}

QByteArray clsConexionVWEBXML::CopiaSolicitud() const {
  return MascaraSecretos::EnmascararXML(doc_.Texto());
}

// Exits before the transfer return no bytes, with leida false and RespuestaHTTP empty, so the
// caller sees them as a post without an answer.
QByteArray clsConexionVWEBXML::EnviarDocumento(const QString& titulo, QString& RespuestaHTTP, bool& leida) {
  leida = false;
  RespuestaHTTP.clear();
  const QString leyenda = titulo.isEmpty() ? Producto + QStringLiteral(" está conectando con servidor remoto") : titulo;
  // The temporary folder of a fresh installation may not be there yet.
  const QString carpetaTemporal = EntornoVelmora::carpetaTemporal();
  QDir().mkpath(carpetaTemporal);
  QTemporaryFile temporal(QDir(carpetaTemporal).filePath(QStringLiteral("vwebXXXXXX.xml")));
  // With automatic removal off, each exit after a successful open has to call limpiar, or the
  // request stays on disk.
  temporal.setAutoRemove(false);
  if (!temporal.open()) {
    AgregarDetalle(QStringLiteral("Envio de datos ERROR: No se pudo crear archivo temporal"));
    return {};
  }
  const QString ruta = temporal.fileName();
  const QByteArray texto = doc_.Texto();
  // A short write counts as a failure, and the flush brings out errors still held in the buffer.
  // The file is closed before the transfer is given its path.
  const bool escrito = temporal.write(texto) == texto.size() && temporal.flush();
  temporal.close();
  const auto limpiar = [&ruta]() {
    QFile::remove(ruta);
    // The transfer may have left a zipped companion beside the file; removing one that does not
    // exist does no harm.
    QFile::remove(ruta + QStringLiteral(".zip"));
  };
  if (!escrito) {
    limpiar();
    AgregarDetalle(QStringLiteral("Envio de datos ERROR: No se pudo crear archivo temporal"));
    return {};
  }
  if (servidor.trimmed().isEmpty()) {
    limpiar();
    return {};
  }
  QUrl direccion = DireccionIntercambio::Publicacion(servidor, Puerto);
  if (!direccion.isValid()) {
    limpiar();
    AgregarDetalle(QStringLiteral("Envio de datos ERROR: La dirección del servidor no es válida"));
    return {};
  }
  const bool tls = !DireccionIntercambio::EsInsegura(direccion);
  const QString pagina = DireccionConsulta.isEmpty() ? DireccionIntercambio::Pagina() : DireccionConsulta;

  clsZelInternet z;
  connect(&z, &clsZelInternet::EstadoDescargaCambiado, this, &clsConexionVWEBXML::EstadoDescargaCambiado);
  connect(&z, &clsZelInternet::PorcentajeDescargadoCambiado, this, &clsConexionVWEBXML::PorcentajeDescargadoCambiado);
  z.setComprimirXML(kUmbralCompresion);
  z.setPostData(ruta);
  z.setPostDataEsArchivoXML(true);
  z.setPostDataMIME(DireccionIntercambio::TipoContenido());
  z.setEnBandeja(true);
  z.setBandejaMostrarTip(MostrarTip);
  MostrarTip = false;
  z.setTituloBandeja(QString());
  z.setInfoBandejaProgreso(leyenda);
  // The scheme decides both TLS and the fallback port: an address without a port uses 443 with TLS
  // and 80 without, while one that carries a port keeps it.
  const bool ok = z.Obtener_HTTP(direccion.host(), pagina, direccion.port(tls ? 443 : 80), true, tls, true);
  // Host and certificate failures take precedence over the transfer's own status, so callers can
  // recognise them by their fixed codes.
  RespuestaHTTP = z.HostNoEncontrado()         ? EstadoHostNoResuelto()
                  : z.CertificadoNoConfiable() ? EstadoCertificadoNoConfiable()
                                               : z.RespuestaHTTP();
  QByteArray cuerpo;
  if (ok) {
    cuerpo = z.TomarPagina();
    // Set even when the body is empty; ProcesarConsulta checks for that separately.
    leida = true;
    AgregarDetalle(QStringLiteral("Envio de datos OK"));
  } else {
    // The log names a certificate it refused, not only a number.
    AgregarDetalle(QStringLiteral("Envio de datos ERROR: ") + RespuestaHTTP +
                   (z.CertificadoNoConfiable() ? QStringLiteral(" ") + z.MotivoFallo() : QString()));
  }
  limpiar();
  return cuerpo;
}

bool clsConexionVWEBXML::ProcesarConsulta(bool& HayMas, QDate& HayMasFecha) {
  QString estado;
  QString codigo;
  qint32 restantes = 0;
  return ProcesarConsulta(HayMas, HayMasFecha, estado, codigo, restantes);
}

bool clsConexionVWEBXML::ProcesarConsulta() {
  bool hayMas = false;
  QDate fecha;
  return ProcesarConsulta(hayMas, fecha);
}

bool clsConexionVWEBXML::ProcesarConsulta(bool& HayMas, QDate& HayMasFecha, QString& RespuestaHTTP,
                                          QString& HayMasCodigo, qint32& ElementosRestantes) {
  mensajesError_.clear();
  // Taken before the post, so the request's copy does not depend on an answer arriving.
  copias_.Guardar(QStringLiteral("C"), CopiaSolicitud());
  bool leida = false;
  const QByteArray cuerpo = EnviarDocumento(QString(), RespuestaHTTP, leida);
  // Replaced before parsing so a failed post cannot leave the previous answer in place. References
  // obtained earlier from XMSalida are no longer valid after this.
  salida_ = std::make_unique<DocumentoRespuesta>();
  const bool cargada = leida && !cuerpo.isEmpty();
  QString error;
  const bool analizada = cargada && salida_->Cargar(cuerpo, &error);
  if (analizada) copias_.Guardar(QStringLiteral("R"), MascaraSecretos::EnmascararXML(cuerpo));
  if (MostrarVentanas) {
    emit EstadoDescargaCambiado(QString());
    emit PorcentajeDescargadoCambiado(0);
  }
  if (analizada) return ProcesarRespuesta(*salida_, HayMas, HayMasFecha, HayMasCodigo, ElementosRestantes);
  // Bytes that arrived but did not parse give the first warning; no reply or an empty body gives
  // the second. The paging arguments keep the caller's values in both cases.
  Avisar(cargada ? QStringLiteral("Error en el parsing de información de VelmoraWeb")
                 : QStringLiteral("Error en la carga de información de VelmoraWeb"));
  return false;
}

bool clsConexionVWEBXML::ProcesarRespuesta(const DocumentoRespuesta& vXM, bool& HayMas, QDate& HayMasFecha,
                                           QString& HayMasCodigo, qint32& ElementosRestantes) {
  if (!procesador_) return false;
  SolicitudRespuestaVWEB s;
  s.respuesta = &vXM;
  s.compania = CompaniaVWEB;
  s.sede = SedeVWEB;
  s.inventario = InventarioVWEB;
  s.servidor = servidor;
  s.puerto = Puerto;
  s.mostrarVentanas = MostrarVentanas;
  s.renglones = renglones_;
  const ResultadoRespuestaVWEB r = procesador_->Procesar(s);
  // An answer the processor rejects as XML changes neither the paging values nor the session
  // token.
  if (!r.xmlOK) return false;
  HayMas = r.hayMas;
  HayMasFecha = r.diaHayMas;
  HayMasCodigo = r.hayMasCodigo;
  ElementosRestantes = r.elementosRestantes;
  actualizacionOrdenada_ = r.actualizacionOrdenada;
  mensajesError_ = r.mensajesError;
  // An empty session keeps the current token. A new one joins the mask before the activity text is
  // appended below, so it cannot appear there in clear.
  if (!r.sesion.isEmpty()) {
    TokenSesion = r.sesion;
    mascara_.Agregar(TokenSesion);
  }
  uc_ += QStringLiteral("Detalle Actividad: ") + QLatin1Char('\n') + mascara_.Aplicar(r.actividad) + QLatin1Char('\n');
  // May be false although paging, token and error texts were already updated above, so callers can
  // still read MensajesError after a refused transaction.
  return r.resultadoTransaccion;
}
