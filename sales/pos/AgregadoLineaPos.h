#pragma once
#include <QString>
#include <QtGlobal>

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
    // The list must be painted again from the start (a merge, an edit of a
    // grouped list).
    bool RepintarTodo = true;
  };

  // The line's values as the collection takes them.
  static DatosAgregarLinea Datos(const LineaVenta& linea, bool condensar, const QString& serialObtenido);

  // maximoDepartamento: the fixed quantity of the line's department (0 for
  // none); indiceEditado: the listed line being replaced, when the state
  // says a listed line is being edited. deposito: the warehouse chosen in
  // the window.
  static Resultado Agregar(clsRegistroVenta& venta, LineaVenta& linea, EstadoEntradaPos& estado,
                           const QString& deposito, bool agrupar, qint32 maximoDepartamento,
                           qint32 indiceEditado);
};
