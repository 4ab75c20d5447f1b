// The slip station of the BMC / HKA printers: the front of a cheque and
// its magnetic-ink line.
#include <QLocale>

#include "drivers/bmc/ImpresoraBMC.h"
#include "drivers/bmc/TextoBMC.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kAnchoCampoCheque = 50;
constexpr int kCadenaChequeSinRespuesta = 62900;
constexpr int kCadenaMontoChequeGrande = 62901;
constexpr int kCadenaMICRVacio = 62902;

QString Cadena(int id, const char* respaldo) {
  const QString t = TablaCadenas::zelVuzazir().texto(id);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}
}  // namespace

bool ImpresoraBMC::ActivarSlip(bool activar) {
  Traza(activar ? QStringLiteral("Activar Slip") : QStringLiteral("Desactivar Slip"));
  return Comando(activar ? QByteArrayLiteral(":1") : QByteArrayLiteral(":0"));
}

bool ImpresoraBMC::VerificarPapelSlip() {
  Traza(QStringLiteral("Consultar Status del Papel en Slip"));
  for (;;) {
    EnlaceBMC::Opciones o;
    o.lectura = true;  // asks only: an answer lost is asked again
    // Whether the answer goes unconfirmed is the workstation's setting
    // ("FORZARNOACK"), never a question put to the cashier on every cheque.
    o.sinACK = ajustes_.ForzarNoACK;
    QByteArray r;
    if (!enlace_.EnviarComando(QByteArrayLiteral("S6"), &r, o)) return false;
    const QString respuesta = QString::fromLatin1(r);
    const QString marca = respuesta.mid(3, 1);
    Traza(QStringLiteral("Respuesta obtenida completa: ") + respuesta);
    Traza(QStringLiteral("Respuesta obtenida: ") + marca);
    if (marca == QLatin1String("1")) return true;
    // The operator places the sheet and says so, or gives up: each round is
    // the operator's own.
    const QString aviso = QStringLiteral(
        "No se detectó papel\n\nFavor coloque correctamente la hoja suelta (Cheque, Talón, Voucher) para comenzar la "
        "impresión\n\nLuego haga clic en \"Reintentar\"");
    if (enlace_.Preguntar(aviso, vb::RetryCancel | vb::Exclamation) != vb::Retry) return false;
  }
}

QByteArray ImpresoraBMC::ComandoCheque(const QString& beneficiario, const Monto& monto, const QDate& fecha) const {
  const QByteArray importe = CampoMonto(monto, 8, 2, false);
  if (importe.isEmpty()) return {};
  QByteArray c = QByteArrayLiteral("<");
  for (qint32 lineas : espacios_.Lineas) c += QByteArray::number(lineas);
  c += importe;
  c += TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(beneficiario), kAnchoCampoCheque));
  const QString lugar =
      QStringLiteral("Caracas, ") + QLocale().toString(fecha, QStringLiteral("dd 'de' MMMM      yyyy"));
  c += TextoBMC::Bytes(TextoBMC::Ajustar(TextoBMC::Limpiar(lugar), kAnchoCampoCheque).toUpper());
  return c;
}

bool ImpresoraBMC::EstamparCheque(const QString& Beneficiario, const Monto& MontoCheque, const QDateTime& Fecha) {
  if (!(MontoCheque > Monto())) return false;
  const QByteArray comando = ComandoCheque(Beneficiario, MontoCheque, Fecha.date());
  if (comando.isEmpty()) {
    // Cut to the field, the amount would lose its leading digits.
    const QString texto = Cadena(kCadenaMontoChequeGrande,
                                 "El monto del cheque no cabe en el campo de la impresora fiscal (ocho enteros y dos "
                                 "decimales).");
    Traza(texto);
    enlace_.Preguntar(texto, vb::OKOnly | vb::Exclamation);
    return false;
  }
  Traza(QStringLiteral("Estampar Cheque: Beneficiario: ") + Beneficiario + QStringLiteral(", Monto: ") +
        Dinero(MontoCheque));
  if (!ActivarSlip(true)) {
    // The station may have been turned on even though its answer was lost.
    if (enlace_.RespuestaPerdida()) ActivarSlip(false);
    return false;
  }
  bool ok = VerificarPapelSlip();
  if (ok) {
    ok = Comando(comando);
    if (!ok && enlace_.RespuestaPerdida()) {
      // Sent again, a cheque already printed would get a second face: the
      // operator looks at the cheque instead.
      const QString texto = Cadena(kCadenaChequeSinRespuesta,
                                   "La impresora fiscal no confirmó la impresión del cheque. Revise el cheque antes "
                                   "de intentar de nuevo: puede haberse impreso.");
      Traza(texto);
      enlace_.Preguntar(texto, vb::OKOnly | vb::Exclamation);
    }
  }
  ActivarSlip(false);
  return ok;
}

bool ImpresoraBMC::LeerMICROK(QString& MICRObtenido) {
  MICRObtenido.clear();
  Traza(QStringLiteral("Lectura MICR"));
  if (!ActivarSlip(true)) {
    if (enlace_.RespuestaPerdida()) ActivarSlip(false);
    return false;
  }
  // The sheet passes the reader once: the reading command itself is never
  // sent twice; only the status holding the line is asked again.
  bool ok = VerificarPapelSlip() && Comando(QByteArrayLiteral("?"));
  if (ok) {
    QByteArray r;
    ok = Lectura(QByteArrayLiteral("S7"), &r, false);
    if (ok) {
      MICRObtenido = QString::fromLatin1(r.mid(2));
      Traza(QStringLiteral("MICR Obtenido: ") + MICRObtenido);
    } else {
      // A reading that brought no line is no reading.
      Traza(Cadena(kCadenaMICRVacio, "La impresora fiscal no entregó la línea MICR del cheque."));
    }
  }
  ActivarSlip(false);
  return ok;
}
