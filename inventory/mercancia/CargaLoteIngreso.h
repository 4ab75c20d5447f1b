#pragma once
#include <QString>
#include <QtGlobal>

class ILineasLoteIngreso;
class LotesIngresoProductos;

// A closed scanner batch of the current inventory made into the lines of
// a new goods entry: one warehouse for the batch, then one line per item
// with the batch's products added up (LotesIngresoProductos::TotalesLote).
// Nothing is written here: the posting of the entry claims the batch.
class CargaLoteIngreso {
 public:
  enum class Resultado {
    Cargado,
    // The batch is not waiting in this inventory (taken, still being
    // scanned, another branch's or not there).
    NoDisponible,
    // The batch could not be read.
    ErrorLectura,
    // No warehouse was chosen: no line was added and the entry does not
    // carry the batch.
    SinDeposito,
    // A line was cancelled: the entry does not carry the batch.
    Cancelado,
  };

  explicit CargaLoteIngreso(LotesIngresoProductos& lotes) : lotes_(lotes) {}

  // ProcesarIngresoProductos: loads batch `lote` into the window's lines.
  Resultado Procesar(qint32 lote, ILineasLoteIngreso& lineas);
  // The same with the window's ok flag (true only when loaded).
  void ProcesarIngresoProductos(qint32 lote, ILineasLoteIngreso& lineas, bool& ok) {
    ok = Procesar(lote, lineas) == Resultado::Cargado;
  }

  // "Error al cargar ingreso de productos", the window's message for any
  // result but Cargado.
  static QString MensajeError();

 private:
  LotesIngresoProductos& lotes_;
};
