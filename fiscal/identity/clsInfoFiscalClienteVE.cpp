#include "identity/clsInfoFiscalClienteVE.h"

#include <QUrl>

#include <memory>

#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "identity/RespuestaSeniat.h"
#include "identity/SitioSENIAT.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const IdentidadFiscalPais::Textos kTextos{
    .ente = QStringLiteral("SENIAT"),
    .enteFemenino = false,
    .identificacion = QStringLiteral("RIF"),
    .cedula = QStringLiteral("C.I."),
    .documentoNE = QStringLiteral("Orden de Entrega"),
    .reporteZ = QStringLiteral("Reporte Z"),
    .emisorPreimpreso = true,
    .retieneIVA = true,
};

const QString kLetras = QStringLiteral("VEJPG");

// Kind of a letter (its weight in the check digit), 0 for none.
qint32 tipoDeLetra(QChar c) {
  switch (c.unicode()) {
    case 'V': return 1;
    case 'E': return 2;
    case 'J': return 3;
    case 'P': return 4;
    case 'G': return 5;
    default: return 0;
  }
}

// A character of the id as a text of its own; the letters and digits are
// shared, so recognising an id copies nothing for them.
QString suelto(QChar c) {
  static const QString kSueltos[] = {
      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
      QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("P"), QStringLiteral("G")};
  if (IdentidadFiscalPais::EsDigito(c)) return kSueltos[c.unicode() - '0'];
  const qsizetype i = kLetras.indexOf(c);
  return i >= 0 ? kSueltos[10 + i] : QString(c);
}

// The check digit of a letter's kind and eight digits; null when a
// character is not a digit.
QChar digitoDe(qint32 tipo, QStringView ochoDigitos) {
  static constexpr int kPesos[8] = {3, 2, 7, 6, 5, 4, 3, 2};
  int suma = tipo * 4;
  for (int i = 0; i < 8; ++i) {
    const QChar c = ochoDigitos.at(i);
    if (!IdentidadFiscalPais::EsDigito(c)) return {};
    suma += (c.unicode() - '0') * kPesos[i];
  }
  const int r = 11 - suma % 11;
  return QLatin1Char(static_cast<char>('0' + (r >= 10 ? 0 : r)));
}
}  // namespace

QChar clsInfoFiscalClienteVE::DigitoVerificador(const QString& letraYNumero) {
  if (letraYNumero.size() != 9) return {};
  const qint32 tipo = tipoDeLetra(letraYNumero.at(0));
  if (tipo == 0) return {};
  return digitoDe(tipo, QStringView(letraYNumero).mid(1));
}

clsInfoFiscalClienteVE::clsInfoFiscalClienteVE() : IdentidadFiscalPais(kTextos) {}

IdentidadFiscalPais::Trato clsInfoFiscalClienteVE::TratoDe(QChar& c, qsizetype posicion) const {
  // A letter counts only in front; one further in is a slip of the hand,
  // not a foreign character.
  if (kLetras.contains(c)) return posicion == 0 ? Trato::kConserva : Trato::kOmite;
  if (EsDigito(c)) return Trato::kConserva;
  return c == QLatin1Char('-') ? Trato::kOmite : Trato::kExtrano;
}

IdentidadFiscalPais::Reconocido clsInfoFiscalClienteVE::Reconocer(const QString&, QString& t) {
  Reconocido r;
  digito_.clear();
  if (!t.isEmpty() && kLetras.contains(t.at(0))) {
    letra_ = suelto(t.at(0));
    numero_ = t.mid(1);
  } else {
    letra_ = suelto(QLatin1Char('V'));
    numero_ = t;
  }
  const qint32 tipoLetra = tipoDeLetra(letra_.at(0));
  r.personeria = (letra_ == QLatin1String("J") || letra_ == QLatin1String("G")) ? 1 : 0;

  if (t.size() == 10) {
    digito_ = suelto(t.back());
    numero_.chop(1);
  }
  if (!numero_.isEmpty() && numero_.size() < 8) {
    numero_.prepend(QString(8 - numero_.size(), QLatin1Char('0')));
  } else if (numero_.size() > 8) {
    numero_ = numero_.right(8);
  }

  if (!numero_.isEmpty() && tipoLetra >= 1 && !digito_.isEmpty()) {
    const QChar esperado = digitoDe(tipoLetra, numero_);
    r.rif = !esperado.isNull() && esperado == digito_.at(0);
  }
  r.cedula = !r.rif && !letra_.isEmpty() && numero_.size() == 8;
  return r;
}

QString clsInfoFiscalClienteVE::ValorCodigo() const {
  if (EsRIF()) return letra_ + numero_ + digito_;
  if (EsCedula()) return letra_ + numero_;
  return {};
}

QString clsInfoFiscalClienteVE::ValorParaReportes() const {
  if (EsRIF()) return letra_ + numero_ + QLatin1Char('-') + digito_;
  if (EsCedula()) return letra_ + numero_;
  return {};
}

bool clsInfoFiscalClienteVE::Consultar() {
  QString id = ValorCodigo();
  id.remove(QLatin1Char('-'));
  const bool cedula = !EsRIF();
  // The cédula travels as a plain number, without its letter or leading zeros.
  const QString consulta = cedula ? QStringLiteral("p_cedula=") + QString::number(numero_.toLongLong())
                                  : QStringLiteral("p_rif=") + id;

  const SitioSENIAT sitio = SitioSENIAT::Leer();
  if (!sitio.Valido()) return false;

  QString captcha;
  {
    clsZelInternet http;
    if (!http.LeerCaptcha(sitio.Servidor(), sitio.Archivo(QStringLiteral("BuscaRif/Captcha.jpg")), captcha,
                          sitio.Puerto(), true, sitio.UsarSSL())) {
      ServicioMensajes::MsgBox(QStringLiteral("No se pudo resolver el captcha requerido por el sitio web del SENIAT"),
                               vb::Exclamation, FileTool::kProductoPredeterminado);
      return false;
    }
  }

  QString pagina;
  {
    clsZelInternet http;
    const QString archivo = sitio.Archivo(QStringLiteral("BuscaRif/BuscaRif.jsp")) + QLatin1Char('?') + consulta +
                            QStringLiteral("&codigo=") + QString::fromLatin1(QUrl::toPercentEncoding(captcha));
    if (!http.Obtener_HTTP(sitio.Servidor(), archivo, sitio.Puerto(), true, sitio.UsarSSL(), false)) return false;
    if (http.RespuestaHTTP() != QLatin1String("200")) return false;
    pagina = http.TomarTexto();
  }

  const RespuestaSeniat respuesta(pagina, id, cedula);
  if (!respuesta.Encontrado()) return false;
  Obtenido(respuesta.Nombre(), respuesta.EsAgenteDeRetencion(), respuesta.PorcentajeRetencion());
  nombreParentesis_ = respuesta.NombreEntreParentesis();
  if (!respuesta.RifDevuelto().isEmpty()) ReconocerRif(respuesta.RifDevuelto());
  return true;
}
