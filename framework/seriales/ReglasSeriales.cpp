/*
 * Checks a serial number against the one rule held in tipo_ and, where that rule calls for it,
 * rewrites the text in place. The constructor or the TipoRegla setter fixes the rule; Procesar
 * then picks the matching test and hands phone identities to procesarESN and procesarIMEI.
 * Refusals go through rechazar, which warns the user and gives back the false that Procesar
 * returns. The text travels by reference, so a caller must read it again after the call: it may
 * have been converted, turned to upper case or emptied.
 */
#include "seriales/ReglasSeriales.h"

#include "clsDB.h"
#include "fichas/DigitoControl.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/Seguridad.h"

const QString ReglasSeriales::kErrorESN = QStringLiteral("Error de sintaxis ESN");
const QString ReglasSeriales::kIMEILongitud = QStringLiteral("Formato IMEI no válido (15 dígitos)");
const QString ReglasSeriales::kIMEIDigitos = QStringLiteral("Formato IMEI  (Serial GSM) no válido (15 dígitos)");
const QString ReglasSeriales::kIMEIVerificacion =
    QStringLiteral("Este número no es un IMEI (Serial GSM): Falló la prueba de verificación");
const QString ReglasSeriales::kTarjetaInvalida = QStringLiteral("Código Tarjeta Inválido");
const QString ReglasSeriales::kSIMDigitelInvalido = QStringLiteral("Código SIM Digitel Inválido");
const QString ReglasSeriales::kSIMMovilnetInvalido = QStringLiteral("Código SIM Movilnet Inválido");
const QString ReglasSeriales::kSIMMovilnetValidacion =
    QStringLiteral("Este número no pasó el proceso de validación de códigos SIM Movilnet");
const QString ReglasSeriales::kSIMMovistarInvalido = QStringLiteral("Código SIM Movistar Inválido");

