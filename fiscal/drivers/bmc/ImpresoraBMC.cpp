/*
 * Drives a fiscal printer over a serial link by building short text commands and sending them
 * through enlace_, which also holds the last status and error. A document runs through AbrirCF,
 * DatosEncabezado, PasarLinea for the items and Totalizar; AbrirCF must come first because it
 * loads the rates and modes that the item lines are built from. estadoDocumento_ follows this
 * path: 0 with nothing pending, 1 for a sale, 2 for a return, and back to 0 once closed or
 * abandoned. Reports check the printer's status first, and amounts travel as zero-padded digits
 * without a decimal point.
 */
#include "drivers/bmc/ImpresoraBMC.h"

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "drivers/IRelojMonotono.h"
#include "drivers/RelojMonotonoSistema.h"
#include "drivers/bmc/TextoBMC.h"
#include "impresora/IEntornoImpresionFiscal.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"
#include "perifericos/PuertoSerieQt.h"

namespace {
QString B(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }
Monto Abs(const Monto& m) { return m.esNegativo() ? -m : m; }
}  // namespace

// enlace_ is built from the dereferenced puerto_ and reloj_ and the address of traza_, so these
// members have to be declared, and thereby constructed, ahead of it.
ImpresoraBMC::ImpresoraBMC(std::unique_ptr<ISerialPort> puerto, std::unique_ptr<IRelojMonotono> reloj,
                           IEntornoImpresionFiscal* entorno, const AjustesBMC& ajustes, const QString& rutaTraza)
    : puerto_(std::move(puerto)),
      reloj_(std::move(reloj)),
      entorno_(entorno),
      ajustes_(ajustes),
      traza_(rutaTraza),
      enlace_(*puerto_, *reloj_, entorno, &traza_) {
  // Starting rates in hundred-millionths, so 12000000 is 0.12, or 12 %. LeerTasas replaces them
  // with those the printer reports.
  tasas_[0] = TasaImpuesto::desdeCienMillonesimas(12000000);
  tasas_[1] = TasaImpuesto::desdeCienMillonesimas(8000000);
  tasas_[2] = TasaImpuesto::desdeCienMillonesimas(22000000);
  // The key travels in the identification frame; the trace never shows it.
  traza_.Ocultar(ajustes_.ClaveCajero);
  enlace_.NuncaACK(ajustes_.ForzarNoACK);
  Traza(QStringLiteral("INICIO DE COMUNICACION CON IMPRESORA FISCAL"));
  Traza(QStringLiteral("Opciones avanzadas de comunicación configuradas en Velmora:"));
  Traza(QStringLiteral("   * Responder ENQ con ACK (ACK): Falso Predeterminado: Falso"));
  Traza(QStringLiteral("   * No Enviar ACK para confirmar respuesta (FORZARNOACK): ") + B(ajustes_.ForzarNoACK) +
        QStringLiteral(" Predeterminado: Falso"));
  Traza(QStringLiteral("   * Forzar Impuesto No Incluido (NOINCLUIDO): ") + QString::number(ajustes_.NoIncluido) +
        QStringLiteral("(0:Auto, 1:SinIncluirIVA, 2:IVAIncluido) Predeterminado: 0"));
  Traza(QStringLiteral("   * Puntero Para Lectura del Total (PUNTEROTOTAL): ") +
        QString::number(ajustes_.PunteroTotal) + QStringLiteral(" Predeterminado: 4"));
  Traza(QStringLiteral("   * Enviar datos del Cliente (RECONOCEDATOSCLIENTE): ") + B(ajustes_.ReconoceDatosCliente) +
        QStringLiteral(" Predeterminado: falso"));
  Traza(QStringLiteral("   * Columnas en el visor: ") + QString::number(ajustes_.ColumnasDisplay) +
        QStringLiteral(" Predeterminado: 20"));
  Traza(QString());
  Traza(QStringLiteral("A continuación la transcripción de los comandos: "));
}

ImpresoraBMC::~ImpresoraBMC() {
  // A document still pending is cancelled while the port is open; closing the port first would
  // leave no way to send the command.
  if (estadoDocumento_ > 0) AbandonarDocumento();
  CerrarPuerto();
  Traza(QStringLiteral("FIN DE COMUNICACION CON IMPRESORA FISCAL"));
}

std::unique_ptr<IImpresoraFiscal> ImpresoraBMC::Crear(IEntornoImpresionFiscal* entorno) {
  auto d = std::make_unique<ImpresoraBMC>(std::make_unique<PuertoSerieQt>(), std::make_unique<RelojMonotonoSistema>(),
                                          entorno, AjustesBMC::Leer(), TrazaBMC::RutaPredeterminada());
  Aplicacion* app = AplicacionActual::get();
  // Without a running application, or without its Zel, the driver is still returned, only with no
  // cheque spacing loaded.
  if (app && app->Zel()) d->EspaciosCheque(EspaciosChequeIF::Cargar(*app->Zel()));
  return d;
}

// --- Formats

QByteArray ImpresoraBMC::Digitos(qint64 valor, int ancho) {
  if (valor < 0) return {};
  QByteArray t = QByteArray::number(valor);
  if (t.size() > ancho) return {};
  return QByteArray(ancho - t.size(), '0') + t;
}

// Writes the amount without sign or decimal point, enteros + decimales digits wide. Further
// decimals are cut off unless redondear is set: 12.3456 with 8 and 2 gives "0000001234" cut and
// "0000001235" rounded. The sign is lost here, so a caller that needs it must express it in
// another part of the command.
QByteArray ImpresoraBMC::CampoMonto(const Monto& m, int enteros, int decimales, bool redondear) {
  const Monto a = Abs(redondear ? m.redondear(decimales) : m);
  qint64 escala = 1;
  for (int i = decimales; i < Monto::kDecimales; ++i) escala *= 10;
  return Digitos(a.diezmilesimas() / escala, enteros + decimales);
}

