#include "identity/ConsultaNITColombia.h"

#include <QStringList>
#include <QUrl>

#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "identity/FormularioHTML.h"
#include "identity/PaginaHTML.h"
#include "identity/SitioSENIAT.h"

const QString ConsultaNITColombia::kValorRegistro = QStringLiteral("SitioDIAN");
const QString ConsultaNITColombia::kServidorPorDefecto = QStringLiteral("https://muisca.dian.gov.co");
const QString ConsultaNITColombia::kRuta = QStringLiteral("WebRutMuisca/DefConsultaEstadoRUT.faces");
const QString ConsultaNITColombia::kPrefijoIds = QStringLiteral("vistaConsultaEstadoRUT:formConsultaEstadoRUT:");

namespace {
QString id(const char* nombre) { return ConsultaNITColombia::kPrefijoIds + QLatin1String(nombre); }

}  // namespace

ConsultaNITColombia::ConsultaNITColombia(QObject* parent) : QObject(parent) {}
ConsultaNITColombia::~ConsultaNITColombia() = default;

ConsultaNITColombia::Paso ConsultaNITColombia::Ir(Paso p) {
  emit PasoCambiado(p);
  return p;
}

void ConsultaNITColombia::Cancelar() {
  cancelada_ = true;
  if (http_) http_->Cancelar();
}

ConsultaNITColombia::Paso ConsultaNITColombia::Consultar(const QString& numero) {
  razonSocial_.clear();
  nit_.clear();
  digito_.clear();
  cancelada_ = false;
  Ir(kConectando);

  const SitioSENIAT sitio = SitioSENIAT::LeerDe(kValorRegistro, kServidorPorDefecto);
  if (!sitio.Valido()) return Ir(kErrorConexion);

  // One object for the whole look-up: its cookies carry the page's session
  // from the page to the search, and die with it.
  clsZelInternet http;
  http.setSilencioso(true);
  http.setUsarXMLHTTPconPOST(false);
  http_ = &http;
  struct Suelta {
    clsZelInternet*& p;
    ~Suelta() { p = nullptr; }
  } suelta{http_};

  const QString archivo = sitio.Archivo(kRuta);
  if (cancelada_ || !http.Obtener_HTTP(sitio.Servidor(), archivo, sitio.Puerto(), true, sitio.UsarSSL()) ||
      http.RespuestaHTTP() != QLatin1String("200")) {
    return Ir(kErrorConexion);
  }
  const PaginaHTML formulario(http.TomarPagina());
  const QString idNit = id("numNit");
  const QString idBoton = id("btnBuscar");
  if (!formulario.Existe(idNit)) return Ir(kErrorConexion);

  QUrl pagina;
  pagina.setScheme(sitio.UsarSSL() ? QStringLiteral("https") : QStringLiteral("http"));
  pagina.setHost(sitio.Servidor());
  pagina.setPath(QLatin1Char('/') + archivo);
  // The form as the page has it (hidden fields and page state as they
  // came), the number typed in its box and the search button pressed.
  FormularioHTML envio(formulario, idNit, pagina);
  const QString nombreNit = formulario.Nombre(idNit);
  envio.Poner(nombreNit.isEmpty() ? idNit : nombreNit, numero);
  const QString boton = formulario.Valor(idBoton);
  const QString nombreBoton = formulario.Nombre(idBoton);
  envio.Poner(nombreBoton.isEmpty() ? idBoton : nombreBoton, boton.isEmpty() ? QStringLiteral("Buscar") : boton);
  // The look-up never follows a form to another site.
  if (envio.Destino().host() != pagina.host()) return Ir(kErrorConexion);

  http.setEncabezado("Referer", pagina.toEncoded());
  http.setPostDataMIME(QStringLiteral("application/x-www-form-urlencoded"));
  http.setPostData(QString::fromLatin1(envio.Cuerpo()));
  Ir(kConsultando);
  if (cancelada_ || !http.Obtener_HTTP(sitio.Servidor(), envio.RutaDestino(), sitio.Puerto(), true, sitio.UsarSSL()) ||
      http.RespuestaHTTP() != QLatin1String("200")) {
    return Ir(kErrorConexion);
  }
  Ir(kProcesando);
  const PaginaHTML respuesta(http.TomarPagina());
  if (!respuesta.Existe(id("dv")) || !respuesta.Existe(idNit)) return Ir(kErrorRespuesta);
  nit_ = respuesta.Valor(idNit);
  digito_ = respuesta.Texto(id("dv"));
  if (respuesta.Existe(id("razonSocial"))) {
    razonSocial_ = respuesta.Texto(id("razonSocial"));
  } else {
    // A person: surnames first, then names, one blank between the parts
    // the page gives.
    QStringList partes;
    for (const char* p : {"primerApellido", "segundoApellido", "primerNombre", "otrosNombres"}) {
      const QString t = respuesta.Texto(id(p));
      if (!t.isEmpty()) partes.append(t);
    }
    razonSocial_ = partes.join(QLatin1Char(' '));
  }
  return Ir(kRespuestaOK);
}
