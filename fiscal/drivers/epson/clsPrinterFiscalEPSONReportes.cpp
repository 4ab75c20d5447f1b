// The Epson driver's printer information, reports, non-fiscal text and
// maintenance.
#include "drivers/epson/EnlaceEpson.h"
#include "drivers/epson/RespuestaEpson.h"
#include "drivers/epson/TextoEpson.h"
#include "drivers/epson/clsPrinterFiscalEPSON.h"
#include "mensajes/ServicioMensajes.h"
#include "perifericos/ISerialPort.h"
#include "texto/FuncionesTexto.h"
#include "texto/TablaCadenas.h"

namespace {

// kEstado serves two queries told apart by their field: "N" for the state that InterpretarEstado
// reads, "T" for the number that LeerNumeroNC reads.
constexpr quint8 kEstado = 0x38;
constexpr quint8 kCierreDiario = 0x39;
constexpr quint8 kMemoriaFechas = 0x3A;
constexpr quint8 kMemoriaNumeros = 0x3B;
constexpr quint8 kFechaHora = 0x58;
constexpr quint8 kInicializar = 0x73;
constexpr quint8 kAbrirNoFiscal = 0x48;
constexpr quint8 kLineaNoFiscal = 0x49;
constexpr quint8 kCerrarNoFiscal = 0x4A;

constexpr int kCadenaEstadoSinRespuesta = 62853;
constexpr int kCadenaRangoZ = 62854;

QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

// An empty text is refused, so a blank reply field does not pass for a number.
bool SoloDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return true;
}

}  // namespace

// ue is the code that InterpretarEstado parsed as hexadecimal. Up to 0x14, a code without a text
// of its own, such as 6 or the -1 of an unread state, gives an empty string; from 0x15 on it is
// the unspecified error.
QString clsPrinterFiscalEPSON::TextoEstado(qint32 ue) {
  switch (ue) {
    case 0:
    case 5: return QStringLiteral("Impresora Fiscal Preparada");
    case 1: return QStringLiteral("Documento Fiscal en Curso");
    case 2: return QStringLiteral("Documento no Fiscal en Curso");
    case 3: return QStringLiteral("SLIP Activo, Solo se aceptarán comandos de Impresión por el SLIP.");
    case 4: return QStringLiteral("Es necesario hacer un Reporte Z antes de emitir factura");
    case 8:
      return QStringLiteral(
          "Controlador bloqueado a la espera de impresión de Reporte Z. Necesita resetear la Impresora.");
    case 0x10: return QStringLiteral("ERROR Crítico: RAM BCC. Consulte al servicio técnico.");
    case 0x11: return QStringLiteral("ERROR Crítico: ROM BCC. Consulte al servicio técnico.");
    case 0x12: return QStringLiteral("ERROR Crítico: Fecha en RAM. Consulte al servicio técnico.");
    case 0x13: return QStringLiteral("ERROR Crítico: Formato de Datos en Reporte Z. Consulte al servicio técnico.");
    case 0x14: return QStringLiteral("ERROR Crítico: Memoria Fiscal Agotada. Consulte al servicio técnico.");
    default: return ue > 0x14 ? QStringLiteral("ERROR NO Especificado") : QString();
  }
}

// Each round sends the query up to kIntentosEstado times, repeating only after SinRespuesta or
// Verificacion; another failure returns false at once, with no question. Retry starts a new round.
// Any pending operation is dropped on entry, even if the read then fails.
bool clsPrinterFiscalEPSON::LeerInfo() {
  // While the state is being read no failure offers a retry of its own.
  ue_ = -1;
  enlace_->EstablecerCodigoEstado(-1);
  numeroCF_ = 0;
  numeroCFDia_ = 0;
  pendiente_ = {};
  hayPendiente_ = false;
  errorPropio_.clear();
  for (;;) {
    bool leido = false;
    bool final = false;
    for (int i = 0; i < kIntentosEstado && !leido && !final; ++i) {
      leido = enlace_->EnviarComando(kEstado, {"N"});
      const int c = enlace_->CodigoResultado();
      final = !leido && c != RespuestaEpson::SinRespuesta && c != RespuestaEpson::Verificacion;
    }
    if (leido) break;
    if (final) return false;
    // A printer that stays silent is not waited for without end: the
    // operator says whether to keep trying.
    const QString texto = Cadena(kCadenaEstadoSinRespuesta,
                                 "La impresora fiscal no contesta la consulta de estado. ¿Desea intentar de nuevo?") +
                          QStringLiteral("\r\n\r\n") + enlace_->UltimoError();
    if (Preguntar(texto, vb::RetryCancel | vb::Exclamation) != vb::Retry) return false;
  }
  InterpretarEstado();
  return true;
}

