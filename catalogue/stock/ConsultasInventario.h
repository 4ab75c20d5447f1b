#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "numeros/Monto.h"
#include "stock/PresentacionDisponible.h"
#include "stock/RenglonSeriales.h"
#include "stock/typeDatosDepartamento.h"
#include "stock/typeInfoBulto.h"

class clsDB;
class clsSQLSyntaxEngine;

// The small questions the item card, the document windows and the service
// windows ask about an item, its units and its department, on the
// connection given and for one inventory. A query that fails answers as one
// that found nothing; the database layer reports the error.
class ConsultasInventario {
 public:
  // Availability filter of a transaction kind: Si keeps the units available
  // for it, Ignorar leaves the column out.
  static constexpr qint32 Ignorar = -1;
  static constexpr qint32 Si = 1;

  // An empty inventory is the current branch's.
  explicit ConsultasInventario(clsDB& db, const QString& inventario = {});

  // The department of the item (porItem) or of the department code.
  typeDatosDepartamento DatosDepartamento(const QString& codigo, bool porItem);

  // The item's units allowed by the filters (entry, exit, transfer, sale,
  // adjustment), the principal one first; only the unit given when one is.
  QList<PresentacionDisponible> PresentacionesDisponibles(const QString& idItem, qint32 entrada, qint32 salida,
                                                         qint32 traslado, qint32 venta, qint32 ajuste,
                                                         const QString& idUnidad = {});
  // The unit to use: none allowed gives empty, one is taken as it is, and
  // between several the picker chooses (the index in the list; it cannot
  // cancel, so anything out of range takes the first).
  using ElegirPresentacion = std::function<int(const QList<PresentacionDisponible>&, const QString& titulo)>;
  QString SeleccionarPresentacion(const QString& idItem, qint32 entrada, qint32 salida, qint32 traslado, qint32 venta,
                                  qint32 ajuste, const QString& idUnidad, const ElegirPresentacion& elegir);

  // The same choice in the shared pick list ("Seleccione la presentación
  // del Artículo"): none allowed gives empty, one is taken without asking,
  // between several the user picks one, the principal unit preselected,
  // and cannot cancel.
  QString SeleccionarPresentacion(const QString& idItem, qint32 entrada, qint32 salida, qint32 traslado, qint32 venta,
                                  qint32 ajuste, const QString& idUnidad = {});
  // The units the pick list offers (code and description), by the same
  // filters.
  QString SQLPresentaciones(const QString& idItem, qint32 entrada, qint32 salida, qint32 traslado, qint32 venta,
                            qint32 ajuste, const QString& idUnidad = {}) const;

  // Every unit code of the item, the principal one first.
  QStringList UnidadesItem(const QString& idItem);

  // "Un CJ (CAJA) = 12 unidades simples", or against the smaller unit the
  // unit breaks into; empty for a unit of one simple unit or unknown. The
  // multiplier (0 read as 1) goes to *multiplicador when the unit exists.
  QString DescripcionUnidadCompleta(const QString& idItem, const QString& idUnidad, Monto* multiplicador = nullptr);

  // Packages of the item's smallest larger unit that the quantity fills.
  typeInfoBulto InfoBultoItem(const QString& idItem, const Monto& cantidad);

  // The measure of an item's quantity mode (1 kilogram, 4 square metre, 5
  // cubic metre); false and empty texts for any other mode.
  static bool NombreUnidadMedida(qint32 modo, QString& nombre, QString& abreviatura);

  // "Cont: 1,50Lts; Grado: 40GL": the content of a sale line of a liquor
  // (quantity x units x content, in the money mask given) and its grade when
  // known. Empty on a workstation that does not print liquors (capLic off)
  // and for items outside liquor departments.
  QString TextoLicorItem(const QString& idItem, const QString& idUnidad, const Monto& cantidad, bool capLic,
                         const QString& mascaraMoneda);

  // Codes of the items not hidden; optionally only stocked simple items,
  // only without serials, only with serials (both: none).
  QStringList CodigoItems(bool soloInventariados, bool soloSinSeriales, bool soloConSeriales);

  // Whether the item requires serials; false (and *requiere unchanged) when
  // the question failed.
  bool ItemRequiereSeriales(const QString& idItem, bool& requiere);
  // Tax class of the item, 0 when it is exempt; false (outputs unchanged)
  // when the item is unknown.
  bool ClaseImpuestoItem(const QString& idItem, qint32& clase, bool& exento);
  // The item's own service mask, else its service department's; false when
  // neither row exists.
  bool MascaraServicioItem(const QString& idItem, QString& mascara);

  // The warehouses of the inventory that may receive a web order: normal
  // ones, open to goods entry and enabled for web reception.
  static QString SQLDepositosRecepcionWeb(const clsSQLSyntaxEngine& s, const QString& inventario);
  // The warehouse that receives a web order: a single candidate is taken
  // without asking, between several the user picks one. Empty when there
  // is none or the user cancelled; with avisar the user is then told how
  // to enable one.
  QString SeleccionarDepositoRecepcionWeb(bool avisar);

  // The item codes a selection query gives in its column Codigo, in the
  // order it gives them; true when at least one came (codigos is left as
  // it was otherwise).
  bool CodigosDeConsulta(const QString& sql, QStringList& codigos);

  // How many serials the line holds so far.
  static qint32 CantidadSeriales(const RenglonSeriales& r);
  // Sets r.Completo: every serial entered and accepted, and exactly as many
  // as the line needs.
  static void SerialesCompletos(RenglonSeriales& r);

  // Makes sure a concept item (the tip, the default item of accounts)
  // exists with its unit "DEF" and that unit's row in the inventory. A fixed
  // code makes sure of that very item and leaves it as it is when it
  // exists; otherwise the first free code among base, base001 ... base999 is
  // created. The code goes to *idItem. False when no item could be had.
  bool AsegurarItemConcepto(const QString& codigoBase, const QString& descripcion, QString& idItem,
                            const QString& codigoFijo = {});

 private:
  bool asegurarUnidadPredeterminada(const QString& idItem);

  clsDB& db_;
  QString inv_;
};
