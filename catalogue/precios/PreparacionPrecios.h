#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <map>
#include <optional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "precios/ListaCandidata.h"
#include "precios/PrecioCapa.h"
#include "precios/PrecioOfrecido.h"

class clsDB;

// Gathers every price an item has in the candidate lists, for one unit and
// one lot or every lot: the prices stored for each list, those a virtual
// list derives from its base list's, and those an automatic list calculates
// from each cost layer. A first pass offers the stored, virtual and
// automatic prices; only when it offers nothing, a second pass calculates
// the automatic lists kept for items without any other price. The rows come
// in the order of the lists, and the one to take is preselected: the first,
// or the last row of a preferred list. Whoever lets the user choose (the
// price choice window) shows these rows; without one the preselected row is
// the price.
class PreparacionPrecios {
 public:
  struct Datos {
    QString inventario;
    QString idItem;
    QString unidad;
    QString capa;               // empty: every lot
    QString departamento;       // for the department parameters of automatic lists
    QStringList preferidas;     // lists whose row is preselected
    QString descripcion;        // the item as the chooser shows it
    bool itemExento = false;    // the item itself is exempt
    qint32 claseI = 0;
    bool forzarExento = false;  // every row counts as exempt
    bool permitirManual = false;
    bool noDesglosarVirtual = false;  // a virtual reduction is never a discount
    // The class's rate as ServiciosAlicuotas::AlicuotaClase gives it, when
    // the caller read it with the item; otherwise it is asked here.
    bool alicuotaLeida = false;
    std::optional<TasaImpuesto> alicuota;
  };

  explicit PreparacionPrecios(clsDB& db) : db_(db) {}

  // False when the item's tax class has no tax, or a list's department
  // parameters could not be read; the rows are then empty.
  bool Preparar(const Datos& datos, const QList<ListaCandidata>& listas);
  // The same with the item's stored prices (fixed ones, of the unit and,
  // when given, the lot) already read by the caller along with the item.
  bool Preparar(const Datos& datos, const QList<ListaCandidata>& listas, const QList<PrecioCapa>& precios);

  // The stored prices' table under the alias, as a statement that asks by
  // item (and unit) names it: with one inventory the key's first column
  // matches every row, and MariaDB would intersect the item's index with a
  // walk of the whole key instead of reading the item's few rows.
  static QString PreciosPorArticulo(const clsDB& db, const QString& alias);

  const Datos& datos() const { return datos_; }
  const QList<PrecioOfrecido>& filas() const { return filas_; }
  // The preselected row; -1 without rows.
  int seleccionada() const { return seleccionada_; }
  // 1 + the rate of the item's tax class.
  const Monto& factorImpuesto() const { return factor_; }
  bool precioManualHabilitado() const { return datos_.permitirManual; }

 private:
  bool preparar(const Datos& datos, const QList<ListaCandidata>& listas, const QList<PrecioCapa>* precios);
  bool cargarPrecios();
  bool cargarCapas();
  bool llenar(const QList<ListaCandidata>& listas, bool segundaPasada);
  std::optional<Monto> precioDesdeCapa(const ListaCandidata& lista, const PrecioCapa& capa);
  void agregar(PrecioOfrecido fila);

  clsDB& db_;
  Datos datos_;
  Monto factor_ = Monto(1);
  TasaImpuesto tasa_;
  // A price with the exact rate of the item's class added.
  Monto conImpuesto(const Monto& precio) const { return tasa_.conImpuesto(precio).value_or(precio * factor_); }
  QList<PrecioCapa> precios_;
  QList<PrecioCapa> capas_;
  bool capasLeidas_ = false;
  // The margin, mode, tax inclusion and rounding step of each automatic
  // list for the item's department, read once a preparation.
  struct Parametros {
    Monto margen;
    qint32 modo = 0;
    bool incluirImpuesto = false;
    Monto redondearA;
  };
  std::map<QString, Parametros> parametros_;
  QList<PrecioOfrecido> filas_;
  int seleccionada_ = -1;
};