// The inverse of CampoMonto: the digits carry an implied decimal point, so "1200" with 2 decimals
// becomes 120000 ten-thousandths, or 12.00. Blank or non-numeric text gives no value instead of
// zero, which lets callers tell an unread field from a real zero.
std::optional<Monto> ImpresoraBMC::ConvertirNumero(const QString& texto, int decimales) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  bool ok = false;
  const qint64 n = t.toLongLong(&ok);
  if (!ok || decimales < 0 || decimales > Monto::kDecimales) return std::nullopt;
  qint64 escala = 1;
  for (int i = decimales; i < Monto::kDecimales; ++i) escala *= 10;
  // A number the printer garbled past what an amount holds is no amount.
  qint64 diezmilesimas = 0;
  if (__builtin_mul_overflow(n, escala, &diezmilesimas)) return std::nullopt;
  return Monto::desdeDiezmilesimas(diezmilesimas);
}

// The discount command takes four digits with two implied decimals, so 12.5 becomes "p-1250". The
// sign of pct is dropped, since the minus is part of the fixed prefix.
QByteArray ImpresoraBMC::Porcentaje(const Monto& pct) {
  // Above 99 % the printer takes only the whole line off.
  if (Abs(pct) > Monto(99)) return QByteArrayLiteral("p-10000");
  return QByteArrayLiteral("p-") + CampoMonto(pct, 2, 2, false);
}

QString ImpresoraBMC::Dinero(const Monto& m) const { return m.redondear(2).aTextoLocal(); }

QString ImpresoraBMC::BMCTextoFiscal(const QString& S, bool SoloRTrim) { return TextoBMC::Limpiar(S, SoloRTrim); }

// --- Commands

bool ImpresoraBMC::Comando(const QByteArray& comando, QByteArray* respuesta) {
  return enlace_.EnviarComando(comando, respuesta);
}

// Same path as Comando, but marked as a read. LeerInfo and LeerTotalesDocumento pass sinPregunta
// as true and deal with a failure themselves, by trying again or by going on without the total.
bool ImpresoraBMC::Lectura(const QByteArray& comando, QByteArray* respuesta, bool sinPregunta) {
  EnlaceBMC::Opciones o;
  o.lectura = true;
  o.sinPregunta = sinPregunta;
  return enlace_.EnviarComando(comando, respuesta, o);
}

// The cancel goes out without waiting for an answer, and the state returns to 0 whatever became of
// it, so the destructor does not cancel a second time.
void ImpresoraBMC::AbandonarDocumento() {
  EnlaceBMC::Opciones o;
  o.sinRespuesta = true;
  enlace_.EnviarComando(QByteArrayLiteral("7"), nullptr, o);
  estadoDocumento_ = 0;
}

// The way every header, item, discount and payment command goes out. A refusal returns false and
// leaves the document open for the caller to decide; a lost answer cancels the document at once.
// After a false result, estadoDocumento_ at 0 therefore means that there is nothing left to
// continue.
bool ImpresoraBMC::Documento(const QByteArray& comando) {
  if (enlace_.EnviarComando(comando)) return true;
  if (enlace_.RespuestaPerdida()) {
    // Sent again, a line the printer did take would print twice.
    Traza(QStringLiteral("Sin respuesta de la impresora a un comando del documento: el documento se cancela"));
    // Copied before the cancel is sent, because that command goes through the same link and could
    // replace the error to be traced.
    const QString error = enlace_.UltimoError();
    AbandonarDocumento();
    Traza(error);
  }
  return false;
}

// --- Port

bool ImpresoraBMC::LoopAbrirPuerto(bool SilenciarError) {
  while (!enlace_.AbrirPuerto()) {
    if (SilenciarError) return false;
    const QString texto = QStringLiteral("El puerto ") + enlace_.Puerto() +
                          QStringLiteral(" no está disponible o está siendo usado por otro programa.\n") +
                          enlace_.PuertoSerie().Error();
    if (enlace_.Preguntar(texto, vb::RetryCancel | vb::Exclamation) != vb::Retry) return false;
  }
  return true;
}

bool ImpresoraBMC::CerrarPuerto() {
  enlace_.CerrarPuerto();
  return true;
}

// --- Cashier, rates, information

bool ImpresoraBMC::IdentificarCajero(bool entrar) {
  if (ajustes_.ClaveCajero.isEmpty()) {
    cajeroIdentificado_ = true;
    return true;
  }
  cajeroIdentificado_ = Comando((entrar ? QByteArrayLiteral("5") : QByteArrayLiteral("6")) +
                                TextoBMC::Bytes(ajustes_.ClaveCajero));
  return cajeroIdentificado_;
}

// Returns the position counted from 1, with 0 for a rate the printer does not hold: under the
// starting rates, 8 % gives 2. The loop does not stop at a match, so if two slots hold the same
// rate the later one is returned.
int ImpresoraBMC::IndiceTasa(const TasaImpuesto& tasa) const {
  int n = 0;
  for (int i = 0; i < 3; ++i)
    if (tasas_[i] == tasa) n = i + 1;
  return n;
}

