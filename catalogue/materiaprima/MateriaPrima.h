#pragma once
#include <QList>
#include <QString>

#include "materiaprima/DatosMateriaPrima.h"

class clsDB;

// The raw materials of an article (a dish and its ingredients, a product
// and its supplies), per the article's principal presentation, with their
// costs at the current cost of each raw material in the inventory in use.
//
// An article with raw materials stays an inventoried article: items that
// require serials, services, composites and items with several
// presentations are refused, and adding a raw material never touches a
// composite's components. A raw material is an article without serials or
// size pattern, never the item itself nor one of its components.
class MateriaPrima {
 public:
  enum class Carga { Cargado, NoExiste, Error, RequiereSeriales, Servicio, Compuesto, VariasPresentaciones };
  enum class Candidato { Valido, EsElItem, EsComponente, NoCumple, Error };
  enum class Resultado {
    Agregado,
    CantidadNoValida,  // not more than nothing
    ItemNoValido,      // the item no longer passes the load's checks
    EsElItem,
    EsComponente,
    NoCumple,  // serials, not an article, a size pattern, or no such item
    Error,     // a statement failed; nothing was written
  };

  // The inventory whose costs are shown.
  MateriaPrima(clsDB& db, const QString& inventario) : db_(db), inv_(inventario) {}

  // The item with its principal presentation, when it may carry raw
  // materials. An item without a principal presentation is NoExiste.
  Carga CargarItem(const QString& codigo, ItemConMateriaPrima& item);
  // The warning for a refused load; empty for the others.
  static QString MensajeCarga(Carga c);

  // The item's lines whose raw material, unit and kind still exist, by code,
  // and the sum of their costs. False when they could not be read or the
  // sum does not fit.
  bool CargarLineas(const QString& idItem, QList<LineaMateriaPrima>& lineas, Monto& suma);

  QList<TipoMateriaPrima> Tipos();

  // The SELECT of the items that may be offered as raw materials of the
  // item, for the search window: articles other than the item and its
  // components, narrowed to codes and descriptions that hold the typed
  // text (taken literally) when there is one.
  QString SQLCandidatos(const QString& idItem, const QString& texto = QString()) const;

  // A valid raw material gives its code as stored in codigo.
  Candidato VerificarCandidato(const QString& idItem, const QString& idItemMP, QString* codigo = nullptr);
  // The explanation of a refused raw material.
  static QString MensajeCandidato(Candidato c, const QString& idItem, const QString& idItemMP);
  static QString MensajeResultado(Resultado r, const QString& idItem, const QString& idItemMP);

  // Adds the raw material to the item's principal presentation, or replaces
  // its quantity and kind when it is already there, in one transaction
  // that also marks the item inventoried. The item and the raw material
  // are checked again first.
  Resultado Agregar(const QString& idItem, const QString& idItemMP, qint32 tipo, const Monto& cantidad);
  // Removes the line named by its four codes; the item keeps its type.
  bool Quitar(const QString& idItem, const QString& idUnidad, const QString& idItemMP, const QString& idUnidadMP);

 private:
  bool hayCompuestos() const;
  QString unidadPrincipal(const QString& idItem, bool& ok);

  clsDB& db_;
  QString inv_;
};
