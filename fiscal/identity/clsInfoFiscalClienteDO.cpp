#include "identity/clsInfoFiscalClienteDO.h"

#include <QUrl>
#include <QVariant>

#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "identity/LumH.h"
#include "identity/PaginaHTML.h"
#include "identity/SitioSENIAT.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "texto/Texto.h"

const QString clsInfoFiscalClienteDO::kValorRegistroSitio = QStringLiteral("SitioDGII");
const QString clsInfoFiscalClienteDO::kValorRegistroEstado = QStringLiteral("EstadoPaginaDGII");
const QString clsInfoFiscalClienteDO::kValorRegistroValidacion = QStringLiteral("ValidacionPaginaDGII");
const QString clsInfoFiscalClienteDO::kServidorPorDefecto = QStringLiteral("www.dgii.gov.do");
const QString clsInfoFiscalClienteDO::kRuta = QStringLiteral("app/WebApps/Consultas/rnc/RncWeb.aspx");

namespace {
const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("DGII"),
    .identificacion = QStringLiteral("RNC"),
    .cedula = QStringLiteral("cédula"),
    .siglasIVA = QStringLiteral("ITBIS"),
    // The DGII writes the income tax as ISR, not Venezuela's I.S.L.R.
    .siglasISLR = QStringLiteral("I.S.R."),
    .personaNatural = QStringLiteral("Persona Física"),
    .personaNaturalAbreviado = QStringLiteral("P. Física"),
};

QString ajuste(const QString& valor) {
  QVariant v;
  ZelC_FuncionesRegistro::Registro_GetValor(FileTool::kCompaniaPredeterminada, FileTool::kProductoPredeterminado,
                                            QString(), valor, v, eCadena, QString());
  return v.toString().trimmed();
}

QString codificado(const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); }

}  // namespace

clsInfoFiscalClienteDO::clsInfoFiscalClienteDO() : IdentidadFiscalPais(kTextos) {}

bool clsInfoFiscalClienteDO::EsRNCValido(const QString& ochoDigitos, const QString& digito) {
  if (ochoDigitos.size() != 8 || digito.size() != 1) return false;
  static constexpr int kPesos[8] = {7, 9, 8, 6, 5, 4, 3, 2};
  int suma = 0;
  for (int i = 0; i < 8; ++i) {
    const QChar c = ochoDigitos.at(i);
    if (!EsDigito(c)) return false;
    suma += (c.unicode() - '0') * kPesos[i];
  }
  const int r = suma % 11;
  const int esperado = r == 0 ? 2 : (r == 1 ? 1 : 11 - r);
  return digito == QString::number(esperado);
}

IdentidadFiscalPais::Trato clsInfoFiscalClienteDO::TratoDe(QChar& c, qsizetype) const {
  if (EsDigito(c)) return Trato::kConserva;
  return c == QLatin1Char('-') ? Trato::kOmite : Trato::kExtrano;
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClienteDO::Reconocer(const QString&, QString& t) {
  Reconocido r;
  numero_ = t;
  digito_.clear();
  if (t.size() == 9 || t.size() == 11) {
    digito_ = t.right(1);
    numero_.chop(1);
  }
  if (!digito_.isEmpty() && !numero_.isEmpty()) r.rif = EsRNCValido(numero_, digito_);
  if (r.rif) {
    const QChar primero = numero_.at(0);
    r.personeria = (primero == QLatin1Char('1') || primero == QLatin1Char('4')) ? 1 : 0;
  } else if (t.size() == 11) {
    // A nine-digit text that fails the RNC check is never tried as a cédula.
    r.cedula = LumH::ValidarCaracterControl(t, 10);
  }
  return r;
}

QString clsInfoFiscalClienteDO::ValorCodigo() const {
  if (EsRIF()) return numero_ + digito_;
  if (EsCedula()) return numero_.left(3) + QLatin1Char('-') + numero_.mid(3) + QLatin1Char('-') + digito_;
  return {};
}

bool clsInfoFiscalClienteDO::Consultar() {
  QString id = ValorCodigo();
  id.remove(QLatin1Char('-'));
  const SitioSENIAT sitio = SitioSENIAT::LeerDe(kValorRegistroSitio, kServidorPorDefecto);
  if (!sitio.Valido()) return false;
  // One object for the whole look-up: the cookies the page sets come back
  // with the query, as the page expects of a browser.
  clsZelInternet http;
  http.setSilencioso(true);
  http.setUsarXMLHTTPconPOST(false);
  // The page states the page hands out now; the installation's settings
  // stand in only for a page that shows none. Without either the page
  // refuses the query, so none is sent.
  QString estado;
  QString validacion;
  if (http.Obtener_HTTP(sitio.Servidor(), sitio.Archivo(kRuta), sitio.Puerto(), true, sitio.UsarSSL()) &&
      http.RespuestaHTTP() == QLatin1String("200")) {
    const PaginaHTML formulario(http.TomarPagina());
    estado = formulario.Valor(QStringLiteral("__VIEWSTATE"));
    validacion = formulario.Valor(QStringLiteral("__EVENTVALIDATION"));
  }
  if (estado.isEmpty()) estado = ajuste(kValorRegistroEstado);
  if (validacion.isEmpty()) validacion = ajuste(kValorRegistroValidacion);
  if (estado.isEmpty() || validacion.isEmpty()) return false;
  // The fields in the order the page takes them, every value encoded (the
  // page states are base64: "+", "/" and "=" must arrive as they are).
  const QString archivo = sitio.Archivo(kRuta) + QStringLiteral("?__VIEWSTATE=") + codificado(estado) +
                          QStringLiteral("&__EVENTVALIDATION=") + codificado(validacion) +
                          QStringLiteral("&rbtnlTipoBusqueda=0&btnBuscaRncCed=Buscar&txtRncCed=") + codificado(id);
  if (!http.Obtener_HTTP(sitio.Servidor(), archivo, sitio.Puerto(), true, sitio.UsarSSL(), false)) return false;
  if (http.RespuestaHTTP() != QLatin1String("200")) return false;
  const QString pagina = http.TomarTexto();
  Obtenido(Texto::ExtraerEntre(pagina, QStringLiteral("<td>") + id + QStringLiteral("</td><td>"),
                               QStringLiteral("</td><td>")));
  return !NombreRazonSocialObtenidoInternet().isEmpty();
}