// Reads the three rates and their modes, which PasarLinea needs to choose the tax code and to
// decide whether a price is sent with tax. Returns true only if all three were read; after an
// early stop, the slots already handled keep their new values.
bool ImpresoraBMC::LeerTasas() {
  QByteArray r;
  if (!Lectura(QByteArrayLiteral("S3"), &r, false)) return false;
  if (r.startsWith("S3")) r.remove(0, 2);
  const QStringList l = QString::fromLatin1(r).split(QLatin1Char('\n'));
  // The fourth line matters only for detecting the maker, so once fabricante_ is known three lines
  // are enough.
  if (l.size() < 3 || (fabricante_ < 0 && l.size() < 4)) {
    Traza(QStringLiteral("Error en la lectura de tasas: respuesta incompleta"));
    return false;
  }
  QString texto;
  if (fabricante_ < 0) {
    const QString cuarta = l.at(3).toUpper();
    bool letras = false;
    // One letter from A to F anywhere in the fourth line selects maker 2, and none selects maker
    // 1. The choice also decides the meaning of the mode codes below and the default position of
    // the total in LeerTotalesDocumento.
    for (QChar c : QStringLiteral("ABCDEF"))
      if (cuarta.contains(c)) letras = true;
    fabricante_ = letras ? 2 : 1;
    texto += QStringLiteral("Fabricante detectado: ") +
             (fabricante_ == 1 ? QStringLiteral("The Factory HKA") : QStringLiteral("BMC")) + QLatin1Char('\n');
  }
  int leidas = 0;
  for (int i = 0; i < 3; ++i) {
    const QString linea = l.at(i).trimmed();
    // The first character is the mode code and the rest is the rate: "11200" is code 1 and 12.00
    // %.
    const auto valor = ConvertirNumero(linea.mid(1), 2);
    if (linea.isEmpty() || !valor) break;
    const QChar codigo = linea.at(0);
    // The code for a rate included in the price differs by maker: '1' for maker 1 and '2' for
    // maker 2. Every other code is taken as not included.
    const bool incluido = (codigo == QLatin1Char('1') && fabricante_ == 1) || (codigo == QLatin1Char('2') && fabricante_ == 2);
    // The digits 1200 are 12.00 %: the fraction 0.12.
    tasas_[i] = TasaImpuesto::desdeCienMillonesimas(valor->diezmilesimas() * 100);
    modos_[i] = incluido ? 1 : 0;
    texto += QStringLiteral("Tasa %1: ").arg(i + 1) + valor->toString() + QStringLiteral("% Modo: ") + codigo +
             QStringLiteral("->") + QString::number(modos_[i]) + QStringLiteral(" - ") +
             (incluido ? QStringLiteral("Incluido") : QStringLiteral("Sin Incluir")) + QLatin1Char('\n');
    ++leidas;
  }
  // The configured mode overrides the printer's only after a complete reading. NoIncluido 2 sets
  // all modes to 1, included, and 1 sets them to 0; other values leave what was read.
  if (leidas == 3 && (ajustes_.NoIncluido == 1 || ajustes_.NoIncluido == 2)) {
    const int m = ajustes_.NoIncluido == 2 ? 1 : 0;
    for (int& x : modos_) x = m;
    Traza(m ? QStringLiteral("Modo tasa forzado a: IVA Incluido") : QStringLiteral("Modo tasa forzado a: Sin Incluir IVA"));
  }
  Traza(QStringLiteral("TASAS CONFIGURADAS: ") + texto);
  return leidas == 3;
}

