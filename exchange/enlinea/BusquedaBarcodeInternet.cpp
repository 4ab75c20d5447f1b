#include "enlinea/BusquedaBarcodeInternet.h"

#include <QDesktopServices>
#include <QMutex>
#include <QMutexLocker>
#include <QStringDecoder>
#include <QVariant>

#include <pugixml.hpp>
#include <sstream>

#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "texto/Win1252.h"

const QString BusquedaBarcodeInternet::kSeccion = QStringLiteral("ConsultasInternet");
const QString BusquedaBarcodeInternet::kValorServidor = QStringLiteral("ServidorConsultaItems");
const QString BusquedaBarcodeInternet::kRuta = QStringLiteral("activador/consultaitems.aspx");

namespace {

// Answers and pictures larger than these are given up.
constexpr qint64 kMaximoRespuesta = 4 * 1024 * 1024;
constexpr qint64 kMaximoImagen = 16 * 1024 * 1024;

QMutex g_mutexAbridor;
std::function<bool(const QUrl&)> g_abridor;

QString Texto(const char* t) { return QString::fromUtf8(t); }

// The text of the first child element of that name; empty (and not found)
// when there is none.
QString LeerNodoTexto(pugi::xml_node padre, const char* nombre, bool* encontrado = nullptr) {
  const pugi::xml_node n = padre.child(nombre);
  if (encontrado) *encontrado = static_cast<bool>(n);
  return n ? Texto(n.text().get()) : QString();
}

}  // namespace

QString BusquedaBarcodeInternet::ServidorConfigurado() {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, kValorServidor, v, eCadena, QString());
  return v.toString().trimmed();
}

BusquedaBarcodeInternet::Direccion BusquedaBarcodeInternet::LeerDireccion(const QString& texto) {
  const QString t = texto.trimmed();
  const bool conEsquema = t.contains(QLatin1String("://"));
  const QUrl url(conEsquema ? t : QStringLiteral("https://") + t, QUrl::StrictMode);
  Direccion d;
  const QString esquema = url.scheme().toLower();
  if (!url.isValid() || (esquema != QLatin1String("http") && esquema != QLatin1String("https"))) return d;
  d.host = url.host();
  d.ssl = esquema == QLatin1String("https");
  d.puerto = url.port(d.ssl ? 443 : 80);
  return d;
}

pugi::xml_node BusquedaBarcodeInternet::XMLAgregarNodo(pugi::xml_node padre, const char* nombre,
                                                       const QString& valor) {
  pugi::xml_node n = padre.append_child(nombre);
  n.text().set(valor.toUtf8().constData());
  return n;
}

pugi::xml_node BusquedaBarcodeInternet::XMLAgregarNodoVacio(pugi::xml_node padre, const char* nombre) {
  return padre.append_child(nombre);
}