// Takes the state out of the "N" reply. Its fields must be read before LeerNumeroNC runs, because
// that query brings a reply of its own: field 8 is numeroCFDia_ here and the NC number there.
void clsPrinterFiscalEPSON::InterpretarEstado() {
  // A field that is not a number leaves its member alone: after LeerInfo, numeroCF_ and
  // numeroCFDia_ stay at 0, while ultimoZ_ keeps its earlier value.
  auto entero = [this](int campo, qint32& destino) {
    bool ok = false;
    const qint32 v = enlace_->LeerCampo(campo).trimmed().toInt(&ok);
    if (ok) destino = v;
  };
  entero(10, numeroCF_);
  entero(8, numeroCFDia_);
  entero(12, ultimoZ_);

  fechaObtenida_ = false;
  const QString f = enlace_->LeerCampo(6);
  const QString h = enlace_->LeerCampo(7);
  // Six digits are not enough: a month 13 or an hour 24 passes this test and is turned away by
  // isValid. The year is 2000 plus the first two digits.
  if (SoloDigitos(f) && SoloDigitos(h) && f.size() == 6 && h.size() == 6) {
    const QDate d(2000 + f.left(2).toInt(), f.mid(2, 2).toInt(), f.right(2).toInt());
    const QTime t(h.left(2).toInt(), h.mid(2, 2).toInt(), h.right(2).toInt());
    if (d.isValid() && t.isValid()) {
      fecha_ = QDateTime(d, t);
      fechaObtenida_ = true;
    }
  }

  bool ok = false;
  // The code comes in hexadecimal: "10" is 16, the 0x10 of TextoEstado. If it cannot be parsed,
  // ue_ keeps its value, -1 after LeerInfo, and the text comes out empty.
  const qint32 ue = enlace_->LeerCampo(4).trimmed().toInt(&ok, 16);
  if (ok) ue_ = ue;
  const QString estado = TextoEstado(ue_);
  enlace_->EstablecerUltimoEstado(estado);
  enlace_->AgregarTraza(QStringLiteral("Mensaje de estado: ") + estado);
  enlace_->AgregarTraza(QStringLiteral("UE Generado: ") + QString::number(ue_));
  if (ue_ == 0 || ue_ == 5) LeerNumeroNC();
  // Set only after LeerNumeroNC, so that its exchange still runs under the -1 from LeerInfo, where
  // a failure offers no retry.
  enlace_->EstablecerCodigoEstado(ue_);
}