// Asks for the printer's data until a serial number arrives or kIntentosInfo attempts are used up.
// The serial is cleared beforehand because it serves both as the loop condition and as the result;
// an old one would end the loop before anything was read.
bool ImpresoraBMC::LeerInfo() {
  numeroCF_ = 0;
  numeroCFDia_ = 0;
  serial_.clear();
  // Models 4 and 5 answer with another field layout, and in it Panama moves the serial, time and
  // date one line further. Each index below is derived from these two values.
  const bool ext = ajustes_.Modelo == 4 || ajustes_.Modelo == 5;
  const int p = EsPanama() ? 1 : 0;
  for (int intento = 1; intento <= kIntentosInfo && serial_.isEmpty(); ++intento) {
    if (intento > 1) enlace_.Esperar(kPausaInfoMs);
    Traza(QStringLiteral("Leer Informacion Impresora (Status S1). Intento: %1 de %2").arg(intento).arg(kIntentosInfo));
    QByteArray r;
    if (!Lectura(QByteArrayLiteral("S1"), &r, true)) continue;
    const QStringList l = QString::fromLatin1(r).split(QLatin1Char('\n'));
    // Leaves destino as it was when the line is missing or is not a number. For numeroCF_ and
    // numeroCFDia_ that means the 0 set above, while ultimoZ_ keeps its earlier value.
    auto entero = [&](int i, const QString& etiqueta, qint32& destino) {
      if (i >= l.size()) return;
      bool ok = false;
      const qint32 v = l.at(i).trimmed().toInt(&ok);
      if (!ok) return;
      destino = v;
      Traza(etiqueta + l.at(i) + QStringLiteral(" (%1)").arg(v));
    };
    entero(2, QStringLiteral("NumeroCF: "), numeroCF_);
    entero(3, QStringLiteral("NumeroCFDia: "), numeroCFDia_);
    {
      const int i = ext ? 4 : 12;
      bool ok1 = false, ok2 = false;
      qint32 v = 0;
      // Two neighbouring fields must both be numbers before the first is accepted; the second is
      // parsed only as a check on the layout. Otherwise numeroNC_ becomes -10, which cannot be
      // mistaken for a count.
      if (l.size() > 13 && i + 1 < l.size()) {
        v = l.at(i).trimmed().toInt(&ok1);
        l.at(i + 1).trimmed().toInt(&ok2);
      }
      numeroNC_ = (ok1 && ok2) ? v : -10;
      if (ok1 && ok2) Traza(QStringLiteral("NumeroNC: ") + l.at(i) + QStringLiteral(" (%1)").arg(v));
    }
    const int iSerial = ext ? 13 + p : 9;
    if (iSerial < l.size()) {
      serial_ = l.at(iSerial).trimmed();
      Traza(QStringLiteral("SerialImpresora: ") + l.at(iSerial));
    }
    entero(ext ? 11 : 6, QStringLiteral("UltimoZ: "), ultimoZ_);
    const int iHora = ext ? 14 + p : 10;
    if (iHora + 1 < l.size()) {
      const QString h = l.at(iHora).trimmed(), f = l.at(iHora + 1).trimmed();
      Traza(QStringLiteral("Hora: ") + l.at(iHora));
      Traza(QStringLiteral("Fecha: ") + l.at(iHora + 1));
      // The date arrives as day, month and two-digit year, the time as hours, minutes and seconds.
      // Text that is too short yields zeros or an invalid date here, and the length and validity
      // tests below then leave fecha_ unchanged.
      const QDate d(2000 + f.mid(4, 2).toInt(), f.mid(2, 2).toInt(), f.left(2).toInt());
      const QTime t(h.left(2).toInt(), h.mid(2, 2).toInt(), h.mid(4, 2).toInt());
      if (h.size() == 6 && f.size() == 6 && d.isValid() && t.isValid()) {
        fecha_ = QDateTime(d, t);
        Traza(QStringLiteral("Fecha y hora obtenida: ") + fecha_->toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
      }
    }
  }
  const bool ok = !serial_.isEmpty();
  Traza(QStringLiteral("Lectura información: Resultado=") + B(ok) + QStringLiteral(", Serial=") + serial_ +
        QStringLiteral(", NumeroCF=%1, NumeroCFDia=%2, UltimoZ=%3").arg(numeroCF_).arg(numeroCFDia_).arg(ultimoZ_));
  return ok;
}

// Returns false and leaves Fecha untouched until LeerInfo has read a valid date and time. The
// value is the one from that reading, not a running clock.
bool ImpresoraBMC::FechaObtenida(QDateTime& Fecha) {
  if (!fecha_) return false;
  Fecha = *fecha_;
  return true;
}

// The second button, No, is the default, and any answer other than Yes keeps the ticket. True
// means only that the cancel was sent, since no answer is awaited; AbrirCF therefore reads the
// status again before going on.
bool ImpresoraBMC::PreguntarAbortarTicket(bool noFiscal) {
  const QString texto = QStringLiteral(
      "La impresora fiscal reporta que actualmente tiene un ticket abierto sin finalizar\n\n¿Desea abortar primero "
      "este ticket?");
  if (enlace_.Preguntar(texto, vb::YesNo | vb::Exclamation | vb::DefaultButton2) != vb::Yes) return false;
  EnlaceBMC::Opciones o;
  o.sinRespuesta = true;
  enlace_.EnviarComando(noFiscal ? QByteArrayLiteral("S81ADocumento Cancelado") : QByteArrayLiteral("7"), nullptr, o);
  return true;
}

// Brings the printer to a state where a document can begin, then loads what the document needs.
// Each round starts with a fresh status: an open ticket is offered for cancelling, a busy printer
// is waited for, and any other level except kSinError ends in failure, including a mere paper
// notice.
bool ImpresoraBMC::AbrirCF() {
  for (int ocupada = 1;; ++ocupada) {
    if (!enlace_.LeerEstado({}, true)) return false;
    const EstadoBMC& e = enlace_.Estado();
    if (e.DocumentoAbierto()) {
      if (!PreguntarAbortarTicket(!e.EnTransaccionFiscal)) return false;
      enlace_.Esperar(kPausaPreparacionMs);
      continue;
    }
    switch (enlace_.NivelError()) {
      case EstadoBMC::kSinError:
        // Numbered header lines start again at 01 for each document. The cashier is identified
        // before the rates are read, and LeerInfo comes last, so its result is that of the whole
        // opening.
        numeroCF_ = 0;
        contadorEncabezado_ = 1;
        if (!IdentificarCajero(true)) return false;
        if (!LeerTasas()) return false;
        return LeerInfo();
      case EstadoBMC::kOcupada:
        // Bounded: past a number of rounds the operator decides.
        if (ocupada % kPreparacionesOcupada == 0 &&
            enlace_.Preguntar(QStringLiteral("La impresora fiscal sigue ocupada. ¿Desea seguir intentando?"),
                              vb::YesNo | vb::Question) != vb::Yes)
          return false;
        enlace_.Esperar(kPausaPreparacionMs);
        // Inside the switch this continues the outer for loop, so the status is read anew.
        continue;
      default:
        return false;
    }
  }
}

// The check made before reports. Unlike AbrirCF it lets kAviso pass and does not wait for a busy
// printer: kOcupada and kFalla both return false. A nearly full fiscal memory is only announced to
// the operator.
bool ImpresoraBMC::VerificarEstadoInicial() {
  if (!enlace_.LeerEstado({}, true)) return false;
  if (enlace_.NivelError() >= EstadoBMC::kOcupada) return false;
  const EstadoBMC& e = enlace_.Estado();
  if (e.MemoriaFiscalCasiLlena)
    enlace_.Preguntar(QStringLiteral("La impresora fiscal reporta que su memoria está a punto de agotarse"),
                      vb::OKOnly | vb::Exclamation);
  if (e.DocumentoAbierto()) return PreguntarAbortarTicket(!e.EnTransaccionFiscal);
  return true;
}

// --- Header

QByteArray ImpresoraBMC::LineaEncabezado(const QString& texto, const QString& etiqueta) {
  // Without a tag the running counter is used in two digits, so the first line starts with "i01",
  // or "j01" in Panama. Only the last two digits are kept, so 100 would be sent as "00".
  const QString tag = etiqueta.isEmpty() ? QStringLiteral("%1").arg(contadorEncabezado_, 2, 10, QLatin1Char('0')).right(2)
                                         : etiqueta;
  return (EsPanama() ? QByteArrayLiteral("j") : QByteArrayLiteral("i")) + TextoBMC::Bytes(tag) +
         TextoBMC::Bytes(TextoBMC::Limpiar(texto, true));
}

bool ImpresoraBMC::LineaNumerada(const QString& texto) {
  if (!Documento(LineaEncabezado(texto, {}))) return false;
  // Advances only after the printer took the line, so a refused line leaves no gap in the
  // numbering.
  ++contadorEncabezado_;
  return true;
}

bool ImpresoraBMC::LineaEtiquetada(const QString& texto, const QString& etiqueta) {
  QString tag = etiqueta;
  // In Panama the tags go without the asterisk: "S*" is sent as "S", while "00" stays as it is.
  if (EsPanama()) tag.remove(QLatin1Char('*'));
  return Documento(LineaEncabezado(texto, tag));
}

// Sends customer data and, for a return, the invoice it refers to, either as tagged fields or as
// plain numbered lines, depending on ReconoceDatosCliente. The customer fields, from tax number to
// seller, depend on a non-empty name; without one they are all skipped. ok guards each step, so
// nothing more is sent after the first failure.
bool ImpresoraBMC::DatosEncabezado(const EncabezadoDocumentoFiscal& h) {
  const bool dev = h.EsDevolucion;
  const bool tags = ajustes_.ReconoceDatosCliente;
  const bool pa = EsPanama();
  bool ok = true;
  const QString nombre = TextoBMC::Limpiar(h.Nombre);
  if (!nombre.isEmpty()) {
    const QStringList lineas = TextoBMC::Envolver(nombre, anchoLinea_);
    // The most address lines to send: one for a return, four for a sale, and three when the name
    // has already taken a second numbered line.
    int limite = dev ? 1 : 4;
    ok = tags ? LineaEtiquetada(lineas.value(0), QStringLiteral("S*")) : LineaNumerada(lineas.value(0));
    if (ok && lineas.size() > 1) {
      if (tags) {
        ok = LineaEtiquetada(lineas.at(1), QStringLiteral("00"));
      } else {
        ok = LineaNumerada(lineas.at(1));
        limite = dev ? 1 : 3;
      }
    }
    const QString rif = TextoBMC::Limpiar(h.RIF);
    if (ok && !rif.isEmpty())
      ok = tags ? LineaEtiquetada(rif, QStringLiteral("R*")) : LineaNumerada(QStringLiteral("RIF: ") + rif);
    const QString oc = TextoBMC::Limpiar(h.OrdenDeCompra);
    if (ok && !oc.isEmpty()) ok = LineaNumerada(oc);
    const QString dir = TextoBMC::Limpiar(h.Direccion);
    if (ok && !dir.isEmpty()) {
      const QStringList l = TextoBMC::Envolver(dir, anchoLinea_);
      for (int i = 0; ok && i < l.size() && i < limite; ++i) {
        if (l.at(i).isEmpty()) break;
        ok = LineaNumerada(l.at(i));
      }
    }
    const QString tel = TextoBMC::Limpiar(h.Telefono);
    if (ok && !dev && h.NumeroOrden.isEmpty() && !tel.isEmpty())
      ok = LineaNumerada(QStringLiteral("Telf: ") + tel.left(anchoLinea_ - 10));
    const QString vendedor = TextoBMC::Limpiar(h.Vendedor);
    if (ok && !vendedor.isEmpty()) ok = LineaNumerada(QStringLiteral("Vendedor: ") + vendedor.left(anchoLinea_ - 10));
  }
  if (ok && !dev && !h.NumeroOrden.isEmpty()) ok = LineaNumerada(TextoBMC::Limpiar(h.NumeroOrden));
  if (ok && dev) {
    // A missing or negative invoice number is sent as 1, so Digitos always has a positive value to
    // pad.
    const qint32 numero = h.DAF_Numero < 1 ? 1 : h.DAF_Numero;
    const QString serialIF = TextoBMC::Limpiar(h.DAF_SerialIF);
    if (tags) {
      // Panama takes serial and number joined in one field, so number 123 ends in "-00000123".
      // Elsewhere the number goes alone in eleven digits, and the serial and date follow in fields
      // of their own.
      if (pa)
        ok = LineaEtiquetada(serialIF.right(22) + QLatin1Char('-') + QString::fromLatin1(Digitos(numero, 8)),
                             QStringLiteral("F*"));
      else
        ok = LineaEtiquetada(QString::fromLatin1(Digitos(numero, 11)), QStringLiteral("F*"));
      if (ok && !pa) ok = LineaEtiquetada(serialIF.right(14), QStringLiteral("I*"));
      if (ok && !pa) ok = LineaEtiquetada(h.DAF_Fecha.toString(QStringLiteral("dd-MM-yyyy")), QStringLiteral("D*"));
    } else {
      ok = LineaNumerada(QStringLiteral("NUMERO FACTURA AFECTADA: ") + QString::number(numero));
      if (ok && !pa) ok = LineaNumerada(QStringLiteral("REGISTRO MAQ. FISCAL: ") + h.DAF_SerialIF);
      if (ok && !pa)
        ok = LineaNumerada(QStringLiteral("FECHA FACTURA AFECTADA: ") +
                           h.DAF_Fecha.toString(QStringLiteral("dd/MM/yyyy")));
    }
  }
  // From here on the destructor cancels the document unless Totalizar closes it or it is abandoned
  // earlier.
  if (ok) estadoDocumento_ = dev ? 2 : 1;
  return ok;
}

// --- Lines

bool ImpresoraBMC::PasarLinea(const LineaDocumentoFiscal& l) {
  QString descripcion = l.Descripcion;
  QString extra = l.TextoExtra;
  bool completa = l.SoloDescripcionCompleta;
  if (!l.AbreviaturaUnidad.isEmpty()) descripcion = QLatin1Char('(') + l.AbreviaturaUnidad + QStringLiteral(") ") + descripcion;
  // The liquor information takes the extra text's place when that is free; otherwise it goes
  // before the description, which is then wrapped so that the longer text is not cut.
  if (!l.InfoLicores.isEmpty()) {
    if (!extra.isEmpty()) {
      descripcion = QLatin1Char('(') + l.InfoLicores + QStringLiteral(") ") + descripcion;
      completa = true;
    } else {
      extra = l.InfoLicores;
    }
  }
  if (ajustes_.ImprimirCodigoItem) descripcion = l.CodigoItem + QStringLiteral(": ") + descripcion;
  if (completa) {
    // When the description exceeds 25 columns, its first part stays on the item line and the rest
    // is sent as extra text. The rest is cut from the original string after that first part.
    const QStringList partes = TextoBMC::Envolver(descripcion, 25);
    if (partes.size() > 1) {
      const QString primera = partes.first();
      const QString resto = descripcion.mid(descripcion.indexOf(primera) + primera.size()).trimmed();
      descripcion = primera;
      extra = resto;
    }
  }
  int n = 0;
  // n stays 0 for an exempt item. A rate that is not zero must match a slot in the printer, or the
  // line is refused before anything is sent.
  if (!l.Alicuota.esCero()) {
    n = IndiceTasa(l.Alicuota);
    if (n == 0) {
      const QString texto = QStringLiteral("ERROR -- Esta alícuota no está registrada en la impresora: ") +
                            l.Alicuota.textoPorcentaje(QLocale::c());
      Traza(texto);
      return false;
    }
  }
  const bool dev = l.EsDevolucion;
  QByteArray tipo;
  if (!dev) {
    // For a sale, rate slot and sign share one character: 32 + n, with 128 added for a negative
    // quantity. Slot 2 gives 34, and 162 when negative.
    tipo += static_cast<char>(32 + n + (l.Cantidad.esNegativo() ? 128 : 0));
  } else {
    // In a return the high bit marks a positive quantity: 0xE4 is 'd' plus 128. Zero or negative
    // gives the plain 'd', and the slot follows as a digit of its own.
    tipo += l.Cantidad > Monto() ? '\xE4' : 'd';
    tipo += static_cast<char>('0' + n);
  }
  Monto precio = l.PrecioUnit;
  Monto descuento = l.DescuentoUnitario;
  // When the slot's mode is included, price and discount are both raised by the tax, so 100.00 at
  // 12 % is sent as 112.00. Raising both keeps the discount percentage worked out below the same.
  // Exempt items are left alone.
  const bool incluido = n > 0 && ModoTasa(n) == 1;
  if (incluido) {
    precio = l.Alicuota.conImpuesto(precio).value_or(precio);
    descuento = l.Alicuota.conImpuesto(descuento).value_or(descuento);
  }
  // Rounding applies only to the price with tax added, where the calculation can produce extra
  // decimals. The quantity has three implied decimals, so 1.5 becomes "00001500".
  const QByteArray campoPrecio = CampoMonto(precio, 8, 2, incluido);
  const QByteArray campoCantidad = CampoMonto(l.Cantidad, 5, 3, false);
  if (campoPrecio.isEmpty() || campoCantidad.isEmpty()) {
    // A number that does not fit would lose its leading digits.
    Traza(QStringLiteral("ERROR -- Precio o cantidad fuera del rango de la impresora: ") + descripcion);
    return false;
  }
  const QByteArray comando =
      tipo + campoPrecio + campoCantidad + TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(descripcion), anchoLinea_));
  bool ok = Documento(comando);
  if (ok && !descuento.esCero() && !precio.esCero()) {
    // The printer takes the discount as a percentage of the item just sent: 5 off a price of 20
    // gives 25, or "p-2500". The test for a zero price above prevents a division by zero.
    ok = Documento(Porcentaje(Abs(descuento) * 100 / Abs(precio)));
  }
  if (ok) {
    // Set before the extra text goes out: a lost answer there cancels the document and returns the
    // state to 0, which a later assignment would overwrite.
    estadoDocumento_ = dev ? 2 : 1;
    if (!extra.isEmpty()) PasarTextoExtra(extra);
  }
  return ok;
}

