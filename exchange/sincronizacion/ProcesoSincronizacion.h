#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <functional>
#include <memory>

#include "ServiciosSincronizacion.h"
#include "sincronizacion/ArgumentosProceso.h"

class IProgresoProceso;
class QObject;
class clsDB;
class clsSQLSyntaxEngine;

// One bulk process of the synchronisation frame, between this database and
// an external one (a row of DBExterna) or on this database alone. The
// caller sets the destination and the express mode, calls one entry point
// (it only stores the process's arguments and code) and hands the run to
// whoever shows its progress: the process window or the batch run. The run
// happens once; the result and whether the window stays open are read
// afterwards.
class ProcesoSincronizacion {
 public:
  // The pick-one list over a query (key, text) run on `db`: true with the
  // chosen key (empty when the query gave no row), false when cancelled
  // or when the query could not run. With `obligatoria` it cannot be
  // cancelled. The window gives the program's list; unset, the program's
  // list is used all the same.
  using Elector = std::function<bool(const QString& sql, QString& clave, const QString& prompt,
                                     const QString& caption, bool obligatoria, clsDB& db)>;
  // Opens the external database of that id (not the active one), with the
  // database version check on. Unset: Core::AbrirDBExterna read from this
  // database.
  using Apertura = std::function<bool(const QString& idDBExterna, std::unique_ptr<clsDB>& db,
                                      std::unique_ptr<clsSQLSyntaxEngine>& sintaxis)>;

  explicit ProcesoSincronizacion(clsDB& local);
  ~ProcesoSincronizacion();
  ProcesoSincronizacion(const ProcesoSincronizacion&) = delete;
  ProcesoSincronizacion& operator=(const ProcesoSincronizacion&) = delete;

  void EstablecerElector(Elector e) { elector_ = std::move(e); }
  void EstablecerApertura(Apertura a) { apertura_ = std::move(a); }

  bool ResultadoTransaccion() const { return resultado_; }
  void ResultadoTransaccion(bool v) { resultado_ = v; }

  // The destination's inventory, asked the first time it is needed and
  // again only while the answer is empty (a destination without
  // inventories). Empty without a destination.
  QString InvExterna();

  // Stores the destination's id; opens nothing.
  void EstablecerDestino(const QString& idDB) { destino_ = idDB; }
  // A non-empty id is stored and opened; an empty one changes nothing.
  void DestinoDB(const QString& idDB);
  const QString& DestinoDB() const { return destino_; }
  // Opens the destination stored; its outcome is ConexionOK.
  bool AbrirConexion();
  bool ConexionOK() const { return conexionOK_; }
  // The destination's connection while ConexionOK.
  clsDB* TDB() const { return conexionOK_ ? destinoDb_.get() : nullptr; }
  const clsSQLSyntaxEngine* SintaxisDestino() const { return conexionOK_ ? sintaxis_.get() : nullptr; }
  // The user picks one of this database's external databases, which is
  // then opened; false when cancelled or none was chosen.
  bool SolicitarDBExterna();

  void ModoExpreso(bool v) { modoExpreso_ = v; }
  bool ModoExpreso() const { return modoExpreso_; }

  // --- Entry points: each stores its arguments and its code.
  void ProcesarInstantaneaInventario(qint32 Origen, bool Mensual);
  void ProcesarRefrescarSaldosCuentas(bool PorCambioDeFecha);
  void ProcesarExportar_TablaSimple(const QString& Tabla, const QVariant& Claves, QObject* FormPadre);
  void ProcesarTrasferir_Traslado_IngresoMercancia(qint32 idTrasladoDesde, QObject* FormPadre, bool TransferirPrecios,
                                                   bool TransferirPreciosBorrarExistente);
  void ProcesarTrasferir_GruposPermisos(QObject* FormPadre);
  void ProcesarInventario_CPG(qint32 idCambio, QObject* FormPadre);
  void ProcesarVCloud_Homologar(QObject* FormPadre);
  void ProcesarVCloud_MontarHistorico(QObject* FormPadre);
  void ProcesarMantenimiento_SincronizarCantidad(QObject* FormPadre);
  void ProcesarMantenimiento_SincronizarCantidad2(QObject* FormPadre);
  void ProcesarMantenimiento_SincronizarCantidad3(QObject* FormPadre);
  void ProcesarMantenimiento_RecalcularMinimos();
  // Any code, for a caller that holds one (a code without a body runs
  // nothing).
  void ProcesarCodigo(qint32 codigo) { argumentos_.Codigo = codigo; }

  const ArgumentosProceso& Argumentos() const { return argumentos_; }

  // What another part asks for, through its entry point: the express mode,
  // the destination opened when it names one (false when it did not open:
  // the process must then not run) and the process's arguments. When the
  // process asks for its outcome, the run fills it in.
  bool Preparar(const ServiciosSincronizacion::Proceso& proceso);

  // Runs the process once, reporting to `progreso`: the body of the code
  // stored, whose result becomes ResultadoTransaccion. A later call runs
  // nothing and gives the stored result.
  bool Ejecutar(IProgresoProceso& progreso);
  bool Activado() const { return activado_; }
  // After the run: the window stays open (the full serial check, and a
  // code without a body) or hides itself.
  bool Quedarse() const { return quedarse_; }

 private:
  bool elegir(const QString& sql, QString& clave, const QString& prompt, const QString& caption, bool obligatoria,
              clsDB& db);

  clsDB& local_;
  Elector elector_;
  Apertura apertura_;
  ArgumentosProceso argumentos_;
  QString destino_;
  bool conexionOK_ = false;
  std::unique_ptr<clsDB> destinoDb_;
  std::unique_ptr<clsSQLSyntaxEngine> sintaxis_;
  QString invExterna_;
  bool modoExpreso_ = false;
  bool resultado_ = false;
  bool activado_ = false;
  bool quedarse_ = false;
  // The caller's, filled in after the run (null: not asked).
  ServiciosSincronizacion::Desenlace* desenlacePedido_ = nullptr;
};
