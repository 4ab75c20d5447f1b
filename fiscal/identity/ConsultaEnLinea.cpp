/*
 * Runs a look-up as a chain of blocking exchanges over one HTTP object: fetch the page, let the
 * subclass fill each form from the page last received, send it, and let the subclass read the
 * final page. Each change of step is emitted through Ir, which also hands the step back so that it
 * can be returned at once. Earlier results are cleared first, and the name is stored only when the
 * answer could be read.
 */
#include "identity/ConsultaEnLinea.h"

#include "clsZelInternet.h"
#include "identity/FormularioHTML.h"
#include "identity/PaginaHTML.h"
#include "identity/SitioSENIAT.h"

ConsultaEnLinea::ConsultaEnLinea(const QString& valorRegistro, const QString& servidorPorDefecto,
                                 const QString& ruta, QObject* parent)
    : QObject(parent), valorRegistro_(valorRegistro), servidorPorDefecto_(servidorPorDefecto), ruta_(ruta) {}

ConsultaEnLinea::~ConsultaEnLinea() = default;

ConsultaEnLinea::Paso ConsultaEnLinea::Ir(Paso p) {
  emit PasoCambiado(p);
  return p;
}

void ConsultaEnLinea::Cancelar() {
  // The flag stops exchanges that have not begun, and the call below stops the one under way; both
  // are needed because a cancel may fall between two forms.
  cancelada_ = true;
  if (http_) http_->Cancelar();
}

void ConsultaEnLinea::PonerSiExiste(const PaginaHTML& pagina, FormularioHTML& envio, const QString& id,
                                    const QString& valor) {
  if (!pagina.Existe(id)) return;
  const QString nombre = pagina.Nombre(id);
  envio.Poner(nombre.isEmpty() ? id : nombre, valor);
}

ConsultaEnLinea::Paso ConsultaEnLinea::Consultar() {
  razonSocial_.clear();
  OlvidarRespuesta();
  cancelada_ = false;
  Ir(kConectando);

  const SitioSENIAT sitio = SitioSENIAT::LeerDe(valorRegistro_, servidorPorDefecto_);
  if (!sitio.Valido()) return Ir(kErrorConexion);

  // One object for the whole look-up: its cookies carry the page's session
  // from the page to each form, and die with it.
  clsZelInternet http;
  http.setSilencioso(true);
  http.setUsarXMLHTTPconPOST(false);
  http_ = &http;
  // Clears http_ on every way out of the function. Being declared after http it is destroyed
  // first, so Cancelar never finds a pointer to a dead object.
  struct Suelta {
    clsZelInternet*& p;
    ~Suelta() { p = nullptr; }
  } suelta{http_};

  const QString archivo = sitio.Archivo(ruta_);
  QUrl direccion;
  direccion.setScheme(sitio.UsarSSL() ? QStringLiteral("https") : QStringLiteral("http"));
  direccion.setHost(sitio.Servidor());
  direccion.setPath(QLatin1Char('/') + archivo);

  // One exchange (a form sent when there is a body); false when it did not
  // bring a "200" page.
  auto traer = [&](const QString& ruta, const QByteArray& cuerpo) {
    if (cancelada_) return false;
    // A null body means a plain request for the page; an empty body that is not null is still sent
    // as a form.
    if (!cuerpo.isNull()) {
      http.setPostDataMIME(QStringLiteral("application/x-www-form-urlencoded"));
      http.setPostData(QString::fromLatin1(cuerpo));
      http.setEncabezado("Referer", direccion.toEncoded());
    }
    return http.Obtener_HTTP(sitio.Servidor(), ruta, sitio.Puerto(), true, sitio.UsarSSL()) &&
           http.RespuestaHTTP() == QLatin1String("200");
  };

  if (!traer(archivo, QByteArray())) return Ir(kErrorConexion);
  const int formularios = Formularios();
  for (int n = 0; n < formularios; ++n) {
    const PaginaHTML pagina(http.TomarPagina());
    const std::optional<FormularioHTML> envio = Formulario(n, pagina, direccion);
    // A page the subclass does not recognise and a form aimed at another host end the same way,
    // before anything is sent.
    if (!envio || envio->Destino().host() != direccion.host()) return Ir(kErrorConexion);
    // Announced just before the last form goes out: with one form at n = 0, with three only at n =
    // 2.
    if (n + 1 == formularios) Ir(kConsultando);
    if (!traer(envio->RutaDestino(), envio->Cuerpo())) return Ir(kErrorConexion);
  }
  Ir(kProcesando);
  const PaginaHTML respuesta(http.TomarPagina());
  const std::optional<QString> nombre = LeerRespuesta(respuesta);
  if (!nombre) return Ir(kErrorRespuesta);
  razonSocial_ = *nombre;
  return Ir(kRespuestaOK);
}