bool ImpresoraBMC::PasarTextoExtra(const QString& Texto) {
  if (ajustes_.LineasRenglon == 0) return true;
  const QStringList l = TextoBMC::Envolver(Texto, anchoTextoExtra_);
  // LineasRenglon limits the wrapped lines looked at, not those printed: a line left empty by
  // cleaning is skipped but still counts. With the setting at 0 no extra text is sent.
  for (int i = 0; i < l.size() && i < ajustes_.LineasRenglon; ++i) {
    const QString t = TextoBMC::Limpiar(l.at(i));
    if (t.isEmpty()) continue;
    if (!Documento(QByteArrayLiteral("@") + TextoBMC::Bytes(t))) return false;
  }
  return true;
}

// --- Totals and payments

bool ImpresoraBMC::LeerTotalesDocumento() {
  Traza(QStringLiteral("Lectura estado del documento fiscal (Status S2)"));
  QByteArray r;
  if (!Lectura(QByteArrayLiteral("S2"), &r, true) || !r.startsWith("S2")) return false;
  const QStringList l = QString::fromLatin1(r.mid(2)).split(QLatin1Char('\n'));
  if (l.size() < 5) return false;
  const int t = ajustes_.PunteroTotal >= 1 ? ajustes_.PunteroTotal : (fabricante_ == 1 ? 4 : 3);
  if (t >= l.size()) return false;
  if (auto v = ConvertirNumero(l.at(0), 2)) {
    subTotal_ = *v;
    subTotalOK_ = true;
  }
  if (auto v = ConvertirNumero(l.at(1), 2)) {
    totalImpuesto_ = *v;
    totalImpuestoOK_ = true;
  }
  if (auto v = ConvertirNumero(l.at(t), 2)) {
    totalGeneral_ = *v;
    totalGeneralOK_ = true;
  }
  Traza(QStringLiteral("SubTotal     : ") + Dinero(subTotal_));
  Traza(QStringLiteral("Impuesto     : ") + Dinero(totalImpuesto_));
  Traza(QStringLiteral("Total General: ") + Dinero(totalGeneral_) + QStringLiteral(" (Puntero: %1)").arg(t));
  return true;
}

