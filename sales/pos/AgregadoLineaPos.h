#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
struct DatosAgregarLinea;
struct EstadoEntradaPos;
struct LineaVenta;
class clsRegistroVenta;

// Hands the keyboard sale window's current line to the sale's lines: a new
// line is appended (or merged into an equal one when the window groups
// lines), a listed line taken for editing is replaced. Adding or changing
// a line drops the sale's document discount, whose figure was computed on
// the lines as they were.
class AgregadoLineaPos {
 public:
  struct Resultado {
    // The line is in the sale.
    bool Agregada = false;
    // Its 1-based index.
    qint32 Indice = 0;
    // The list must be painted again from the start (a line merged into a
    // listed one); an appended line only adds its row.
    bool RepintarTodo = true;
  };

  // The line's values as the collection takes them.
  static DatosAgregarLinea Datos(const LineaVenta& linea, bool condensar, const QString& serialObtenido);

  // Whether the sale may take the line's quantity from stock, asked when
  // the item is scanned, its quantity changed and the line added, so that
  // a short line is told about before any payment. The quantity checked is
  // the line's together with the sale's other live lines of the same item,
  // warehouse (deposito, when given), unit and lot (the listed line being
  // replaced, indiceEditado, left out). With the user's right 158 a short
  // line of the default lot is asked about (Yes goes on, No refuses,
  // Cancel goes on and sinAvisos keeps the rest of the sale from being
  // asked); with 159 as well it goes on unasked; any other short line is
  // refused with the stock the row holds. False when the line may not be
  // added as it is (the user has been told). A line that gives goods back,
  // or an item kept out of stock, passes.
  static bool ExistenciaOK(clsRegistroVenta& venta, clsDB& db, const LineaVenta& linea, const QString& deposito,
                           const QString& inventario, qint32 indiceEditado, bool& sinAvisos);

  // maximoDepartamento: the fixed quantity of the line's department (0 for
  // none); indiceEditado: the listed line being replaced, when the state
  // says a listed line is being edited. deposito: the warehouse chosen in
  // the window. A negative quantity is refused (with its message) unless
  // the user holds the negative-line right: the return function brings its
  // own lines.
  static Resultado Agregar(clsRegistroVenta& venta, LineaVenta& linea, EstadoEntradaPos& estado,
                           const QString& deposito, bool agrupar, qint32 maximoDepartamento,
                           qint32 indiceEditado);
};
