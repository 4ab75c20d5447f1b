#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "RenglonExistenciaCero.h"

class clsDB;
class clsRenglonESInventario;
class SerialesExistencia;
struct DocumentoEntradaSalida;
struct LineaMovimientoInventario;
struct RenglonEntradaSalida;

// The lines of an exit that takes the stock of an inventory to zero: one
// line for every stock row above zero of a simple item without sizes, in
// the row's warehouse, unit and lot, for the row's whole quantity
// (fractions included) at the lot's current cost (the unit's where the lot
// keeps none). A serialised item leaves in as many units as the serials it
// holds in that warehouse; one with none there gives no line. Nothing is
// written: the lines are posted like any other exit, and each takes its
// row only while the row still holds what was read here.
class ExistenciaCero {
 public:
  // Progress of the reading: the step's text and the rows done so far.
  using Progreso = std::function<void(const QString& texto, qint64 hechos)>;

  ExistenciaCero(clsDB& db, QString inventario);

  // Where serialised items take their serials from; none set, none known.
  void EstablecerSeriales(SerialesExistencia* seriales) { seriales_ = seriales; }
  void EstablecerProgreso(Progreso progreso) { progreso_ = std::move(progreso); }

  // The warning that the work may take long; true when the user goes on.
  static bool Confirmar();

  // Reads the stock rows in one query and builds the lines in one pass.
  // False with the reason when the stock or the serials could not be read
  // (no line is given then).
  bool Leer(QList<RenglonExistenciaCero>& renglones, QString& error);

  // The document's lines replaced by the zero-stock lines, after the
  // warning: the lines moving the way asked, remembered (Leidos) for the
  // document the collection then gives (ExigirLecturas). False with the
  // collection as it was when the user does not go on (error empty), or
  // when the stock cannot be read or does not fit in one document (error
  // says why).
  bool LlenarSalidaCero(clsRenglonESInventario& coleccion, bool entrada, QString& error);
  const QList<RenglonExistenciaCero>& Leidos() const { return leidos_; }

  // The stock query: the rows above zero, or below it when asked, of the
  // inventory bound to its one "?"; in the order of the rows' key.
  static QString Consulta(bool negativas);

  // The line as the posting engine takes it, moving the way asked, with the
  // stock its row held when it was read.
  static RenglonEntradaSalida ComoRenglon(const RenglonExistenciaCero& r, bool entrada);
  // The line as the goods line collection keeps it: no discount, no tax,
  // the direction asked.
  static LineaMovimientoInventario ComoLinea(const RenglonExistenciaCero& r, bool entrada);
  // A document built from the collection after it was filled here: each of
  // its lines that moves one of these rows (item, warehouse, unit and lot)
  // gets the stock the row held when it was read, so that the posting takes
  // the row only while it still holds that.
  static void ExigirLecturas(const QList<RenglonExistenciaCero>& leidos, DocumentoEntradaSalida& documento);

 private:
  bool asignarSeriales(QList<RenglonExistenciaCero>& renglones, QString& error);

  clsDB& db_;
  QString inventario_;
  SerialesExistencia* seriales_ = nullptr;
  Progreso progreso_;
  QList<RenglonExistenciaCero> leidos_;
};
