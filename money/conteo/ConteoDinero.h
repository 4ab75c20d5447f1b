#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsTextoPlanoLongitudFija;

// One denomination row of a money count.
struct DenominacionConteo {
  Monto Denominacion;  // face value; 0 on an empty row
  QString Descripcion;
  qint32 Cantidad = 0;
  Monto Total;
};

// Counting the notes and coins of a currency: thirteen rows, the largest
// face values first, a quantity on each and the grand total, all in fixed
// point. Nothing of a count is stored; the header texts of the
// remittance print-out are kept as database variables per function key.
class ConteoDinero {
 public:
  static constexpr int kFilas = 13;

  // Rows of the currency's denominations, largest first, at most 13 (a
  // currency with more shows its 13 largest). When its smallest is above
  // the cent and a row is left, one more row counts in cents the coins
  // below it (TextoMenores, face value Centimo). False when the table
  // could not be read (the rows stay empty).
  bool Cargar(clsDB& db, const QString& idMoneda);
  static Monto Centimo();
  // The name of the row of what is below the smallest denomination.
  static QString TextoMenores(const Monto& menor);
  // The same from given (description, face value) pairs, in the order
  // given; for the rows already read.
  void Llenar(const std::vector<std::pair<QString, Monto>>& denominaciones);

  // The quantity typed on a row: a plain number rounded to the nearest
  // whole (halves to even); no value for text that is not a number or is
  // negative.
  static std::optional<qint32> LeerCantidad(const QString& texto);
  void FijarCantidad(int fila, qint32 cantidad);

  const DenominacionConteo& Fila(int fila) const { return filas_.at(fila); }
  const Monto& TotalGeneral() const { return total_; }

  // Blanks, carriage returns and line feeds off both ends; inner line
  // breaks stay.
  static QString RecortarEspacios(const QString& texto);
  // The variable that keeps the header of function key n (5 to 12).
  static QString VariableEncabezado(int n);
  // Position and length of the first "[]" at or after `desde`; no value
  // when there is none (or the text is empty).
  static std::optional<std::pair<int, int>> Marcador(const QString& texto, int desde);

  // The rule line of the remittance for a print-out `ancho` wide.
  static QString LineaTitulos(int ancho);
  // The text of a row's value line: quantity padded to five, a blank and
  // the name.
  static QString TextoFila(const DenominacionConteo& fila);
  // The remittance print-out into `texto` (its width already set): the
  // header when not blank, the rule line, a line for each row with a face
  // value and a quantity, and the sum.
  void Remesa(clsTextoPlanoLongitudFija& texto, const QString& encabezado) const;

 private:
  void Calcular();

  std::array<DenominacionConteo, kFilas> filas_{};
  Monto total_;
};
