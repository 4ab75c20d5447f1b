#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

#include "ColumnasProveedor.h"
#include "caja/SesionCaja.h"

class clsDB;

// Merges a supplier entered twice into the one that stays: every table
// registered as naming a supplier (ColumnasProveedor) is rewritten from the
// absorbed code to the surviving one in every company and branch, each
// rewritten row of a branch table stamped with the open upload lot of its
// own branch; the absorbed supplier's item references move to the
// surviving one where it has none for that inventory, item and unit (the
// others go); the surviving supplier's payable balances are recomputed in
// every branch where it now has movements; the change and an event are
// logged; the absorbed supplier is deleted last. All of it in one
// transaction: a statement that fails, a balance that cannot be
// recomputed or a supplier another station changed meanwhile leaves every
// table as it was.
//
// The built-in supplier "DEF" is never merged, neither into another one
// nor as the one that stays. Merging takes the suppliers' edit right.
class FusionProveedores {
 public:
  static constexpr qint32 kPermisoEdicion = 20020;
  static constexpr qint32 kTipoEvento = 26;
  static const QString kNombreEvento;  // "UPRV"

  enum class Resultado { Hecho, SinPermiso, Predeterminado, MismoCodigo, NoExiste, Conflicto, Fallido };

  FusionProveedores(clsDB& db, SesionCaja sesion);

  // The suppliers that may be absorbed by `superviviente`: every other
  // code but "DEF", in code order. False when they cannot be read.
  bool Candidatos(const QString& superviviente, QStringList& codigos);

  // Rewrites everything of `absorbido` to `superviviente` and deletes
  // `absorbido`.
  Resultado UnirProveedores(const QString& superviviente, const QString& absorbido);

  // The rows rewritten per table by the last merge that was committed.
  const QList<QPair<QString, qint64>>& Filas() const { return filas_; }
  QString Mensaje() const { return mensaje_; }

  // The open upload lot of a company and branch, read on the merge's
  // connection (the exchange client's by default; 0 or below: the rows
  // belong to no lot).
  std::function<qint32(clsDB& db, const QString& compania, const QString& sede)> LoteDe;
  // Called before each statement with its name; false makes it fail (for
  // tests that check a failure anywhere leaves nothing).
  std::function<bool(const QString& paso)> AlPaso;
  // The tables to walk; the registered ones when not given.
  std::function<QList<ColumnaProveedor>()> Tablas;

 private:
  using Sede = QPair<QString, QString>;

  bool paso(const QString& nombre);
  bool cuerpo(const QString& s, const QString& a);
  bool reescribir(const ColumnaProveedor& t, const QString& s, const QString& a);
  bool enlacesItems(const QString& s, const QString& a);
  bool saldos(const QString& s, const QString& a);
  qint32 lote(const Sede& sede);
  bool fallo(const QString& mensaje);

  clsDB& db_;
  SesionCaja sesion_;
  QStringList existentes_;
  QHash<Sede, qint32> lotes_;
  QList<QPair<QString, qint64>> filas_;
  qint32 selloAbsorbido_ = 0;
  bool conflicto_ = false;
  QString mensaje_;
};