namespace {

const QString kVariableRegla = QStringLiteral("REGLASERIAL");

// The whole text is exactly `n` characters of the class. Plain character
// tests: a scanner types serials in bursts, and no pattern has to be built
// (or can fail to be) for each one.
bool esDecimal(QChar c) { return c >= u'0' && c <= u'9'; }
bool esHexadecimal(QChar c) { return esDecimal(c) || (c >= u'A' && c <= u'F'); }
// The size is compared first, so the loop only sees a text of the right length. An empty text
// passes when n is 0.
bool todo(const QString& t, bool (*clase)(QChar), qsizetype n) {
  if (t.size() != n) return false;
  for (QChar c : t)
    if (!clase(c)) return false;
  return true;
}
bool decimal(const QString& t, qsizetype n) { return todo(t, esDecimal, n); }
// Upper-case digits only: the callers turn the text to upper case first.
bool hexadecimal(const QString& t, qsizetype n) { return todo(t, esHexadecimal, n); }

// The result is false on every path, which lets a test warn and refuse in a single return
// statement. The text is emptied before the message is shown, unless limpiar is false.
bool rechazar(QString& e, const QString& aviso, bool limpiar = true) {
  if (limpiar) e.clear();
  ServicioMensajes::MsgBox(aviso, vb::OKOnly | vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

}  // namespace

ReglasSeriales::ReglasSeriales(clsDB* db) {
  if (!db) return;
  qint32 tipo = 0, largo = 0;
  QString texto;
  // The rule number is taken from largo, the last argument, and goes through the setter so that a
  // value out of range ends as kNinguna. When the variable is not found, tipo_ keeps its initial
  // kNinguna.
  if (db->Get_Variable(kVariableRegla, tipo, texto, largo)) TipoRegla(largo);
}

// A 9, for instance, is kept as 0, and Procesar then accepts any text. A rule added after
// kSIMMovistar needs this upper limit moved, or it is turned into no rule.
void ReglasSeriales::TipoRegla(qint32 tipo) { tipo_ = (tipo < kNinguna || tipo > kSIMMovistar) ? kNinguna : tipo; }

QString ReglasSeriales::DescTipoRegla() const { return DescTipoRegla(tipo_); }

QString ReglasSeriales::DescTipoRegla(qint32 tipo) {
  switch (tipo) {
    case kESNCelularesCDMA: return QStringLiteral("ESN Celulares CDMA");
    case kIMEICelularesGSM: return QStringLiteral("IMEI Celulares GSM");
    case kTarjetasPrepago: return QStringLiteral("Tarjetas Celulares Prepago");
    case kSIMDigitel: return QStringLiteral("SIM Card Digitel");
    case kSIMMovilnet: return QStringLiteral("SIM Card Movilnet");
    case kGSMNoVerificables: return QStringLiteral("GSM No verificables");
    case kSIMMovistar: return QStringLiteral("SIM Card Movistar");
    default: return {};
  }
}

qint32 ReglasSeriales::TieneVerificacion() const {
  return (tipo_ == kIMEICelularesGSM || tipo_ == kSIMMovilnet) ? 1 : 0;
}

bool ReglasSeriales::Procesar(QString& e) {
  switch (tipo_) {
    case kESNCelularesCDMA:
      return procesarESN(e);
    case kIMEICelularesGSM:
    case kGSMNoVerificables:
      return procesarIMEI(e);
    case kTarjetasPrepago:
      // Passing the text's own size makes the length test inside decimal succeed by itself, so
      // decimal checks the digits here and the three comparisons check the length.
      if ((e.size() == 12 || e.size() == 16 || e.size() == 18) && decimal(e, e.size()))
        return true;
      return rechazar(e, kTarjetaInvalida);
    case kSIMDigitel:
      if (e.size() == 18 || e.size() == 20) return true;
      return rechazar(e, kSIMDigitelInvalido);
    case kSIMMovilnet:
      if (!decimal(e, 19)) return rechazar(e, kSIMMovilnetInvalido);
      if (DigitoControl::ValidarCaracterControl(e, 10)) return true;
      return rechazar(e, kSIMMovilnetValidacion);
    case kSIMMovistar:
      if (decimal(e, 18)) return true;
      return rechazar(e, kSIMMovistarInvalido);
    default:
      return true;
  }
}

bool ReglasSeriales::procesarESN(QString& e) const {
  switch (e.size()) {
    case 8: {
      // Upper case has to come first, because the hexadecimal test refuses the letters a to f.
      e = e.toUpper();
      if (!hexadecimal(e, 8)) return rechazar(e, kErrorESN, false);
      e = Core::ESNHexadecimalADecimal(e);
      // An empty result of the conversion counts as a refusal, although the characters were valid.
      if (e.isEmpty()) return rechazar(e, kErrorESN);
      return true;
    }
    case 11:
      if (decimal(e, 11)) return true;
      return rechazar(e, kErrorESN);
    case 14:
    case 15: {
      // Fifteen characters are read as 14 plus a check character, which is cut off before
      // converting, so both lengths are stored in the same form.
      e = e.toUpper();
      QString meid;
      if (hexadecimal(e, 14))
        meid = e;
      else if (hexadecimal(e, 15) && DigitoControl::ValidarCaracterControl(e, 16))
        meid = e.left(14);
      // Neither form (or a wrong check digit): the text stays for correcting.
      if (meid.isEmpty()) return rechazar(e, kErrorESN, false);
      e = Core::MEIDHexadecimalADecimal(meid);
      if (e.isEmpty()) return rechazar(e, kErrorESN);
      return true;
    }
    case 18:
      if (decimal(e, 18)) return true;
      return rechazar(e, kErrorESN);
    default:
      return rechazar(e, kErrorESN);
  }
}

bool ReglasSeriales::procesarIMEI(QString& e) const {
  // Length and digits are tested apart to give each its own warning: 14 digits get kIMEILongitud,
  // 15 characters with a letter among them get kIMEIDigitos.
  if (e.size() != 15) return rechazar(e, kIMEILongitud);
  if (!decimal(e, 15)) return rechazar(e, kIMEIDigitos);
  if (tipo_ == kGSMNoVerificables) return true;
  if (DigitoControl::ValidarCaracterControl(e, 10)) return true;
  return rechazar(e, kIMEIVerificacion);
}

QString ReglasSeriales::CompletarSerial(const QString& parcial) const {
  if (tipo_ != kSIMMovilnet) return parcial;
  // With 18 digits typed, the candidates have the 19 that Procesar demands. They are tried from 0
  // to 9 and the first one accepted is returned.
  for (int d = 0; d < 10; ++d) {
    const QString candidato = parcial + QString::number(d);
    if (DigitoControl::ValidarCaracterControl(candidato, 10)) return candidato;
  }
  return {};
}
