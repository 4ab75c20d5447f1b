#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "catalogo/CandidatoInstalacion.h"
#include "catalogo/CategoriaConCandidatos.h"
#include "catalogo/CategoriaInstalacion.h"
#include "catalogo/RechazoInstalacion.h"
#include "catalogo/ServicioInstalacion.h"
#include "seguridad/LecturaFicha.h"

class clsDB;
class clsSQLSyntaxEngine;

// The installation templates of composite services: the categories of a
// service item (unit "DEF") and the articles that may fill each. Single
// changes are one statement each; replacing a category with its candidates
// is one transaction. A failed statement outside a transaction is shown by
// the database object; inside one, the transaction is rolled back first and
// its error is left in the database object (UltimoError) for the caller.
class AlmacenInstalaciones {
 public:
  // The unit every template is kept under.
  static const QString kUnidad;

  explicit AlmacenInstalaciones(clsDB& db) : db_(db) {}

  // The codes of the visible service items, for the card's code box.
  static QString SQLCodigos(const clsSQLSyntaxEngine& s);

  // The service item `idItem`, with its principal unit, and why it cannot
  // carry a template (checked in this order: serials, not a service, more
  // than one unit). NoExiste for an unknown code or one without a principal
  // unit.
  LecturaFicha LeerServicio(const QString& idItem, ServicioInstalacion& s, RechazoInstalacion& rechazo);

  // Every category of the template (active or not), by number.
  bool Categorias(const QString& idItem, std::vector<CategoriaInstalacion>& categorias);
  LecturaFicha Categoria(const QString& idItem, qint32 orden, CategoriaInstalacion& c);
  // The candidates of one category, by item code.
  bool Candidatos(const QString& idItem, qint32 orden, std::vector<CandidatoInstalacion>& candidatos);

  // The number for a new category after `ancla` (the category last
  // clicked, 0 before any): ancla + 1 when no later category takes it,
  // otherwise one past the last category after the anchor. None when the
  // numbers are used up or the query failed.
  std::optional<qint32> SiguienteOrden(const QString& idItem, qint32 ancla);
  // The rule itself, given the smallest and largest numbers after the
  // anchor (none when there is no later category).
  static std::optional<qint32> SiguienteOrden(qint32 ancla, std::optional<qint32> menor, std::optional<qint32> mayor);

  // A new category numbered after `ancla`; c.Orden receives its number. The
  // label is stored trimmed.
  RechazoInstalacion AgregarCategoria(const QString& idItem, CategoriaInstalacion& c, qint32 ancla);
  // The label, mode and flags of category c.Orden (its activity and its
  // candidates stay).
  RechazoInstalacion ModificarCategoria(const QString& idItem, const CategoriaInstalacion& c);
  // The category with its candidates.
  RechazoInstalacion QuitarCategoria(const QString& idItem, qint32 orden);
  // Category c.Orden becomes c with exactly these candidates, all or
  // nothing; a candidate without a unit takes its principal one.
  RechazoInstalacion ReemplazarCategoria(const QString& idItem, const CategoriaInstalacion& c,
                                         const std::vector<CandidatoInstalacion>& candidatos);

  // A candidate of a category: an active, visible article without serials,
  // once per category, with its principal unit ("DEF" when it has none),
  // which `unidad` receives.
  RechazoInstalacion AgregarCandidato(const QString& idItem, qint32 orden, const QString& idCandidato,
                                      QString* unidad = nullptr);
  RechazoInstalacion QuitarCandidato(const QString& idItem, qint32 orden, const QString& idCandidato);
  // Why the item cannot be a candidate (Ninguno when it can), and its
  // principal unit.
  RechazoInstalacion ComprobarCandidato(const QString& idCandidato, QString& unidad);

  // The active categories that have candidates, by number, each with its
  // candidates by item code. False when the query failed.
  bool LeerPlantillaActiva(const QString& idItem, std::vector<CategoriaConCandidatos>& plantilla);
  // The item has an active category with candidates.
  bool TienePlantilla(const QString& idItem);

 private:
  QString unidadPrincipal(const QString& idItem, bool* ok);
  RechazoInstalacion insertarCategoria(const QString& idItem, const CategoriaInstalacion& c);

  clsDB& db_;
};
