#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>

#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"

class AjustesSistema;
class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// Whether the lines of a sale can take their quantities from stock, and
// whether each names its lot. Run twice for a posting: first before the
// transaction, asking the user about short lines (Yes goes on, No stops,
// Cancel goes on and asks no more in the same walk), then inside the
// posting's transaction without a single question, where a line that
// another station emptied meanwhile is refused: the reason is kept for the
// caller to show once it has rolled back.
//
// A line may go short of stock only with right 158 and in the default lot;
// with 159 as well it goes short without being asked. A stock that cannot
// be read never lets a line through.
class ExistenciaRenglones {
 public:
  enum class Avisos {
    Preguntar,   // before the transaction: questions and messages
    Silencioso,  // inside it: nothing is shown, a refusal keeps its reason
  };
  // Asking is silent anyway while the connection has a transaction open.
  // The outcome of one line's (or component's) check.
  struct Verificacion {
    bool Detener = false;
    qint32 TipoItem = 0;
    // Breaking larger units of the item covers the line.
    bool Suficiente = false;
    // The stock row was read (inside a transaction: as committed, and held
    // until it ends), with what it holds.
    bool Leida = false;
    Monto Existencia;
  };

  // The collection's permissions are read from it; right 468 decides in
  // waiting mode. The adjustment context serves the unit-breaking test only.
  ExistenciaRenglones(clsRenglonFactura& renglones, clsDB& db, Avisos avisos = Avisos::Preguntar,
                      ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual());
  ~ExistenciaRenglones();

  static bool EsCapaPredeterminada(const QString& capa);

  // Every live line that moves stock, in order, with one "ask no more"
  // flag for the walk. False at the first line refused or stopped by the
  // user; ErrorRenglonCantidad names it. inv empty: the current company's.
  bool ExistenciaInventarioVentaOK(bool modoEspera, const QString& inv = {});

  // One line (number n of the collection). The line may be a copy the
  // caller works on; ErrorRenglonCantidad gets n when it stops.
  Verificacion VerificarExistenciaRenglonOK(const LineaVenta& linea, bool descontar, qint32 n, const QString& inv,
                                            bool modoEspera, bool& sinAvisos);
  // Component i (0-based) of composite line n, for `cantidad` units of it
  // in all (the line's quantity times the component's). unidad comes back
  // as the unit the component is taken in: its own when it has one (a
  // stored line's), else the item's principal one.
  Verificacion VerificarExistenciaComponenteOK(const LineaVenta& linea, size_t i, const Monto& cantidad,
                                               bool descontar, qint32 n, const QString& inv, bool modoEspera,
                                               bool& sinAvisos, QString& unidad);

  // A short line may be covered by breaking larger units: no size pattern,
  // a positive quantity, no components, no serials.
  bool PermiteDescomponerRenglon(qint32 n) const;
  // Every line, removed ones included, names its lot.
  bool CapasOK();
  // All live quantities are zero or negative (false for no lines).
  bool EsDevolucion() const { return EsDevolucionDe(renglones_); }
  // Every live line gives goods back (none sells); false without lines.
  static bool EsDevolucionDe(const clsRenglonFactura& renglones);
  // Right 158 and the default lot (empty counts as default).
  bool PuedeQuedarCorta(const LineaVenta& linea, bool modoEspera = false);

  // The text of the last refusal (silent mode keeps it instead of showing).
  const QString& Motivo() const { return motivo_; }

  // The texts of the notices.
  static QString TextoPregunta(const LineaVenta& linea, const QString& extra);
  static QString TextoRechazo(const LineaVenta& linea, const QString& extra, bool mostrarExistencia,
                              const Monto& existencia);
  static QString TextoExistenciaIlegible(const LineaVenta& linea);

 private:
  struct Permisos {
    bool p158 = false;
    bool p159 = false;
  };
  Permisos permisos(bool modoEspera);
  // Questions and messages may be shown: asked for, and no transaction open.
  bool preguntar() const;
  // The notice of a short line; true when it stops the line.
  bool AvisarExistenciaInsuficiente(const LineaVenta& linea, qint32 n, bool& sinAvisos, const QString& extra,
                                    bool pasarSinAviso, bool mostrarExistencia, const Monto& existencia);
  bool rechazar(qint32 n, const QString& texto);
  // On-hand of a stock row; false when it cannot be read. encontrada says
  // whether there is such a row.
  bool leerCantidad(const QString& inv, const QString& item, const QString& deposito, const QString& unidad,
                    const QString& capa, bool& encontrada, Monto& cantidad);
  AjustesSistema& ajustes();

  clsRenglonFactura& renglones_;
  clsDB& db_;
  Avisos avisos_;
  ContextoAjusteSistema contexto_;
  std::unique_ptr<AjustesSistema> ajustes_;
  QString motivo_;
};
