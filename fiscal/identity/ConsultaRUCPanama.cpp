#include "identity/ConsultaRUCPanama.h"

#include <QUrl>

#include "clsZelInternet.h"
#include "identity/FormularioHTML.h"
#include "identity/PaginaHTML.h"
#include "identity/SitioSENIAT.h"

const QString ConsultaRUCPanama::kValorRegistro = QStringLiteral("SitioDGI");
const QString ConsultaRUCPanama::kServidorPorDefecto = QStringLiteral("https://etax2.mef.gob.pa");
const QString ConsultaRUCPanama::kRuta = QStringLiteral("ttd_ruc_dv.asp");

namespace {
// Sets the field of the element `id` when the page has it.
void ponerSiExiste(const PaginaHTML& pagina, FormularioHTML& envio, const QString& id, const QString& valor) {
  if (!pagina.Existe(id)) return;
  const QString nombre = pagina.Nombre(id);
  envio.Poner(nombre.isEmpty() ? id : nombre, valor);
}
}  // namespace

ConsultaRUCPanama::ConsultaRUCPanama(QObject* parent) : QObject(parent) {}
ConsultaRUCPanama::~ConsultaRUCPanama() = default;

void ConsultaRUCPanama::EstablecerParametros(const QString& provincia, const QString& letraORollo,
                                             const QString& folio, const QString& asiento, bool personaNatural) {
  provincia_ = provincia;
  letraORollo_ = letraORollo;
  folio_ = folio;
  asiento_ = asiento;
  natural_ = personaNatural;
}

ConsultaRUCPanama::Paso ConsultaRUCPanama::Ir(Paso p) {
  emit PasoCambiado(p);
  return p;
}

void ConsultaRUCPanama::Cancelar() {
  cancelada_ = true;
  if (http_) http_->Cancelar();
}

ConsultaRUCPanama::Paso ConsultaRUCPanama::Consultar() {
  razonSocial_.clear();
  identificador_.clear();
  cancelada_ = false;
  Ir(kConectando);

  const SitioSENIAT sitio = SitioSENIAT::LeerDe(kValorRegistro, kServidorPorDefecto);
  if (!sitio.Valido()) return Ir(kErrorConexion);
  clsZelInternet http;
  http.setSilencioso(true);
  http.setUsarXMLHTTPconPOST(false);
  http_ = &http;
  struct Suelta {
    clsZelInternet*& p;
    ~Suelta() { p = nullptr; }
  } suelta{http_};

  QUrl direccion;
  direccion.setScheme(sitio.UsarSSL() ? QStringLiteral("https") : QStringLiteral("http"));
  direccion.setHost(sitio.Servidor());
  direccion.setPath(QLatin1Char('/') + sitio.Archivo(kRuta));

  // One exchange; false when it did not bring a "200" page.
  auto traer = [&](const QString& ruta, const QByteArray& cuerpo) {
    if (cancelada_) return false;
    if (!cuerpo.isNull()) {
      http.setPostDataMIME(QStringLiteral("application/x-www-form-urlencoded"));
      http.setPostData(QString::fromLatin1(cuerpo));
      http.setEncabezado("Referer", direccion.toEncoded());
    }
    return http.Obtener_HTTP(sitio.Servidor(), ruta, sitio.Puerto(), true, sitio.UsarSSL()) &&
           http.RespuestaHTTP() == QLatin1String("200");
  };

  if (!traer(sitio.Archivo(kRuta), QByteArray())) return Ir(kErrorConexion);
  const QString tipo = natural_ ? QStringLiteral("N") : QStringLiteral("J");
  {
    // The person type picks the page's form for a cédula or a RUC.
    const PaginaHTML inicio(http.TomarPagina());
    FormularioHTML envio(inicio, QString(), direccion);
    if (!envio.Existe() || envio.Destino().host() != direccion.host()) return Ir(kErrorConexion);
    ponerSiExiste(inicio, envio, QStringLiteral("tipo_ctbte"), tipo);
    ponerSiExiste(inicio, envio, QStringLiteral("accion"), QString());
    if (!traer(envio.RutaDestino(), envio.Cuerpo())) return Ir(kErrorConexion);
  }
  {
    const PaginaHTML formulario(http.TomarPagina());
    if (!formulario.Existe(QStringLiteral("tipo_ctbte"))) return Ir(kErrorConexion);
    FormularioHTML envio(formulario, QString(), direccion);
    if (!envio.Existe() || envio.Destino().host() != direccion.host()) return Ir(kErrorConexion);
    ponerSiExiste(formulario, envio, QStringLiteral("tipo_ctbte"), tipo);
    if (natural_) {
      ponerSiExiste(formulario, envio, QStringLiteral("provincia"), provincia_);
      ponerSiExiste(formulario, envio, QStringLiteral("letra"), letraORollo_);
    } else {
      ponerSiExiste(formulario, envio, QStringLiteral("rollo"), letraORollo_);
    }
    ponerSiExiste(formulario, envio, QStringLiteral("folio"), folio_);
    ponerSiExiste(formulario, envio, QStringLiteral("asiento"), asiento_);
    Ir(kConsultando);
    if (!traer(envio.RutaDestino(), envio.Cuerpo())) return Ir(kErrorConexion);
  }
  Ir(kProcesando);
  const PaginaHTML respuesta(http.TomarPagina());
  const QString nombre = respuesta.Valor(QStringLiteral("rnombre"));
  identificador_ = respuesta.Valor(QStringLiteral("rcedula"));
  // A name without the id it belongs to is no answer.
  if (nombre.isEmpty() || identificador_.isEmpty()) return Ir(kErrorRespuesta);
  razonSocial_ = nombre;
  return Ir(kRespuestaOK);
}
