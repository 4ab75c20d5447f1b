/*
 * Turns each question into a call on the registered IDialogosVenta and copies the answer to the
 * caller's variables only after the user accepts. Amounts and whole numbers share one request
 * type, PeticionMonto. The global discount chains two steps: PedirMonto gets the typed number and
 * its form, then EvaluarDescuentoGlobal, which asks nothing, works out the discount. No state is
 * kept between calls.
 */
#include "preguntas/PreguntasDocumento.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "preguntas/PeticionMonto.h"
#include "texto/TablaCadenas.h"
#include "preguntas/IDialogosVenta.h"

namespace {
QString Cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
}  // namespace

// `porcentaje` and `modoT` work both ways: on entry they say whether that form may be typed, on
// return whether it was. A caller that asks again must set them anew.
bool PreguntasDocumento::PedirMonto(Monto& monto, const Monto& predeterminado, const QString& prompt,
                                    bool& porcentaje, bool& modoT, bool permitirContarDinero, bool abrirContarDinero,
                                    bool forzarTouch) {
  PeticionMonto p;
  p.Prompt = prompt;
  p.MontoPredeterminado = predeterminado;
  p.PermitirPorcentaje = porcentaje;
  p.PermitirTotal = modoT;
  p.PermitirContarDinero = permitirContarDinero;
  p.AbrirContarDinero = abrirContarDinero;
  p.ForzarTouch = forzarTouch;
  if (!Servicio<IDialogosVenta>()->PedirMontoDocumento(p)) return false;
  monto = p.Valor;
  porcentaje = p.EsPorcentaje;
  modoT = p.EsTotal;
  return true;
}

bool PreguntasDocumento::PedirNumeroEntero(qint32& numero, qint32 predeterminado, const QString& prompt,
                                           bool forzarTouch) {
  PeticionMonto p;
  p.Titulo = Cadena(35415);
  p.Etiqueta = Cadena(35416);
  p.Prompt = prompt;
  p.MontoPredeterminado = Monto(predeterminado);
  p.ModoEntero = true;
  p.PermitirContarDinero = false;
  p.ForzarTouch = forzarTouch;
  if (!Servicio<IDialogosVenta>()->PedirMontoDocumento(p)) return false;
  // The window takes whole numbers only; what reaches here is cut to its
  // whole part, never rounded up past what was typed.
  numero = static_cast<qint32>(p.Valor.diezmilesimas() / Monto::kEscala);
  return true;
}

bool PreguntasDocumento::PedirFecha(QDateTime& fecha, const QString& prompt, bool forzarTouch) {
  QDate dia = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false).date();
  if (fecha.date().isValid()) dia = fecha.date();
  if (!Servicio<IDialogosVenta>()->PedirFechaDocumento(dia, prompt, forzarTouch)) return false;
  // The time of day is dropped: whatever `fecha` held, it comes back as midnight of the chosen
  // day.
  fecha = QDateTime(dia, QTime(0, 0));
  return true;
}

PreguntasDocumento::DescuentoGlobal PreguntasDocumento::EvaluarDescuentoGlobal(
    const Monto& base, const Monto& tecleado, bool porcentajeTecleado, bool totalTecleado,
    const TasaImpuesto& alicuota, const Monto& deduccion, bool totalRedondeado) {
  DescuentoGlobal r;
  // An invalid entry keeps the typed number as its discount, so Valido has to be read first.
  r.Descuento = tecleado;
  try {
    if (porcentajeTecleado) {
      r.EsPorcentaje = true;
      r.Porcentaje = tecleado;
      r.Valido = true;
      // The share is taken on the whole base, without `deduccion`: 10 typed on 200 gives 20.
      r.Descuento = base * tecleado / 100;
      return r;
    }
    r.EsTotal = totalTecleado || totalRedondeado;
    const Monto b = base - deduccion;
    if (r.EsTotal) {
      // With base 100, no deduction and a 10 % rate the ceiling is 110, so a typed total of 99
      // means a discount of 11. A ceiling that cannot be computed makes the entry invalid.
      const auto tope = alicuota.conImpuesto(b);
      r.Valido = tope && tecleado > Monto(0) && tecleado < *tope;
      if (r.Valido) r.Descuento = *tope - tecleado;
    } else {
      r.Valido = tecleado <= b;
    }
  } catch (const std::exception&) {
    // The percentage branch sets Valido before it multiplies, so an exception there must clear it
    // again.
    r.Valido = false;
  }
  return r;
}

bool PreguntasDocumento::PedirDescuentoGlobal(const Monto& base, Monto& descuento, bool& esPorcentaje,
                                              const Monto& predeterminado, bool permitirTotal, bool& esTotal,
                                              const TasaImpuesto& alicuota, const Monto& deduccion,
                                              bool totalRedondeado, Monto* porcentajeTecleado) {
  const QString prompt = totalRedondeado ? Cadena(36787)
                                         : Cadena(35544) + QStringLiteral("\n\n") + Cadena(35545);
  Monto tecleado;
  // A rounded total is a final figure, so no percentage may be typed for it.
  bool porcentaje = !totalRedondeado;
  bool total = permitirTotal;
  if (!PedirMonto(tecleado, predeterminado, prompt, porcentaje, total)) return false;
  const auto r = EvaluarDescuentoGlobal(base, tecleado, porcentaje, total, alicuota, deduccion, totalRedondeado);
  if (!r.Valido) Servicio<IDialogosVenta>()->AvisoSonoro();
  descuento = r.Descuento;
  esPorcentaje = r.EsPorcentaje;
  esTotal = r.EsTotal;
  // For any other form this writes a default Monto over the caller's old value.
  if (porcentajeTecleado) *porcentajeTecleado = r.Porcentaje;
  return r.Valido;
}
