#pragma once
#include <QString>
#include <QtGlobal>

#include <vector>

#include "cambios/LineaCambio.h"

class clsDB;

// The lines of the one warranty exchange shown in its window, numbered from
// 1 in entry order. It adds, removes and checks lines, gives each line's
// list texts to the window that paints them, and stores and loads them in
// CambiosPorGarantia_Detalle. Serials are compared exactly: the window
// trims and upper-cases them before they get here.
class clsRenglonCambio {
 public:
  // What one list row of a line shows.
  struct FilaLista {
    QString Clave;  // "_" + the line number
    QString Texto;  // the item code
    QString Descripcion;
    QString Saliente;  // "warehouse: serial"
    QString Entrante;
  };

  // The count is a signed 16-bit number, as the document keeps it.
  static constexpr qint32 kMaximoRenglones = 32767;
  static QString TextoEntradaDuplicada() {
    return QStringLiteral("El serial de entrada está duplicado respecto al renglón ");
  }
  static QString TextoSalidaDuplicada() {
    return QStringLiteral("El serial de salida está duplicado respecto al renglón ");
  }
  static QString TextoErrorAsentar() { return QStringLiteral("Error al intentar asentar entrada/salida de artículos"); }

  explicit clsRenglonCambio(clsDB* db = nullptr) : db_(db) {}

  void Limpiar();
  bool CargarLineaMovimiento(const QString& idItem, const QString& Descripcion, const QString& SerialEntrada,
                             const QString& DepositoEntrada, const QString& SerialSalida, const QString& DepositoSalida,
                             bool AvisarError = false);
  // The new line's number; 0 when it could not be added (a full document).
  qint32 Agregar(const QString& idItem, const QString& Descripcion, const QString& SerialEntrada,
                 const QString& DepositoEntrada, const QString& SerialSalida, const QString& DepositoSalida);
  // Removes line n; false, nothing changed, for a number outside 1 to the
  // count (an empty collection has nothing to remove and says so with
  // true).
  bool EliminarItem(qint32 n, bool AvisarError = false);
  qint32 Renglones() const { return static_cast<qint32>(lineas_.size()); }
  // Every line is one piece.
  qint32 TotalPiezas() const { return Renglones(); }
  // Copies line n out; false, linea untouched, outside 1 to the count.
  bool DevolverLineaCambio(qint32 n, LineaCambio& linea, bool AvisarError = false) const;
  // Line n (1 to the count).
  const LineaCambio& Linea(qint32 n) const { return lineas_[static_cast<size_t>(n - 1)]; }
  // True when no line repeats the incoming serial as incoming or the
  // outgoing one as outgoing; the first line that does is named to the
  // user and the answer is false.
  bool DuplicadoOK(const QString& serialEntrada, const QString& serialSalida) const;
  // The list row of line n.
  FilaLista Fila(qint32 n) const;

  // Replaces the stored rows of the exchange by the lines, inside the
  // caller's transaction, asking nothing: a failure says why in error
  // (ErrorRenglonCantidad names the line) and the caller rolls back and
  // tells the user afterwards. With no lines: true, nothing touched.
  bool AgregarRenglones(qint32 idCambio, QString& error);
  bool AgregarRenglones(qint32 idCambio) {
    QString e;
    return AgregarRenglones(idCambio, e);
  }
  // Replaces the lines by the stored rows of the exchange, in entry order;
  // false, lines as they were, when they could not be read.
  bool CargarRenglones(qint32 Clave, bool Historico = false);

  void EstablecerDBSQL(clsDB* db) { db_ = db; }
  clsDB* ClaseDB() const { return db_; }
  // Kept with the same arguments as the other documents' line collections;
  // an exchange has no state of its own to set.
  bool EstablecerEstado(qint32 movimiento, bool entrada, bool valido, bool anulado, bool quitarSeriales);
  // The line at which the last AgregarRenglones failed.
  qint32 ErrorRenglonCantidad() const { return errorRenglon_; }

 private:
  std::vector<LineaCambio> lineas_;
  LineaCambio actual_;
  clsDB* db_ = nullptr;
  qint32 errorRenglon_ = 0;
};
