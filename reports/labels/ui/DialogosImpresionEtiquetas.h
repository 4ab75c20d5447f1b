#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

class QWidget;
class clsEtiquetas;

// The engine's two print dialog openers: each fills its dialog from the
// caller's values, shows it modally and hands the choices back to the
// caller (and, in native mode, the label date and discount to the engine).
// The dialog lives until it was read and goes when the opener returns.
//
//   Copias   out: the number of labels typed, when Pred > 0; 0 on cancel
//   Precio   out: the price list chosen; empty on cancel
//   Pred     in: the number proposed; below 1 the caller fixes it
//   Formato  out: the graphic format, or the native definition's number
//   BuscarImprimirTalla  in and out: "Mostrar Tallas o Patrones"
class DialogosImpresionEtiquetas {
 public:
  static bool VentanaImprimirModoGrafico(clsEtiquetas& motor, qint32& Copias, QString& Precio, qint32& Pred,
                                         qint32& Formato, bool& BuscarImprimirTalla, QWidget* dueno = nullptr);
  static bool VentanaImprimirModoNativo(clsEtiquetas& motor, qint32& Copias, QString& Precio, qint32& Pred,
                                        qint32& Formato, bool& BuscarImprimirTalla, QWidget* dueno = nullptr);

  // The discount of a percentage text as a fraction ("15" gives 0.15); a
  // text that is not a number gives 0.
  static Monto FraccionDescuento(const QString& texto);
};