// Prints the subtotal, applies the global discount, reads the total back and then settles the
// document, either with one direct payment command or with one command per payment. On success the
// state returns to 0; after a failure the document stays pending, and the destructor cancels it if
// nobody else does.
bool ImpresoraBMC::Totalizar(bool EsDevolucion, qint32 FormaDePagoDirecto, const PagosFiscales& Pagos,
                             const Monto& PorcentajeDescuentoGlobal) {
  // Cleared first, so that a failed reading cannot leave the amounts of an earlier document
  // looking valid.
  subTotal_ = totalImpuesto_ = totalGeneral_ = Monto();
  subTotalOK_ = totalImpuestoOK_ = totalGeneralOK_ = false;
  Traza(QStringLiteral("Impresión de SubTotal"));
  bool ok = Documento(QByteArrayLiteral("3"));
  if (ok && !PorcentajeDescuentoGlobal.esCero()) {
    Traza(QStringLiteral("Porcentaje Descuento Global es ") + PorcentajeDescuentoGlobal.toString());
    ok = Documento(Porcentaje(PorcentajeDescuentoGlobal));
  }
  const bool leido = ok && LeerTotalesDocumento() && totalGeneralOK_;
  Traza(leido ? QStringLiteral("Monto Total Leido Exitosamente") : QStringLiteral("Monto Total No Leido"));
  // When the total could not be read, each payment is sent higher by minimoMoneda_, because the
  // shortfall cannot be worked out afterwards.
  const Monto tolerancia = leido ? Monto() : minimoMoneda_;
  if (ok) {
    if (EsDevolucion || (FormaDePagoDirecto >= 1 && FormaDePagoDirecto <= 16)) {
      // A return without a valid direct method uses method 1, and its payment list is not
      // consulted.
      const qint32 medio = (FormaDePagoDirecto >= 1 && FormaDePagoDirecto <= 16) ? FormaDePagoDirecto : 1;
      // A return without tagged data closes with "f", the method and a zero amount of twelve
      // digits. Every other case sends "1" and the method, so method 5 is "105".
      ok = (EsDevolucion && !ajustes_.ReconoceDatosCliente)
               ? Documento(QByteArrayLiteral("f") + Digitos(medio, 2) + QByteArray(12, '0'))
               : Documento(QByteArrayLiteral("1") + Digitos(medio, 2));
    } else {
      Monto suma;
      bool enviado = false, rechazado = false;
      for (int k = 0; k < kMediosDePagoFiscales; ++k) {
        if (Pagos[k].esCero()) continue;
        const Monto monto = Abs(Pagos[k]) + tolerancia;
        Traza(QStringLiteral("Registro de Pago: %1 --> ").arg(k + 1) + Dinero(monto));
        const QByteArray campo = CampoMonto(monto, 10, 2, false);
        // Set even if the payment is then refused; otherwise a single refused payment would look
        // like none at all and the document would be closed with "102".
        enviado = true;
        // Method and amount follow "2" directly: 50.00 with the first method is "201000000005000".
        if (!campo.isEmpty() && Documento(QByteArrayLiteral("2") + Digitos(k + 1, 2) + campo)) {
          // Cut to two decimals just as CampoMonto cuts the field, so the sum matches what the
          // printer was told: 10.3456 counts as 10.34.
          suma += Monto::desdeDiezmilesimas(monto.diezmilesimas() / 100 * 100);
        } else {
          rechazado = true;
          if (estadoDocumento_ == 0) break;  // given up already
        }
      }
      if (!enviado) {
        Traza(QStringLiteral("No hubo tendering. Enviar comando de cierre."));
        ok = Documento(QByteArrayLiteral("102"));
      } else if (rechazado) {
        // A payment the printer refused is not paid: the document stays
        // unsettled and the sale is not taken as printed.
        Traza(QStringLiteral("Pago rechazado por la impresora: el documento no se cierra"));
        ok = false;
      } else if (leido) {
        if (totalGeneral_ <= suma) {
          Traza(QStringLiteral("Pago Cubierto: ") + Dinero(suma));
        } else {
          const Monto diferencia = totalGeneral_ - suma;
          // A remainder of at most minimoMoneda_ is taken as rounding and closed with "102". With
          // that limit at 0.01, a total of 100.00 against 99.99 paid is closed, while 99.50 paid
          // is reported as insufficient.
          if (diferencia <= minimoMoneda_) {
            Traza(QStringLiteral("Diferencia Redondeo Pagos: ") + Dinero(diferencia));
            ok = Documento(QByteArrayLiteral("102"));
          } else {
            Traza(QStringLiteral("Pagos insuficientes, faltan: ") + Dinero(diferencia));
            ok = false;
          }
        }
      } else if (enlace_.LeerEstado({}, false) && enlace_.Estado().EnTransaccionFiscal) {
        // Without the total, only the printer can say whether it was paid.
        Traza(QStringLiteral("Los pagos no cubren el documento"));
        ok = false;
      }
    }
  }
  Traza(QStringLiteral("Resultado Totalización: ") + B(ok));
  if (ok) estadoDocumento_ = 0;
  return ok;
}

