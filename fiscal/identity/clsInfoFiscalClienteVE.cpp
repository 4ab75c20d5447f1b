#include "identity/clsInfoFiscalClienteVE.h"

#include <QUrl>

#include <memory>

#include "ICajaTexto.h"
#include "IListaSeleccion.h"
#include "archivos/FileTool.h"
#include "clsZelInternet.h"
#include "identity/RespuestaSeniat.h"
#include "identity/SitioSENIAT.h"
#include "mensajes/ServicioMensajes.h"

namespace {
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

bool esDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A character of the id as a text of its own; the letters and digits are
// shared, so recognising an id copies nothing for them.
QString suelto(QChar c) {
  static const QString kSueltos[] = {
      QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
      QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
      QStringLiteral("V"), QStringLiteral("E"), QStringLiteral("J"), QStringLiteral("P"), QStringLiteral("G")};
  if (esDigito(c)) return kSueltos[c.unicode() - '0'];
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
    if (!esDigito(c)) return {};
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

void clsInfoFiscalClienteVE::ReconocerRif(const QString& Valor) {
  letra_.clear();
  tipoLetra_ = 0;
  numero_.clear();
  digito_.clear();
  personeria_ = 0;
  caracterInvalido_ = false;
  esRif_ = false;
  esCedula_ = false;

  // Trimmed and upper-cased as it is read, without copies of the text.
  const QStringView recortado = QStringView(Valor).trimmed();
  QString t;
  t.reserve(recortado.size());
  for (qsizetype i = 0; i < recortado.size(); ++i) {
    const QChar c = recortado.at(i).toUpper();
    if (kLetras.contains(c)) {
      // A letter counts only in front; one further in is a slip of the
      // hand, not a foreign character.
      if (i == 0) t.append(c);
    } else if (esDigito(c)) {
      t.append(c);
    } else if (c != QLatin1Char('-')) {
      caracterInvalido_ = true;
    }
  }
  normalizado_ = t;

  if (!t.isEmpty() && kLetras.contains(t.at(0))) {
    letra_ = suelto(t.at(0));
    numero_ = t.mid(1);
  } else {
    letra_ = suelto(QLatin1Char('V'));
    numero_ = t;
  }
  tipoLetra_ = tipoDeLetra(letra_.at(0));
  personeria_ = (letra_ == QLatin1String("J") || letra_ == QLatin1String("G")) ? 1 : 0;

  if (t.size() == 10) {
    digito_ = suelto(t.back());
    numero_.chop(1);
  }
  if (!numero_.isEmpty() && numero_.size() < 8) {
    numero_.prepend(QString(8 - numero_.size(), QLatin1Char('0')));
  } else if (numero_.size() > 8) {
    numero_ = numero_.right(8);
  }

  if (!numero_.isEmpty() && tipoLetra_ >= 1 && !digito_.isEmpty()) {
    const QChar esperado = digitoDe(tipoLetra_, numero_);
    esRif_ = !esperado.isNull() && esperado == digito_.at(0);
  }
  if (!esRif_ && !letra_.isEmpty() && numero_.size() == 8) esCedula_ = true;
}

QString clsInfoFiscalClienteVE::ValorCodigo() const {
  if (esRif_) return letra_ + numero_ + digito_;
  if (esCedula_) return letra_ + numero_;
  return {};
}

QString clsInfoFiscalClienteVE::ValorParaReportes() const {
  if (esRif_) return letra_ + numero_ + QLatin1Char('-') + digito_;
  if (esCedula_) return letra_ + numero_;
  return {};
}

void clsInfoFiscalClienteVE::LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* cmbTipoCliente,
                                       IListaSeleccion* cmbPersoneriaCliente) {
  ReconocerRif(codigo);
  const bool valido = EsCodigoValido();
  // A position the list does not have is ignored: the box is still filled.
  if (cmbPersoneriaCliente) cmbPersoneriaCliente->Seleccionar(valido ? personeria_ : 0);
  if (cmbTipoCliente) cmbTipoCliente->Seleccionar(valido && esRif_ ? 1 : 0);
  txtRIF.PonerTexto(valido ? ValorParaReportes() : QString());
}

bool clsInfoFiscalClienteVE::ObtenerInfoInternet() {
  nombre_.clear();
  nombreParentesis_.clear();
  agente_ = false;
  porcentaje_ = Monto();
  if (!EsValido()) return false;

  QString id = ValorCodigo();
  id.remove(QLatin1Char('-'));
  const bool cedula = !esRif_;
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
  nombre_ = respuesta.Nombre();
  nombreParentesis_ = respuesta.NombreEntreParentesis();
  agente_ = respuesta.EsAgenteDeRetencion();
  porcentaje_ = respuesta.PorcentajeRetencion();
  if (!respuesta.RifDevuelto().isEmpty()) ReconocerRif(respuesta.RifDevuelto());
  return true;
}

QString clsInfoFiscalClienteVE::NombreEnteTributario(bool ConArticulo, bool ConDel) const {
  const QString nombre = QStringLiteral("SENIAT");
  if (ConArticulo) return QStringLiteral("el ") + nombre;
  if (ConDel) return QStringLiteral("del ") + nombre;
  return nombre;
}

QString clsInfoFiscalClienteVE::NombreIdentificacionFiscal() const { return QStringLiteral("RIF"); }
QString clsInfoFiscalClienteVE::EtiquetaIdentificacionFiscal() const {
  return NombreIdentificacionFiscal() + QLatin1Char(':');
}
QString clsInfoFiscalClienteVE::SiglasPredeterminadasIVA() const { return QStringLiteral("I.V.A."); }
QString clsInfoFiscalClienteVE::SiglasPredeterminadasISLR() const { return QStringLiteral("I.S.L.R."); }
QString clsInfoFiscalClienteVE::TituloPersonaNatural() const { return QStringLiteral("Persona Natural"); }
QString clsInfoFiscalClienteVE::TituloPersonaJuridica() const { return QStringLiteral("Persona Jurídica"); }
QString clsInfoFiscalClienteVE::TituloPersonaNaturalAbreviado() const { return QStringLiteral("P. Natural"); }
QString clsInfoFiscalClienteVE::TituloPersonaJuridicaAbreviado() const { return QStringLiteral("P. Jurídica"); }
QString clsInfoFiscalClienteVE::TituloContribuyente() const { return QStringLiteral("Contribuyente"); }
QString clsInfoFiscalClienteVE::TituloNoContribuyente() const { return QStringLiteral("No Contribuyente"); }
QString clsInfoFiscalClienteVE::TituloDocumentoNE() const { return QStringLiteral("Orden de Entrega"); }
QString clsInfoFiscalClienteVE::TituloDocumentoPresupuesto() const { return QStringLiteral("Cotización"); }
QString clsInfoFiscalClienteVE::TituloDocumentoPedido() const { return QStringLiteral("Pedido"); }
QString clsInfoFiscalClienteVE::TituloDocumentoFactura() const { return QStringLiteral("Factura"); }
QString clsInfoFiscalClienteVE::TituloDocumentoFacturaNotaCredito() const {
  return QStringLiteral("Factura o Nota de Crédito");
}
QString clsInfoFiscalClienteVE::TituloDocumentoNotaCredito() const { return QStringLiteral("Nota de Crédito"); }
QString clsInfoFiscalClienteVE::TituloDocumentoNotaDebito() const { return QStringLiteral("Nota de Débito"); }
