#pragma once
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

#include "estacion/InstanciaDB.h"

class clsDB;
class clsRecordset;
class clsZelVuzazir;

// The computer the program runs on and what this installation is set up to
// do: the station's permanent identifier (registry "LOCAL"/"IDWS"), its row
// in EstacionesDeTrabajo with the document flags and the touch flag, the
// installation-wide switches and service settings kept as database
// variables, and the captions of the area sales window.
//
// One per process, created once the connection is open. The settings are
// read once; setting one changes only this object until GuardarCaps, which
// writes only the settings this station changed, so what another station
// saved meanwhile survives.
class clsEstacionDeTrabajo {
 public:
  // Computer names are cut to what the table holds.
  static constexpr int kLargoNombreEquipo = 49;
  static constexpr int kAnchoMinimoTextoPlano = 32;

  explicit clsEstacionDeTrabajo(clsDB& db, clsZelVuzazir& zel,
                                const QString& nombreEquipo = InstanciaDB::NombreEquipoLocal());
  ~clsEstacionDeTrabajo();
  clsEstacionDeTrabajo(const clsEstacionDeTrabajo&) = delete;
  clsEstacionDeTrabajo& operator=(const clsEstacionDeTrabajo&) = delete;

  // --- Installation-wide settings (database variables).
  qint32 AnchoDocumentosTextoPlano() const { return entero(aAnchoDocumentosTextoPlano); }
  // Below 32 stores 32.
  void AnchoDocumentosTextoPlano(qint32 v);
  bool ServicioAgendaManual() const { return logico(aServicioAgendaManual); }
  void ServicioAgendaManual(bool v) { poner(aServicioAgendaManual, v); }
  QString ServicioMascaraDescripcion() const { return valores_[aServicioMascaraDescripcion].toString(); }
  void ServicioMascaraDescripcion(const QString& v) { poner(aServicioMascaraDescripcion, v); }
  qint32 ResTamanoMesa() const { return entero(aResTamanoMesa); }
  void ResTamanoMesa(qint32 v) { poner(aResTamanoMesa, v); }
  bool SrvActivarGarantia() const { return logico(aSrvActivarGarantia); }
  void SrvActivarGarantia(bool v) { poner(aSrvActivarGarantia, v); }
  bool SrvObligarPacienteAlImprimirNota() const { return logico(aSrvObligarPacienteAlImprimirNota); }
  void SrvObligarPacienteAlImprimirNota(bool v) { poner(aSrvObligarPacienteAlImprimirNota, v); }
  bool SrvActivarCorrelativos() const { return logico(aSrvActivarCorrelativos); }
  void SrvActivarCorrelativos(bool v) { poner(aSrvActivarCorrelativos, v); }
  bool SrvPermitirGuardarOrdenSinRenglones() const { return logico(aSrvPermitirGuardarOrdenSinRenglones); }
  void SrvPermitirGuardarOrdenSinRenglones(bool v) { poner(aSrvPermitirGuardarOrdenSinRenglones, v); }
  bool ResProformaEnImpresoraFiscal() const { return logico(aResProformaEnImpresoraFiscal); }
  void ResProformaEnImpresoraFiscal(bool v) { poner(aResProformaEnImpresoraFiscal, v); }
  bool SrvActivarInsumos() const { return logico(aSrvActivarInsumos); }
  void SrvActivarInsumos(bool v) { poner(aSrvActivarInsumos, v); }
  bool SrvActivarFinanciamiento() const { return logico(aSrvActivarFinanciamiento); }
  void SrvActivarFinanciamiento(bool v) { poner(aSrvActivarFinanciamiento, v); }
  bool SrvAplicaActor() const { return logico(aSrvAplicaActor); }
  void SrvAplicaActor(bool v) { poner(aSrvAplicaActor, v); }
  bool SrvSeccionElementosOcupar() const { return logico(aSrvSeccionElementosOcupar); }
  void SrvSeccionElementosOcupar(bool v) { poner(aSrvSeccionElementosOcupar, v); }
  bool SrvSeccionElementosVenta() const { return logico(aSrvSeccionElementosVenta); }
  void SrvSeccionElementosVenta(bool v) { poner(aSrvSeccionElementosVenta, v); }
  qint32 SrvTipoActorServicio() const { return entero(aSrvTipoActorServicio); }
  void SrvTipoActorServicio(qint32 v) { poner(aSrvTipoActorServicio, v); }
  // The three record-card choices are 0 or 1; anything else becomes 0.
  qint32 FichaServicioServ() const { return entero(aFichaServicioServ); }
  void FichaServicioServ(qint32 v) { poner(aFichaServicioServ, ceroOUno(v)); }
  qint32 FichaClienteServ() const { return entero(aFichaClienteServ); }
  void FichaClienteServ(qint32 v) { poner(aFichaClienteServ, ceroOUno(v)); }
  qint32 FichaFacturaServ() const { return entero(aFichaFacturaServ); }
  void FichaFacturaServ(qint32 v) { poner(aFichaFacturaServ, ceroOUno(v)); }
  bool SrvEmitirReciboDespuesDeValidar() const { return logico(aSrvEmitirReciboDespuesDeValidar); }
  void SrvEmitirReciboDespuesDeValidar(bool v) { poner(aSrvEmitirReciboDespuesDeValidar, v); }
  bool SrvAbonarDespuesDeValidar() const { return logico(aSrvAbonarDespuesDeValidar); }
  void SrvAbonarDespuesDeValidar(bool v) { poner(aSrvAbonarDespuesDeValidar, v); }
  bool SrvMenuBoard() const { return logico(aSrvMenuBoard); }
  void SrvMenuBoard(bool v) { poner(aSrvMenuBoard, v); }
  bool PosDocGar() const { return logico(aPosDocGar); }
  void PosDocGar(bool v) { poner(aPosDocGar, v); }
  bool CapZL() const { return logico(aCapZL); }
  void CapZL(bool v) { poner(aCapZL, v); }
  bool CapLic() const { return logico(aCapLic); }
  void CapLic(bool v) { poner(aCapLic, v); }
  // A licence implies the liquidation feature.
  bool CapLiq() const { return logico(aCapLiq) || logico(aCapLic); }
  void CapLiq(bool v) { poner(aCapLiq, v); }
  bool CapHistoria() const { return logico(aCapHistoria); }
  void CapHistoria(bool v) { poner(aCapHistoria, v); }
  bool CapObligarBarcodeVenta() const { return logico(aCapObligarBarcodeVenta); }
  void CapObligarBarcodeVenta(bool v) { poner(aCapObligarBarcodeVenta, v); }
  bool SrvMarcarNuevoAbierto() const { return logico(aSrvMarcarNuevoAbierto); }
  void SrvMarcarNuevoAbierto(bool v) { poner(aSrvMarcarNuevoAbierto, v); }
  bool CapSRO() const { return logico(aCapSRO); }
  void CapSRO(bool v) { poner(aCapSRO, v); }
  bool CapSRV() const { return logico(aCapSRV); }
  void CapSRV(bool v) { poner(aCapSRV, v); }
  bool CapTallas() const { return logico(aCapTallas); }
  void CapTallas(bool v) { poner(aCapTallas, v); }
  bool CapBalanza() const { return logico(aCapBalanza); }
  void CapBalanza(bool v) { poner(aCapBalanza, v); }
  bool CapUnidades() const { return logico(aCapUnidades); }
  void CapUnidades(bool v) { poner(aCapUnidades, v); }
  bool CapImpo() const { return logico(aCapImpo); }
  void CapImpo(bool v) { poner(aCapImpo, v); }
  bool CapItems2Descripciones() const { return logico(aCapItems2Descripciones); }
  void CapItems2Descripciones(bool v) { poner(aCapItems2Descripciones, v); }