bool ImpresoraBMC::RegistrarRetencionISLR(bool, const Monto&) { return true; }
bool ImpresoraBMC::RegistrarRetencionIVA(qint32, bool, const Monto&) { return true; }

// --- Reports and device commands

bool ImpresoraBMC::ReporteCierre(const QString& XZ, qint32 Rango) {
  const QString xz = XZ.trimmed().toUpper();
  // Only X or Z with Rango 0 or 1 is accepted, and this is checked before the printer is
  // contacted. "z" with 0 is sent as "I0Z".
  if ((xz != QLatin1String("X") && xz != QLatin1String("Z")) || Rango < 0 || Rango > 1) return false;
  if (!VerificarEstadoInicial()) return false;
  return Comando(QByteArrayLiteral("I") + QByteArray::number(Rango) + xz.toLatin1());
}

bool ImpresoraBMC::ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo) {
  if (!VerificarEstadoInicial()) return false;
  // Only the days are sent, as two groups of day, month and two-digit year; any time of day in the
  // arguments has no effect.
  return Comando(QByteArrayLiteral("I2") + TextoBMC::Bytes(TextoBMC::Limpiar(tipo)) +
                 dDesde.toString(QStringLiteral("ddMMyy")).toLatin1() + dHasta.toString(QStringLiteral("ddMMyy")).toLatin1());
}

