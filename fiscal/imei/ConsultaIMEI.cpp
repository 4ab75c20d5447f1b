/*
 * Consultar works in a fixed order: the right, the server address, the captcha, the query and then
 * LeerPagina; the first step that fails decides the Estado returned. One clsZelInternet object
 * serves both requests, so the status and text of each are read before the next one is made.
 * LeerPagina needs no connection: it finds the verdict by fixed HTML fragments, and a page that
 * matches none of them gives SinRespuesta.
 */
#include "imei/ConsultaIMEI.h"

#include <QUrl>
#include <QUrlQuery>

#include "ServiciosSeguridad.h"
#include "clsZelInternet.h"
#include "texto/Texto.h"

namespace {

const QString kCaptchaIncorrecto = QStringLiteral("captcha incorrecto");
const QString kMarcaOperadorInicio = QStringLiteral("</td><td align=\"center\">");
const QString kMarcaOperadorFin = QStringLiteral("</td></tr></table>");
const QString kFinVeredicto = QStringLiteral("</td>");

// The places where the registry's pages write their verdict.
const QString kMarcasVeredicto[] = {
    QStringLiteral("--><td align=\"center\">"),
    QStringLiteral("</td>                 <td align=\"center\">"),
    QStringLiteral("<tr class=\"azlc\" height=\"30\"><td align=\"center\">"),
};

// Matches only the lower-case tags without attributes.
QString sinNegrita(QString t) {
  t.remove(QStringLiteral("<b>"));
  t.remove(QStringLiteral("</b>"));
  return t;
}

}  // namespace

ConsultaIMEI::ConsultaIMEI(DireccionRegistroIMEI direccion, std::shared_ptr<clsZelInternet> internet)
    : direccion_(std::move(direccion)), internet_(std::move(internet)) {
  if (!internet_) internet_ = std::make_shared<clsZelInternet>();
}

ConsultaIMEI::~ConsultaIMEI() = default;

bool ConsultaIMEI::Autorizar() {
  // Only a granted right is remembered; after a refusal the next call asks again.
  if (!autorizado_) autorizado_ = Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermiso, {}, {}, true, false);
  return autorizado_;
}

QString ConsultaIMEI::RutaConsulta(const QString& imei, const QString& captcha) {
  // Every character that is not plain in a query value travels encoded:
  // a typed "&", "=", "+", "#", "%" or blank never changes what is asked.
  const auto valor = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
  QUrlQuery q;
  q.addQueryItem(QStringLiteral("IMEI"), valor(imei));
  // A typed "a&b" becomes "A&B" and then "A%26B", so the ampersand stays inside the value and does
  // not start another parameter.
  q.addQueryItem(QStringLiteral("j_captcha_response"), valor(captcha.toUpper()));
  return kRutaConsulta + u'?' + q.toString(QUrl::FullyEncoded);
}

ConsultaIMEI::Resultado ConsultaIMEI::LeerPagina(const QString& pagina) {
  Resultado r;
  QString p = pagina;
  // The fragments are searched as continuous text, so tabs and line breaks must go first. Blanks
  // stay, because one of the fragments contains a run of them.
  p.remove(u'\t');
  p.remove(QStringLiteral("\r\n"));
  if (p.contains(kCaptchaIncorrecto)) {
    r.estado = Estado::CaptchaIncorrecto;
    return r;
  }
  QString veredicto;
  // The first fragment that yields text wins, so the order of the table matters.
  for (const QString& marca : kMarcasVeredicto) {
    veredicto = Texto::ExtraerEntre(p, marca, kFinVeredicto);
    if (!veredicto.isEmpty()) break;
  }
  veredicto = sinNegrita(veredicto).trimmed();
  // A page that only mentions a theft somewhere else states no verdict.
  if (veredicto.isEmpty()) {
    r.estado = Estado::SinRespuesta;
    return r;
  }
  // Checked again because bold tags inside the phrase would hide it from the search of the raw
  // page; they are removed by now.
  if (veredicto.contains(kCaptchaIncorrecto)) {
    r.estado = Estado::CaptchaIncorrecto;
    return r;
  }
  const QString operador = sinNegrita(Texto::ExtraerEntre(p, kMarcaOperadorInicio, kMarcaOperadorFin)).trimmed();
  // A verdict "Sin reporte" with operator "X" reads "Sin reporte. Operador: X."
  if (!operador.isEmpty()) veredicto += QStringLiteral(". Operador: ") + operador + u'.';
  r.estado = Estado::Veredicto;
  r.veredicto = veredicto;
  // A verdict is positive unless it contains "robo" in any letter case: "Reportado por ROBO" gives
  // false.
  r.positivo = !veredicto.contains(QLatin1String("robo"), Qt::CaseInsensitive);
  return r;
}

ConsultaIMEI::Resultado ConsultaIMEI::Consultar(const QString& imei) {
  Resultado r;
  if (!Autorizar()) {
    r.estado = Estado::SinPermiso;
    return r;
  }
  // Here, and after a failed query below, r still holds its initial state, FallaConsulta.
  if (!direccion_.Valida()) return r;
  QString captcha;
  // An error page in place of the picture is no captcha either.
  if (!internet_->LeerCaptcha(direccion_.servidor, kRutaCaptcha, captcha, direccion_.puerto, true, direccion_.ssl) ||
      internet_->RespuestaHTTP() != QLatin1String("200")) {
    r.estado = Estado::SinCaptcha;
    return r;
  }
  if (!internet_->Obtener_HTTP(direccion_.servidor, RutaConsulta(imei, captcha), direccion_.puerto, true,
                               direccion_.ssl, false) ||
      internet_->RespuestaHTTP() != QLatin1String("200"))
    return r;
  r = LeerPagina(internet_->Datos());
  if (r.estado == Estado::Veredicto && !r.positivo)
    Servicio<ServiciosSeguridad>()->RegistrarEvento(kTipoEvento, QStringLiteral("IMEIV"),
                                                    QStringLiteral("IMEI Verificado como robado: ") + imei);
  return r;
}
