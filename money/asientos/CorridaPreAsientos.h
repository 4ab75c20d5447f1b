#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "asientos/PasoPreAsientos.h"
#include "asientos/typePreAsiento.h"

class clsDB;
class IObservadorCorridaPreAsientos;
class IProgresoPreAsientos;

// The generation of a fortnight's pre-entries. The questions come first,
// on the user's thread and with no transaction open (ConfirmarGeneracion,
// VerificarComprasIncompletas); then Ejecutar, on whatever thread owns the
// connection, replaces the period in one transaction: the period row goes
// with its entries and lines, a new one is written and every step runs in
// order, the first that fails rolling everything back, so the period is
// either the new one whole or exactly what it was. After the commit the
// entries are renumbered in date order; a failed renumbering leaves the
// committed period and is only logged.
//
// Two stations generating one period wait for each other: the first
// statement of the transaction claims the period row (writing it when it is
// missing), so the second one's transaction goes on only once the first
// has committed or rolled back, and replaces what the first left whole.
class CorridaPreAsientos {
 public:
  static constexpr qint32 kPermiso = 26158;
  // Positions of the overall bar: the delete, the new period row and one
  // per step up to the payments on account; later ones show it full.
  static constexpr qint32 kMaximoProgresoGeneral = 11;
  // A look-up of the unclassified purchases that fails is tried this many
  // times in all before the run stops.
  static constexpr int kIntentosConsultaCompras = 3;

  static const QString kPreguntaGenerar;    // "¿Seguro desea generar los movimientos de este período?"
  static const QString kTituloConfirmar;    // "Confirmar"
  static const QString kTituloIncompletos;  // "Datos incompletos"
  static const QString kTextoExito;         // "Información de asientos generada con éxito"
  static const QString kTextoFallo;         // "No se pudo generar información"
  static const qint32 kFichaCompras;        // 35

  // Opens a purchase for correction and returns once it is closed.
  using AbrirCompra = std::function<void(const QString& idCompra)>;

  CorridaPreAsientos(clsDB& db, const typePreAsiento& periodo, ListaPasosPreAsientos pasos,
                     PasoReordenarPreAsientos reordenar);

  // "¿Seguro desea generar...?", No by default: true on Yes.
  static bool ConfirmarGeneracion();
  // The period's purchases (by their creation date) lacking their
  // classification, one at a time: the user may open it to correct it and
  // the check runs again, or answer No (false). A look-up that cannot run is
  // tried kIntentosConsultaCompras times, the database showing the last
  // failure, and then gives false.
  static bool VerificarComprasIncompletas(clsDB& db, const typePreAsiento& periodo, const AbrirCompra& abrir);
  // The look-up itself (one row at most).
  static QString ConsultaComprasIncompletas(clsDB& db, const typePreAsiento& periodo);
  static QString TextoCompraIncompleta(const QString& idCompra, const QString& descripcion,
                                       const QString& idProveedor);

  // The transaction and the renumbering; true when the period was
  // committed. Asks nothing and shows nothing but through `observador`
  // and the steps' `progreso` (null: none).
  bool Ejecutar(IObservadorCorridaPreAsientos& observador, IProgresoPreAsientos* progreso = nullptr);

  // After Ejecutar: whether the renumbering succeeded, why the run failed,
  // and the entries the steps numbered.
  bool Reordenada() const { return reordenada_; }
  const QString& Motivo() const { return motivo_; }
  qint32 NumeroAsiento() const { return numeroAsiento_; }

 private:
  bool ejecutarUnaVez(IObservadorCorridaPreAsientos& o, IProgresoPreAsientos* progreso);
  bool eliminarPeriodo();

  clsDB& db_;
  typePreAsiento periodo_;
  ListaPasosPreAsientos pasos_;
  PasoReordenarPreAsientos reordenar_;
  bool reordenada_ = false;
  // The last attempt was undone by the server and may be run again.
  bool reintentable_ = false;
  QString motivo_;
  qint32 numeroAsiento_ = 0;
};
