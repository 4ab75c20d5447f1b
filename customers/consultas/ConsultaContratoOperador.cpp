/*
 * Looks up one contract number on the operator's web page and turns the outcome into a sentence
 * for the card. ConsultarDesdeFicha checks the user's right and the two settings, then hands the
 * configured number to DatosDigitel. DatosDigitel builds the request, decodes the page and takes
 * the number out with ExtraerValorHTML. No state is kept between calls: the settings are read
 * again each time, so a changed setting counts from the next look-up.
 */
#include "consultas/ConsultaContratoOperador.h"

#include <QUrl>
#include <QVariant>

#include "ServiciosSeguridad.h"
#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "texto/Win1252.h"

namespace {

const QString kSeccion = QStringLiteral("ConsultasInternet");
const QString kValorServidor = QStringLiteral("ServidorContratosOperador");
const QString kValorContrato = QStringLiteral("NumeroContratoOperador");
const QString kRuta = QStringLiteral("contrato_venta/action/data_contrato");
const QString kMarcaContrato = QStringLiteral("<b> N° de Contrato: </b>");
const QString kFinCelda = QStringLiteral("</td>");
constexpr qint32 kPermisoConsultaInternet = 20002;

// The trim makes a setting of blanks count as empty, which the callers treat as not set up.
QString Ajuste(const QString& valor) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            kSeccion, valor, v, eCadena, QString());
  return v.toString().trimmed();
}

// The configured address as host, port and TLS: "https://host" or a bare
// host is TLS on its port (443 unless given), only "http://host" plain HTTP.
struct Direccion {
  QString host;
  qint32 puerto = 80;
  bool ssl = false;
};
Direccion LeerDireccion(const QString& texto) {
  const QUrl url = QUrl::fromUserInput(texto.contains(QLatin1String("://")) ? texto : QStringLiteral("https://") + texto);
  Direccion d;
  d.host = url.host();
  d.ssl = url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  // 80 with TLS is read as TLS's own port by the HTTP class.
  d.puerto = url.port(80);
  return d;
}

}  // namespace

QString ConsultaContratoOperador::ServidorConfigurado() { return Ajuste(kValorServidor); }
QString ConsultaContratoOperador::ContratoConfigurado() { return Ajuste(kValorContrato); }

// With the markers "[" and "]", the page "x[ 12 ]  y[3]" gives "12" and is cut to "y[3]"; a second
// call gives "3" and leaves the page empty. Fields must therefore be asked for in page order,
// since text before a match is dropped.
QString ConsultaContratoOperador::ExtraerValorHTML(QString& pagina, const QString& apertura, const QString& cierre) {
  const qsizetype a = pagina.indexOf(apertura, 0, Qt::CaseSensitive);
  if (a < 0) return {};
  pagina = pagina.mid(a + apertura.size());
  const qsizetype c = pagina.indexOf(cierre, 0, Qt::CaseSensitive);
  if (c < 0) return {};
  const QString valor = pagina.left(c).trimmed();
  qsizetype resto = c + cierre.size();
  while (resto < pagina.size() && pagina.at(resto).isSpace()) ++resto;
  pagina = pagina.mid(resto);
  return valor;
}

bool ConsultaContratoOperador::DatosDigitel(QString& CodigoContrato, Datos&) {
  // A given number wins over the configured one. CodigoContrato itself is not touched here, so it
  // keeps the caller's text on every false return.
  const QString contrato = CodigoContrato.trimmed().isEmpty() ? ContratoConfigurado() : CodigoContrato.trimmed();
  const QString servidor = ServidorConfigurado();
  if (contrato.isEmpty() || servidor.isEmpty()) return false;
  const Direccion dir = LeerDireccion(servidor);
  // Text that QUrl cannot parse yields an empty host, and the look-up ends before a request is
  // made.
  if (dir.host.isEmpty()) return false;

  clsZelInternet http;
  // Percent-encoding keeps the number a single query value: "A&1" is sent as "A%261" instead of
  // starting a second parameter.
  const QString archivo =
      kRuta + QStringLiteral("?contrato=") + QString::fromLatin1(QUrl::toPercentEncoding(contrato));
  // The answer goes to a file so that its bytes arrive as sent, whatever
  // character set the page declares; the file is removed once read.
  if (!http.Obtener_HTTP(dir.host, archivo, dir.puerto, true, dir.ssl, true)) return false;
  QString pagina = Win1252::utf8ConRespaldo(http.TomarPagina());
  if (pagina.isEmpty()) return false;
  const QString leido = ExtraerValorHTML(pagina, kMarcaContrato, kFinCelda);
  if (leido.isEmpty()) return false;
  CodigoContrato = leido;
  return true;
}

QString ConsultaContratoOperador::ConsultarDesdeFicha() {
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoConsultaInternet, QString(), QString(), true,
                                                        false)) {
    return QStringLiteral("No tiene permiso para consultar servicios en Internet.");
  }
  QString contrato = ContratoConfigurado();
  if (contrato.isEmpty() || ServidorConfigurado().isEmpty()) {
    return QStringLiteral("El servicio de consulta de contratos del operador no está configurado.");
  }
  Datos datos;
  if (!DatosDigitel(contrato, datos)) {
    return QStringLiteral("No se obtuvieron los datos del contrato.");
  }
  // By now contrato holds the number read from the page, which replaced the configured one.
  return QStringLiteral("Contrato N° ") + contrato + QStringLiteral(" encontrado.");
}
