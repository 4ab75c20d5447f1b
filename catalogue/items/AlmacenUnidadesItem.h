#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"

class clsDB;

// The presentations (units) of an item as the item card shows and stores
// them for the inventory in use: the tabs, the selected unit's costs, stock
// limits, sale multiple and quantity mode, its stock on hand, and the store
// of those values.
class AlmacenUnidadesItem {
 public:
  static const QString kUnidadPredeterminada;  // "DEF"
  static const QString kCapaPredeterminada;    // "DEF": the item without lots

  struct Presentacion {
    QString idUnidad;
    bool EsPrincipal = false;
    QString NombreCompletoPrincipal;  // empty when NULL
  };

  // The values of one unit in one inventory.
  struct DatosUnidad {
    QString idUnidad;
    bool EsPrincipal = false;
    Monto CostoActual;
    Monto CostoAnterior;
    Monto CostoPromedio;
    std::optional<qint32> MultiploVenta;  // NULL below 2
    qint32 ModoCantidad = 0;              // 0 to 4; anything else shows as 0
    QString NombreCompletoPrincipal;
    Monto Multiplicador = Monto(1);  // 0 counts as 1
    std::optional<qint32> ExistenciaMaxima;
    std::optional<qint32> ExistenciaMinima;
    std::optional<qint32> ExistenciaMinima2;
  };

  // What the card stores for the selected unit.
  struct Cambio {
    QString inventario;
    QString idItem;
    QString idUnidad;
    Monto CostoActual;
    Monto CostoAnterior;  // as the previous-cost box holds it
    Monto CostoPromedio;
    Monto CostoActualCargado;  // the current cost as it was loaded
    QString MultiploVenta;     // the box's text
    qint32 ModoCantidad = 0;
    QString ExistenciaMaxima;  // the boxes' texts; not a number stores NULL
    QString ExistenciaMinima;
    QString ExistenciaMinima2;
  };

  explicit AlmacenUnidadesItem(clsDB& db) : db_(db) {}

  // The principal unit first; false when they cannot be read.
  bool Presentaciones(const QString& idItem, QList<Presentacion>& presentaciones);
  // A tab's caption: the unit and its measure's name, "DEF (Por unidad)".
  static QString CaptionUnidad(const QString& idUnidad, const QString& nombreCompleto);

  // The unit's values in the inventory (an empty unit: the principal one);
  // false when there is no row for that inventory.
  bool LeerUnidad(const QString& inventario, const QString& idItem, const QString& idUnidad, DatosUnidad& d);
  // The stock of the unit over every warehouse and lot of the inventory; no
  // value when there is none.
  std::optional<Monto> Existencia(const QString& inventario, const QString& idItem, const QString& idUnidad);
  // The unit's multiplier, 1 when unknown or 0.
  Monto Multiplicador(const QString& idItem, const QString& idUnidad);

  // Modes 1, 3 and 4 let a sales window take fractions.
  static bool ModoFraccionario(qint32 modo);
  // The measure of the principal unit for a mode: 1 "Kilogramo" / "Kg",
  // 4 "Metro Cuadrado" / "m²"; any other mode none (false).
  static bool NombreUnidadMedida(qint32 modo, QString& nombre, QString& abreviatura);

  // The mode the unit may keep. A fractional mode is kept only on unit "DEF"
  // of a plain stored article (admiteFraccionario) other than item "DEF";
  // otherwise whole numbers, with the reason in *aviso when there is one to
  // give.
  static qint32 ModoPermitido(const QString& idItem, const QString& idUnidad, qint32 modo, bool admiteFraccionario,
                              QString* aviso);
  // The previous cost a store leaves: the cost that was current until now
  // when the current cost changed, else what the previous-cost box holds.
  static Monto CostoAnteriorResultante(const Cambio& c);

  // Stores the unit's values: makes sure its unit, per-inventory and lot
  // rows exist, writes the sale multiple and quantity mode, the costs and
  // limits of the inventory and the lot "DEF", takes the fractional mode off
  // the item's other units and names the principal measure of a one-unit
  // item. The unit's import settings are left as they are. All or nothing
  // (inside the caller's transaction when one is open).
  bool GuardarUnidad(const Cambio& c);

 private:
  bool asegurarFilas(const Cambio& c);
  clsDB& db_;
};
