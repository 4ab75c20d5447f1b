#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "numeracion/PedidoCorrelativo.h"
#include "ordenes/DatosOrdenServicio.h"
#include "ordenes/IHistoriaPaciente.h"

class clsDB;
class EntornoOrdenServicio;
class IRenglonesOrdenServicio;

// Saving a service order: its header, its lines, its footer and the
// estimate of its servers' commissions in one transaction. Everything the
// user is asked (the open mark, the clinical history, the series of a new
// order's number) is asked before the transaction begins; inside it
// nothing is interactive. A stored order is written only while its row
// still holds the stamp it was read with, so of two stations saving one
// order exactly one does and the other is told of the conflict. The
// caller's header takes the new key, number, footer and stamp only once
// the save has committed.
class OrdenesServicio {
 public:
  static constexpr qint32 kPermisoGuardar = 416;
  static constexpr qint32 kTipoDocumento = 12;
  // Saves the server undid (a deadlock with another station), before the
  // save gives up.
  static constexpr int kIntentos = 3;

  // The named steps inside the transaction, for the failure hook.
  enum class Paso { Encabezado, Renglones, Pie, Comisiones, Confirmar };

  OrdenesServicio(clsDB& db, EntornoOrdenServicio& entorno) : db_(db), entorno_(entorno) {}

  // Asked before each step; false makes that step fail (tests of a failure
  // at each step). Unset: none fails.
  std::function<bool(Paso)> fallar;

  // conTransaccion: the save opens and closes its own transaction (and
  // shows what stopped it after the rollback); without it the save runs in
  // the caller's transaction, asks nothing, and on false the caller rolls
  // back and shows Motivo() (with no transaction open, the save opens its
  // own all the same). The right to save orders is checked in every
  // case; omitirPermiso is kept for the callers that pass it and no longer
  // skips it.
  bool GuardarOrdenServicio(DatosOrdenServicio& orden, IRenglonesOrdenServicio& renglones, bool conTransaccion,
                            bool preguntarAbierto, bool omitirPermiso = false);

  // What stopped the last save (empty after a cancelled question).
  const QString& Motivo() const { return motivo_; }
  // The last save found the order changed or removed by another station.
  bool Conflicto() const { return conflicto_; }

  // The clinical history a workstation may demand: asked when it is
  // demanded and the order has none. False when none was given; avisar
  // tells the user so.
  bool HistoriaPacienteOK(DatosOrdenServicio& orden, bool avisar, bool puedeCambiarPaciente);
  IHistoriaPaciente::Historia SolicitarHistoriaPaciente(const QString& idCliente, const QString& idPaciente, bool& ok,
                                                        bool puedeCambiarPaciente, bool mostrarCerrarHistoria);

  // Re-totals what invoices and advances paid of line idOrdenServicioDetalle
  // (1 or more) or of every line of idOrden. A line with no instalment paid
  // one way keeps its amount for that way.
  bool ActualizarMontosPagadosServicio(qint32 idOrdenServicioDetalle, qint32 idOrden);

  // The commission estimate of every service line, first to last; the
  // first refusal stops it with Motivo().
  bool EstimarComisionesOrdenServicio(const DatosOrdenServicio& orden, const IRenglonesOrdenServicio& renglones,
                                      bool soloEstimar);

  // The footer of an order from the departments of its items, each text
  // apart from the next by an empty line; written over the order's footer
  // when there is one (the text goes to *pie). False when a statement
  // failed.
  bool ArmarPieDocumentoServicio(qint32 idOrden, QString* pie = nullptr);

  static QString TextoPreguntaAbierto();
  static QString TextoSinPermiso();

 private:
  bool paso(Paso p);
  bool fallo(const QString& motivo);
  bool escribirEncabezado(DatosOrdenServicio& copia, bool nueva, bool marcaAbierto, const QString& numero,
                          bool tieneCuotas, const QDateTime& dia);
  bool guardarDentro(DatosOrdenServicio& copia, IRenglonesOrdenServicio& renglones, bool nueva, bool marcaAbierto,
                     const PedidoCorrelativo& pedido, qint64& sello);

  clsDB& db_;
  EntornoOrdenServicio& entorno_;
  QString motivo_;
  bool conflicto_ = false;
};