QString BusquedaBarcodeInternet::DocumentoConsulta(const QString& tipo, const QString& codigo) {
  pugi::xml_document doc;
  doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
  pugi::xml_node raiz = doc.append_child("ConsultaItem");
  XMLAgregarNodoVacio(raiz, "ClaveA");
  XMLAgregarNodo(raiz, "TipoKeyWord", tipo);
  XMLAgregarNodo(raiz, "KeyWord", codigo);
  std::ostringstream s;
  doc.save(s, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
  return QString::fromStdString(s.str());
}

bool BusquedaBarcodeInternet::LeerRespuesta(const QByteArray& respuesta, std::vector<Resultado>& resultados) {
  resultados.clear();
  // UTF-8 when the bytes are; else they are read as Windows-1252.
  QByteArray utf8 = respuesta;
  {
    QStringDecoder d(QStringDecoder::Utf8);
    const QString texto = d.decode(respuesta);
    if (d.hasError()) utf8 = Win1252::aTexto(respuesta).toUtf8();
  }
  pugi::xml_document doc;
  // The document type is parsed only to refuse it: nothing of it is used.
  const pugi::xml_parse_result r =
      doc.load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()),
                      pugi::parse_default | pugi::parse_doctype, pugi::encoding_utf8);
  if (!r) return false;
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype) return false;
  const pugi::xml_node raiz = doc.document_element();
  if (!raiz) return false;
  for (pugi::xml_node item = raiz.child("Items").child("Item"); item; item = item.next_sibling("Item")) {
    bool hay = false;
    const QString identificador = LeerNodoTexto(item, "IdentificadorItemProveedor", &hay);
    if (!hay) continue;
    Resultado f;
    f.valido = true;
    f.codigoProveedor = LeerNodoTexto(item, "CodigoProveedor");
    f.clave = f.codigoProveedor.isEmpty() ? u'_' + identificador
                                          : u'_' + f.codigoProveedor + u'_' + identificador;
    f.codigo = LeerNodoTexto(item, "EAN");
    if (f.codigo.isEmpty()) f.codigo = LeerNodoTexto(item, "UPC");
    f.titulo = LeerNodoTexto(item, "Titulo");
    f.fabricante = LeerNodoTexto(item, "Fabricante");
    bool hayImagen = false;
    const QString imagen = LeerNodoTexto(item, "URLImagen", &hayImagen);
    if (hayImagen) {
      f.imagenes << imagen;
      f.cantidadImagenes = 1;
      f.imagenActual = 1;
    }
    f.urlPagina = LeerNodoTexto(item, "URLPagina");
    resultados.push_back(std::move(f));
  }
  return true;
}

bool BusquedaBarcodeInternet::Consultar(const QString& tipo, const QString& codigo,
                                        std::vector<Resultado>& resultados, bool* noConfigurado) {
  resultados.clear();
  const Direccion dir = LeerDireccion(ServidorConfigurado());
  if (noConfigurado) *noConfigurado = dir.host.isEmpty();
  if (dir.host.isEmpty()) return false;
  clsZelInternet http;
  http.setPostData(DocumentoConsulta(tipo, codigo));
  http.setPostDataMIME(QStringLiteral("text/xml"));
  http.setMaximoBytes(kMaximoRespuesta);
  // Kept in a file, so the answer's bytes come as they were sent.
  if (!http.Obtener_HTTP(dir.host, kRuta, dir.puerto, true, dir.ssl, true)) return false;
  return LeerRespuesta(http.TomarPagina(), resultados);
}

bool BusquedaBarcodeInternet::EsDireccionWeb(const QString& direccion) {
  const QUrl url(direccion.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString esquema = url.scheme().toLower();
  return esquema == QLatin1String("http") || esquema == QLatin1String("https");
}

QImage BusquedaBarcodeInternet::DescargarImagen(const QString& direccion) {
  if (!EsDireccionWeb(direccion)) return {};
  const QUrl url(direccion.trimmed(), QUrl::StrictMode);
  const bool ssl = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  QString archivo = url.path(QUrl::FullyEncoded);
  if (url.hasQuery()) archivo += u'?' + url.query(QUrl::FullyEncoded);
  clsZelInternet http;
  http.setSilencioso(true);
  http.setMaximoBytes(kMaximoImagen);
  // In a file: a body kept in memory is taken as text.
  if (!http.Obtener_HTTP(url.host(), archivo, url.port(ssl ? 443 : 80), true, ssl, true)) return {};
  const QByteArray datos = http.TomarPagina();
  if (http.RespuestaHTTP() != QLatin1String("200")) return {};
  return QImage::fromData(datos);
}

void BusquedaBarcodeInternet::EstablecerAbridorPaginas(std::function<bool(const QUrl&)> abridor) {
  QMutexLocker l(&g_mutexAbridor);
  g_abridor = std::move(abridor);
}

bool BusquedaBarcodeInternet::AbrirPaginaWeb(const QString& direccion) {
  if (!EsDireccionWeb(direccion)) return false;
  const QUrl url(direccion.trimmed(), QUrl::StrictMode);
  std::function<bool(const QUrl&)> abridor;
  {
    QMutexLocker l(&g_mutexAbridor);
    abridor = g_abridor;
  }
  return abridor ? abridor(url) : QDesktopServices::openUrl(url);
}
