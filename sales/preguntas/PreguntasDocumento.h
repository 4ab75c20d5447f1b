#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// The small questions every document window asks (an amount, a whole
// number, a date, the global discount), through the sale's dialogs. They
// are asked before any transaction; a cancel is answered False and changes
// nothing else.
class PreguntasDocumento {
 public:
  bool PedirMonto(Monto& monto, const Monto& predeterminado, const QString& prompt, bool& porcentaje, bool& modoT,
                  bool permitirContarDinero = true, bool abrirContarDinero = false, bool forzarTouch = false);
  bool PedirNumeroEntero(qint32& numero, qint32 predeterminado, const QString& prompt, bool forzarTouch = false);
  // Shows the day of `fecha` (the server's time when `fecha` is no date)
  // and answers the chosen day.
  bool PedirFecha(QDateTime& fecha, const QString& prompt, bool forzarTouch = false);

  // What a typed global discount comes to. `tecleado` is the number the
  // user typed; a percentage gives base x tecleado / 100; a final total
  // (typed as one, or asked as the rounded total of the sale) must lie
  // strictly between 0 and (base - deduccion) x (1 + alicuota) and gives
  // that figure minus the total; a plain amount may not exceed
  // base - deduccion.
  struct DescuentoGlobal {
    bool Valido = false;
    Monto Descuento;
    bool EsPorcentaje = false;
    bool EsTotal = false;
    // The percentage as typed, when it is one.
    Monto Porcentaje;
  };
  static DescuentoGlobal EvaluarDescuentoGlobal(const Monto& base, const Monto& tecleado, bool porcentajeTecleado,
                                                bool totalTecleado, const TasaImpuesto& alicuota,
                                                const Monto& deduccion, bool totalRedondeado);

  // Asks the global discount and evaluates it; an invalid value beeps and
  // answers False with the out flags written, a cancel answers False and
  // touches nothing. `porcentajeTecleado`, when given, gets the percentage as
  // typed.
  bool PedirDescuentoGlobal(const Monto& base, Monto& descuento, bool& esPorcentaje, const Monto& predeterminado,
                            bool permitirTotal, bool& esTotal, const TasaImpuesto& alicuota, const Monto& deduccion,
                            bool totalRedondeado, Monto* porcentajeTecleado = nullptr);
};