  // Writes, in one transaction, every setting above that differs from what
  // this station read or last saved. False (and nothing written) when a
  // write fails; the changes stay in the object and can be saved again.
  bool GuardarCaps();

  // --- This station.
  bool HA() const { return ha_; }
  bool HV() const { return hv_; }
  bool HS() const { return hs_; }
  bool HE() const { return he_; }
  bool HT() const { return ht_; }
  bool SoportaTouch() const { return soportaTouch_; }
  // Stored in the station's row; the object takes the value only when the
  // update succeeds.
  void SoportaTouch(bool v);
  bool EsNuevo() const { return esNuevo_; }
  const QString& idWS() const { return idWS_; }
  const QString& NombreEquipo() const { return nombreEquipo_; }

  // Reads the document flags again; with Restablecer every flag becomes
  // true without reading and the touch flag is cleared.
  void RefrescarValoresH(bool Restablecer);
  bool EsServidorSQLLocal(bool Avisar);

  // --- Settings written at once.
  const QString& ActorServicio() const { return actorServicio_; }
  QString ActorServicioSinDosPuntos() const;
  // Empty stores "Paciente:"; otherwise the trimmed word followed by ":".
  void ActorServicioSinDosPuntos(const QString& v);
  const QString& PlantillaDocumentoGarantia() const { return plantillaDocumentoGarantia_; }
  void PlantillaDocumentoGarantia(const QString& v);