// In mode 0 the number is simply numeroCF_. Otherwise a second query is sent, and -10 stands
// unless field 8 of its reply is all digits. A failure is only traced, so it does not spoil the
// status read in progress.
void clsPrinterFiscalEPSON::LeerNumeroNC() {
  const qint32 ueOriginal = ue_;
  const QString estadoOriginal = enlace_->UltimoEstado();
  enlace_->AgregarTraza(QStringLiteral("Lectura de Ultimo Numero NC"));
  if (ajustes_.ModoOperacion == 0) {
    numeroNC_ = numeroCF_;
  } else {
    numeroNC_ = -10;
    if (!enlace_->EnviarComando(kEstado, {"T"})) {
      enlace_->AgregarTraza(QStringLiteral("Comando no se pudo ejecutar "));
    } else {
      enlace_->AgregarTraza(QStringLiteral("Comando Lectura de Ultimo Numero NC Valido"));
      const QString bruto = enlace_->LeerCampo(8);
      enlace_->AgregarTraza(QStringLiteral("Numero NC Leido en Bruto: ") + bruto);
      if (SoloDigitos(bruto.trimmed())) {
        numeroNC_ = bruto.trimmed().toInt();
        enlace_->AgregarTraza(QStringLiteral("Numero NC Reconocido"));
      } else {
        enlace_->AgregarTraza(QStringLiteral(
            "Numero NC NO Reconocido. Favor considere actualizar el firmware de la impresora fiscal."));
      }
      enlace_->AgregarTraza(QStringLiteral("Numero NC Definitivo ") + QString::number(numeroNC_));
    }
  }
  enlace_->AgregarTraza(QStringLiteral("UE Cambiado por Lectura NC: ") + QString::number(ue_));
  enlace_->AgregarTraza(QStringLiteral("Mensaje estado cambiado por Lectura NC: ") + enlace_->UltimoEstado());
  // Every exchange empties the state text: the status read's own goes back.
  ue_ = ueOriginal;
  enlace_->EstablecerUltimoEstado(estadoOriginal);
  enlace_->AgregarTraza(QStringLiteral("UE Original antes de Lectura NC: ") + QString::number(ue_));
  enlace_->AgregarTraza(QStringLiteral("Mensaje estado Original antes de Lectura NC: ") + estadoOriginal);
}

// A stored 0 is reported as -10 too, so callers see one value for "no number", whether the query
// failed or the printer sent only zeros.
qint32 clsPrinterFiscalEPSON::NumeroNC() {
  if (ajustes_.ModoOperacion == 0) return numeroCF_;
  return numeroNC_ == 0 ? -10 : numeroNC_;
}

// On false the caller's Fecha is untouched; fecha_ may still hold the value of an earlier reading.
bool clsPrinterFiscalEPSON::FechaObtenida(QDateTime& Fecha) {
  if (!fechaObtenida_) return false;
  Fecha = fecha_;
  return true;
}

// Only the PT100 is sent the command; other models are just marked as done. Later calls end at the
// inicializada_ test.
bool clsPrinterFiscalEPSON::InicializarImpresora() {
  if (inicializada_) {
    enlace_->AgregarTraza(QStringLiteral("Inicializacion de impresora: Saltado por Cache"));
    return true;
  }
  if (modelo_ != ModeloEpson::PT100) {
    enlace_->AgregarTraza(QStringLiteral("Inicializacion de impresora: Saltado por configuracion"));
    inicializada_ = true;
    return true;
  }
  enlace_->AgregarTraza(QStringLiteral("Inicializacion de Impresora: Enviando"));
  const bool ok = enlace_->EnviarComando(kInicializar, {});
  enlace_->AgregarTraza(ok ? QStringLiteral("Inicializacion de Impresora: Exito")
                           : QStringLiteral("Inicializacion de Impresora: Error"));
  // The state is read again after the command, which also drops any pending operation. The result
  // returned is still that of the command alone.
  LeerInfo();
  inicializada_ = true;
  return ok;
}

bool clsPrinterFiscalEPSON::ReporteCierre(const QString& XZ, qint32 Rango) {
  const QString xz = XZ.toUpper();
  // Checked before InicializarImpresora, so a wrong argument returns false with nothing sent.
  if ((xz != QStringLiteral("X") && xz != QStringLiteral("Z")) || (Rango != 0 && Rango != 1)) return false;
  if (!InicializarImpresora()) return false;
  QList<QByteArray> campos;
  if (xz == QStringLiteral("X"))
    campos = {"X", "T"};
  else if (modelo_ == ModeloEpson::PT100)
    campos = {"Z", "S"};
  else
    campos = {"Z"};
  return Enviar(kCierreDiario, campos);
}

bool clsPrinterFiscalEPSON::ReporteZRango(qint32 Desde, qint32 Hasta, bool SoloMemoria) {
  if (!InicializarImpresora()) return false;
  if (Desde < 1 || Desde > kUltimoZMemoria || Hasta < 1 || Hasta > kUltimoZMemoria) {
    errorPropio_ =
        Cadena(kCadenaRangoZ, "Se debe especificar un número de reporte Z entre 1 y %1").arg(kUltimoZMemoria);
    Preguntar(errorPropio_, vb::OKOnly | vb::Exclamation);
    return false;
  }
  // Numbers are padded to four digits, so 7 goes as 0007. The third field is passed in both cases,
  // empty unless SoloMemoria asks for "C".
  return Enviar(kMemoriaNumeros, {QByteArray::number(Desde).rightJustified(4, '0'),
                                  QByteArray::number(Hasta).rightJustified(4, '0'),
                                  SoloMemoria ? QByteArray("C") : QByteArray()});
}

