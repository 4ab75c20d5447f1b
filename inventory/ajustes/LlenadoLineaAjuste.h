#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ajustes/LineaAjuste.h"
#include "patrones/DatosPatron.h"

class clsDB;

// What the line editor of an adjustment reads to fill one line: the item
// in its unit and lot of the current inventory, its unit cost, and the
// stock row of that very unit and lot in the warehouse (book quantity and,
// for an item with sizes, its cells). Shows nothing: the editor tells the
// user from the result.
class LlenadoLineaAjuste {
 public:
  enum class Resultado {
    Lleno,
    // Unknown or hidden item, or no such unit and lot.
    NoEncontrado,
    // The item could not be read (UltimoError of the connection).
    Fallo,
    Seriales,
    Compuesto,
  };

  static QString TextoSeriales() { return QStringLiteral("No se pueden procesar artículos que requieren seriales."); }
  static QString TextoCompuesto() {
    return QStringLiteral(
        "Este Item es un compuesto o representa un servicio. No se puede incluir en la operación de ajuste.");
  }
  static QString TextoOculto() {
    return QStringLiteral("No se puede incluir este item porque el mismo está oculto en la Base de Datos");
  }
  static QString TextoErrorRegistro() { return QStringLiteral("Error al intentar mostrar registro"); }

  LlenadoLineaAjuste(clsDB& db, QString inventario) : db_(db), inventario_(std::move(inventario)) {}

  // Fills `linea` for the item in the warehouse, unit and lot: codes,
  // description, cost, the pattern code of its three patterns and, with
  // llenarCampos, the book quantity and a proposed count (0, or the book
  // quantity when that is negative, so a negative stock stays as it is);
  // without it quantities and cost are 0. `desglose` gets the stock row's
  // cell text. The line is valid.
  Resultado Llenar(const QString& item, const QString& deposito, const QString& unidad, const QString& capa,
                   bool llenarCampos, LineaAjuste& linea, QString& desglose);

  // Whether the item is hidden now; no value when it cannot be read.
  std::optional<bool> Oculto(const QString& item);

  // The cells of the stock row of the line's own unit and lot (every cell 0
  // when there is none); the code and the row's quantity in whole pieces
  // come with them. False when the row could not be read.
  bool CeldasExistencia(const QString& deposito, const QString& item, const QString& unidad, const QString& capa,
                        const QString& idPatron, DatosPatron& celdas);

 private:
  clsDB& db_;
  QString inventario_;
};
