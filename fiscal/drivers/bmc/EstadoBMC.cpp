/*
 * Turns the two status bytes into an EstadoBMC: flags from S1, operator messages and a severity
 * from S2, and trace lines along the way. The bits of S2 first set local marks while the messages
 * gather in t; only afterwards do the marks decide Nivel and add the advice. Nothing is kept
 * between calls, so equal bytes give equal results.
 */
#include "drivers/bmc/EstadoBMC.h"

namespace {
QString B(bool v) { return v ? QStringLiteral("Verdadero") : QStringLiteral("Falso"); }
// True only when all bits of the mask are set: 0x64 passes for 0x24, 0x20 does not.
bool Todos(quint8 v, quint8 m) { return (v & m) == m; }
}  // namespace

EstadoBMC EstadoBMC::Leer(quint8 s1, quint8 s2) {
  EstadoBMC e;
  e.S1 = s1;
  e.S2 = s2;
  e.EnTransaccionFiscal = s1 & 0x01;
  e.EnTransaccionNoFiscal = s1 & 0x02;
  e.OcupadoBufferFull = s1 & 0x04;
  e.MemoriaFiscalLlena = s1 & 0x08;
  e.MemoriaFiscalCasiLlena = s1 & 0x10;
  e.ModoFiscal = s1 & 0x20;
  e.Traza << QStringLiteral("Leer Estado (ENQ) - ModoFiscal: ") + B(e.ModoFiscal) +
                 QStringLiteral(", EnTransaccionFiscal: ") + B(e.EnTransaccionFiscal) +
                 QStringLiteral(", EnTransaccionNoFiscal: ") + B(e.EnTransaccionNoFiscal) +
                 QStringLiteral(", OcupadoBufferFull: ") + B(e.OcupadoBufferFull) +
                 QStringLiteral(", MemoriaFiscalCasiLlena: ") + B(e.MemoriaFiscalCasiLlena) +
                 QStringLiteral(", MemoriaFiscalLlena: ") + B(e.MemoriaFiscalLlena);
  if (e.MemoriaFiscalCasiLlena) e.Traza << QStringLiteral("Advertencia: Memoria Fiscal Casi Llena");

  bool comando = false, grave = false, papel = false, mecanismo = false;
  QString t;
  auto agregar = [&t](const char* m) { t += QString::fromUtf8(m) + QLatin1Char('\n'); };
  if (s2 == 0x40) {
    e.Traza << QStringLiteral("Leer Estado (ENQ) - Impresora Fiscal Sin Errores.");
  } else if (s2 & 0x03) {
    // With either low bit set, the other bits of S2 are not interpreted, so no command or memory
    // error comes from the same reading.
    if (s2 & 0x02) {
      agregar("Error del mecanismo de la impresora o en el suministro del papel");
      mecanismo = true;
    }
    if (s2 & 0x01) {
      agregar("Error de suministro de papel");
      papel = true;
    }
  } else {
    // The masks overlap, so one byte can add several messages: 0x64 matches 0x20 and 0x24, which
    // sets both comando and grave.
    if (Todos(s2, 0x30)) { agregar("La fecha de esta impresora no ha sido programada"); comando = true; }
    if (Todos(s2, 0x18)) { agregar("El cajero no ha sido asignado"); comando = true; }
    if (s2 & 0x10) { agregar("Error o Desbordamiento en los campos de datos"); comando = true; }
    if (s2 & 0x20) { agregar("Error fiscal general"); comando = true; }
    if (Todos(s2, 0x1C)) { agregar("Error general del comando"); comando = true; }
    if (Todos(s2, 0x24)) { agregar("Error de memoria fiscal"); grave = true; }
    if (Todos(s2, 0x2C)) { agregar("Memoria fiscal agotada"); grave = true; }
    if (Todos(s2, 0x14)) {
      agregar("Tasa o alícuota inválida, favor revise las alícuotas programadas");
      comando = true;
      papel = false;
    }
  }
  if (!t.isEmpty()) e.Traza << QStringLiteral("Leer Estado (ENQ) - Se encontraron Errores: \n") + t;

  // Failures are settled first; paper and mechanism below raise only an untouched level, so they
  // cannot lower kFalla to kAviso.
  if (comando) e.Nivel = kFalla;
  if (grave) {
    e.Nivel = kFalla;
    t += QStringLiteral("ERROR GRAVE: Favor llevar la impresora a servicio técnico");
  }
  if (papel) {
    t += QStringLiteral("\nFavor coloque un nuevo rollo de papel y espere hasta que las luces de error se apaguen. "
                        "De ser necesario apague y encienda la impresora.");
    if (e.Nivel == kSinError) e.Nivel = kAviso;
  }
  if (mecanismo) {
    t += QStringLiteral("\nFavor apague la impresora, revise si está bien de papel o si no tiene alguna "
                        "obstrucción en el mecanismo y enciéndala de nuevo.");
    if (e.Nivel == kSinError) e.Nivel = kAviso;
  }
  // A full buffer counts as busy only when S2 left the level untouched; together with a paper
  // error the level stays kAviso.
  if (e.Nivel == kSinError && e.OcupadoBufferFull) {
    e.Traza << QStringLiteral("Impresora fiscal ocupada, se solicitó reintentar el último comando.");
    e.Nivel = kOcupada;
  }
  e.Errores = t;
  return e;
}