bool clsPrinterFiscalEPSON::ReporteFiscalFecha(const QDateTime& dDesde, const QDateTime& dHasta, const QString& tipo) {
  if (!InicializarImpresora()) return false;
  return Enviar(kMemoriaFechas, {dDesde.toString(QStringLiteral("yyMMdd")).toLatin1(),
                                 dHasta.toString(QStringLiteral("yyMMdd")).toLatin1(), TextoEpson::Bytes(tipo)});
}

// Uses the same yyMMdd and HHmmss forms that InterpretarEstado expects in the status reply.
bool clsPrinterFiscalEPSON::ReestablecerFecha(const QDateTime& Fecha) {
  return Enviar(kFechaHora, {Fecha.toString(QStringLiteral("yyMMdd")).toLatin1(),
                             Fecha.toString(QStringLiteral("HHmmss")).toLatin1()});
}

bool clsPrinterFiscalEPSON::ResetearImpresora() {
  QByteArray bytes;
  // The values 0x07 to 0x17 make 17 bytes, so the write below is allowed 1034 ms.
  for (char c = 0x07; c <= 0x17; ++c) bytes += c;
  // Raw bytes: no frame, no sequence byte, no reply to wait for.
  const bool ok = puerto_->Escribir(bytes, 1000 + 2 * static_cast<int>(bytes.size()));
  enlace_->AgregarTraza(QStringLiteral(" >> ") + EnlaceEpson::TramaLegible(bytes));
  if (!ok) enlace_->AgregarTraza(QStringLiteral("Error al enviar comando a la impresora: ") + puerto_->Error());
  return ok;
}

// The lines are reached only through the step handed to Enviar with the opening command. That step
// captures campos by value, so it does not depend on the locals of this call.
bool clsPrinterFiscalEPSON::ImprimirDNF(const QString& TextoDelimitadoCR) {
  pendiente_ = {};
  hayPendiente_ = false;
  if (!ListoYSerial()) return false;
  QString texto = TextoDelimitadoCR;
  texto.remove(QLatin1Char('\n'));
  QStringList lineas;
  const int ancho = ModeloEpson::AnchoNoFiscal(modelo_);
  FuncionesTexto::JustificarTexto(texto, ancho, lineas);
  QList<QByteArray> campos;
  // Entry 0 is not sent. Lines left empty are skipped, so three lines with a blank one in the
  // middle print as two.
  for (int i = 1; i < lineas.size(); ++i) {
    QString l = lineas.at(i);
    l.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    while (l.endsWith(QLatin1Char(' '))) l.chop(1);
    if (l.isEmpty()) continue;
    // Leading blanks stay: they indent the text.
    campos << Texto(l, ancho, true);
  }
  // Nothing past entry 0 means nothing to print: that counts as success, and no document is
  // opened.
  if (lineas.size() <= 1) return true;
  if (!Enviar(kAbrirNoFiscal, {}, [this, campos] { return LineasNoFiscales(campos, 0); })) return false;
  return true;
}

bool clsPrinterFiscalEPSON::LineasNoFiscales(const QList<QByteArray>& lineas, int desde) {
  for (int i = desde; i < lineas.size(); ++i) {
    if (Enviar(kLineaNoFiscal, {lineas.at(i)})) continue;
    // hayPendiente_ tells the two failures apart: when it is set, the document has to stay open
    // for the repeat to go on.
    if (hayPendiente_) {
      // Lost: the repeat of this line goes on with the next one.
      pendiente_ = [this, lineas, i] { return LineasNoFiscales(lineas, i + 1); };
      return false;
    }
    // Refused: the document is closed all the same.
    Enviar(kCerrarNoFiscal, {QByteArray()});
    return false;
  }
  return Enviar(kCerrarNoFiscal, {QByteArray()});
}
