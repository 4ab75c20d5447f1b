#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <vector>

class clsDB;

// The one way a stored sale is corrected from the office (its branch, its
// customer, its notes, its category, the numbers of an issued document, the
// removal of an issued document). Every correction:
//  - asks its right first, before anything is written, since the check may
//    ask for a supervisor and nothing may wait on a person inside a
//    transaction;
//  - runs in one transaction whose first statement moves the sale's stamp
//    on, "UPDATE Ventas SET RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ?",
//    which must match one row: a sale changed at another station since it
//    was read (or removed) is a concurrency conflict and nothing is
//    written; then the change itself, each statement matching the rows it
//    must; then the event naming the sale, the field, the old and the new
//    value;
//  - lets the caller's copy change only after the commit.
class CorreccionVentaGuardada {
 public:
  enum class Resultado {
    Guardado,
    // Old and new value are the same: nothing was written.
    SinCambio,
    // The right was refused (the check told the user).
    SinPermiso,
    // Another station changed the sale since it was read.
    Conflicto,
    // The change does not apply to the row as it is now (see Motivo).
    Rechazado,
    // A statement or the commit failed: nothing was kept.
    Fallido,
  };

  // How many rows a statement of the change must match.
  static constexpr qint32 kCualquiera = -1;
  static constexpr qint32 kAlMenosUna = -2;

  struct Sentencia {
    QString sql;
    QVariantList valores;
    qint32 filas = 1;
    // Told to the user when the statement matched another count of rows.
    QString motivo;
  };

  struct Cambio {
    qint32 idVenta = 0;
    // RWVS read with the sale.
    qint64 sello = 0;
    QString campo;
    QString anterior;
    QString nuevo;
    std::vector<Sentencia> sentencias;
    // The event: its kind, short code and text (built from the sale, the
    // field and both values when empty), and its severity.
    qint32 tipoEvento = 20;
    QString nombreEvento = QStringLiteral("CVEN");
    QString descripcion;
    qint32 peligrosidad = 0;
  };

  // The right of the correction for the session user: true when granted,
  // and who authorised it when another user did.
  using Permiso = std::function<bool(QString& autorizadoPor)>;

  CorreccionVentaGuardada(clsDB& db, Permiso permiso) : db_(db), permiso_(std::move(permiso)) {}

  // Runs the correction. On Guardado selloNuevo holds the sale's new stamp
  // (as the row holds it at the commit: a change of the sale's own row
  // moves it on once more)
  // and alConfirmar (when given) has run, after the commit; on any other
  // result nothing is written, alConfirmar does not run and Motivo() says
  // why (empty for SinCambio and SinPermiso).
  Resultado Aplicar(const Cambio& c, qint64& selloNuevo, const std::function<void()>& alConfirmar = {});

  const QString& Motivo() const { return motivo_; }

  // The event's text, within the log's 255 characters.
  static constexpr qsizetype kLargoDescripcion = 255;
  static QString Descripcion(const Cambio& c);
  // The conflict message: title "Conflicto de concurrencia".
  static QString TituloConflicto();
  static QString TextoConflicto();

 private:
  clsDB& db_;
  Permiso permiso_;
  QString motivo_;
};