  // --- The area sales window: 1 a dental clinic, anything else (stored as 0)
  // a restaurant.
  qint32 ModoVentanaVentasArea() const { return entero(aModoVentanaVentasArea); }
  void ModoVentanaVentasArea(qint32 v);
  QString VentanaVentasAreaNombre() const;
  QString VentanaVentasAreaIconoNombre() const;
  QString VentanaVentasAreaGrupoNombreSingular() const;
  qint32 VentanaVentasAreaIcono() const;
  QString VentanaVentasAreaExplicacion() const;
  QString VentanaVentasAreaMesaNombreSingular() const;
  QString VentanaVentasAreaMesaNombrePlural() const;
  QString VentanaVentasAreaVendedorNombreSingular() const;
  QString VentanaVentasAreaVendedorNombrePlural() const;
  QString VentanaVentasAreaUnidadExplicacion() const;
  QString VentanaVentasAreaAmbienteExplicacion() const;

  // The setting kept in each database variable, in the order they load.
  enum Ajuste : int {
    aCapTallas, aCapBalanza, aCapUnidades, aCapImpo, aCapSRO, aCapSRV, aCapZL, aCapLic, aCapLiq, aCapHistoria,
    aCapObligarBarcodeVenta, aCapItems2Descripciones, aSrvMenuBoard, aSrvEmitirReciboDespuesDeValidar,
    aSrvAbonarDespuesDeValidar, aSrvSeccionElementosOcupar, aSrvSeccionElementosVenta, aSrvAplicaActor,
    aSrvActivarInsumos, aSrvActivarFinanciamiento, aResProformaEnImpresoraFiscal,
    aSrvPermitirGuardarOrdenSinRenglones, aSrvMarcarNuevoAbierto, aPosDocGar, aSrvActivarCorrelativos,
    aSrvActivarGarantia, aSrvObligarPacienteAlImprimirNota, aServicioAgendaManual, aFichaClienteServ,
    aFichaServicioServ, aFichaFacturaServ, aResTamanoMesa, aAnchoDocumentosTextoPlano, aModoVentanaVentasArea,
    aSrvTipoActorServicio, aServicioMascaraDescripcion,
    kNumeroAjustes
  };
  // The variable's code ("CPSTALLAS"...).
  static QString CodigoAjuste(Ajuste a);

 private:
  using Valores = std::array<QVariant, kNumeroAjustes>;

  static qint32 ceroOUno(qint32 v) { return v == 0 || v == 1 ? v : 0; }
  bool logico(Ajuste a) const { return valores_[a].toBool(); }
  qint32 entero(Ajuste a) const { return valores_[a].toInt(); }
  void poner(Ajuste a, const QVariant& v) { valores_[a] = v; }

  void leerIdentificador();
  void registrarEstacion();
  void leerSoportaTouch();
  void cargarAjustes();
  // The stored value of a variable as the setting's type; false when it is
  // not there or cannot be read.
  bool leerVariable(Ajuste a, QVariant& valor);
  void leerTextosInmediatos();

  clsDB& db_;
  clsZelVuzazir& zel_;
  QString idWS_;
  QString nombreEquipo_;
  bool esNuevo_ = false;
  bool hv_ = true, he_ = true, hs_ = true, ht_ = true, ha_ = true;
  bool soportaTouch_ = false;
  QString actorServicio_;
  QString plantillaDocumentoGarantia_;

  Valores valores_;
  // What the database held (or the default) as this station last knew it.
  Valores conocidos_;
  std::unique_ptr<clsRecordset> rsValores_;
  bool rsValoresIntentado_ = false;
};