bool ImpresoraBMC::ReporteZRango(qint32 Desde, qint32 Hasta, bool) {
  if (Desde < 1 || Desde > kRangoZMaximo || Hasta < 1 || Hasta > kRangoZMaximo) {
    // A range the printer cannot take was not printed: the caller is told.
    enlace_.Preguntar(QStringLiteral("Se debe especificar un número de reporte Z entre 1 y %1").arg(kRangoZMaximo),
                      vb::OKOnly | vb::Exclamation);
    return false;
  }
  if (!VerificarEstadoInicial()) return false;
  // The range 5 to 12 becomes "I3A000005000012". kRangoZMaximo must stay within four digits, or
  // Digitos would return an empty field and shorten the command.
  return Comando(QByteArrayLiteral("I3A00") + Digitos(Desde, 4) + "00" + Digitos(Hasta, 4));
}

bool ImpresoraBMC::ImprimirCopiaDocumentoNumero(qint32 NumeroDesde, qint32 NumeroHasta, const QString& TipoDocumento) {
  // Numbers given in reverse are swapped, so 12 and 10 become "0000010" and "0000012". A negative
  // number or one above seven digits makes its field empty, and nothing is sent.
  if (NumeroHasta < NumeroDesde) std::swap(NumeroDesde, NumeroHasta);
  const QByteArray a = Digitos(NumeroDesde, 7), b = Digitos(NumeroHasta, 7);
  if (a.isEmpty() || b.isEmpty()) return false;
  return Comando(QByteArrayLiteral("R") + TextoBMC::Bytes(TextoBMC::Limpiar(TipoDocumento)) + a + b);
}

bool ImpresoraBMC::ImprimirConfiguracion(QString&) { return Comando(QByteArrayLiteral("D")); }

bool ImpresoraBMC::ImprimirDNF(const QString& TextoDelimitadoCR) {
  if (!AbrirCF()) return false;
  QString t = TextoDelimitadoCR;
  // Line feeds are dropped so that a carriage return followed by a line feed does not count as two
  // breaks.
  t.remove(QLatin1Char('\n'));
  const QStringList lineas = TextoBMC::Envolver(t, anchoLinea_);
  if (lineas.isEmpty()) return true;
  if (!AbrirCF()) return false;
  bool ok = true;
  for (const QString& l : lineas) {
    const QString limpio = TextoBMC::Limpiar(l, true);
    if (limpio.isEmpty()) continue;
    if (!Comando(QByteArrayLiteral("80A") + TextoBMC::Bytes(limpio))) {
      ok = false;
      break;
    }
  }
  // Sent even after a line has failed, so that the non-fiscal document does not stay open in the
  // printer. The result is true only if both the lines and the closing were taken.
  const bool cierre = Comando(QByteArrayLiteral("81A "));
  return ok && cierre;
}

// Sends one command per non-zero amount and then "t" to finish, which is left out when there was
// nothing to send. 25.00 going out with the second method is "9002000000002500". The first failure
// returns at once, without the finishing command.
bool ImpresoraBMC::Recibo(bool EsSalida, const PagosFiscales& Pagos) {
  if (!IdentificarCajero(true)) return false;
  bool enviado = false;
  for (int k = 0; k < kMediosDePagoFiscales; ++k) {
    if (Pagos[k].esCero()) continue;
    const QByteArray campo = CampoMonto(Pagos[k], 10, 2, false);
    if (campo.isEmpty()) return false;
    if (!Comando((EsSalida ? QByteArrayLiteral("90") : QByteArrayLiteral("91")) + Digitos(k + 1, 2) + campo))
      return false;
    enviado = true;
  }
  return enviado ? Comando(QByteArrayLiteral("t")) : true;
}

bool ImpresoraBMC::AbrirGaveta() { return Comando(QByteArrayLiteral("0")); }

// Both lines are fitted to the configured columns and sent with the silent option, so a missing
// display should not hold up a sale with questions. The second line is sent only if the first
// succeeded.
bool ImpresoraBMC::MensajeDisplay(const QString& Linea1, const QString& Linea2) {
  EnlaceBMC::Opciones o;
  o.sinPregunta = true;
  o.silencioso = true;
  const int c = ajustes_.ColumnasDisplay;
  if (!enlace_.EnviarComandoDirecto(QByteArrayLiteral("cU") + TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(Linea1, true), c)),
                                    nullptr, o))
    return false;
  return enlace_.EnviarComandoDirecto(
      QByteArrayLiteral("cL") + TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(Linea2, true), c)), nullptr, o);
}

bool ImpresoraBMC::EstablecerBarcode(const QString& Barcode, bool AlPie) {
  // An empty barcode is not an error: nothing is sent and the caller goes on.
  if (Barcode.isEmpty()) return true;
  Traza(QStringLiteral("Establecer código de barras ") + (AlPie ? QStringLiteral("(Pie)") : QStringLiteral("(Renglón)")));
  return Comando((AlPie ? QByteArrayLiteral("y") : QByteArrayLiteral("Y")) + TextoBMC::Bytes(TextoBMC::Limpiar(Barcode)));
}

bool ImpresoraBMC::ResetearImpresora() {
  const int r = enlace_.Preguntar(
      QStringLiteral("Modo reseteo\n\nSí: Enviar comando reset\nNo: Abortar ticket en proceso"), vb::YesNo | vb::Question);
  // Any answer other than Yes sends "7", the same cancel as AbandonarDocumento, but here the
  // printer's answer is awaited and returned.
  return Comando(r == vb::Yes ? QByteArrayLiteral("e") : QByteArrayLiteral("7"));
}
