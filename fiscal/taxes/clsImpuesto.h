#pragma once
#include <QString>
#include <QtGlobal>

#include <map>
#include <optional>
#include <vector>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

// One row of the rate table (Impuestos).
struct FilaImpuesto {
  QString idImpuesto;
  QString siglas;
  TasaImpuesto alicuota;
  bool visible = true;
  QString clase;
  qint32 indiceClase = 0;  // 0, 1, 2; -1 outside the classes
  bool activo = true;
  TasaImpuesto desglosarAdicional;
  QString denominacionDesgloseAdicional;
};

// One document line's share of one tax. The line amounts are kept as they
// were computed (or as they were stored), so a reloaded line keeps the tax
// that was printed instead of a figure rebuilt from a divided unit price.
struct DetalleImpuesto {
  qint32 renglon = 0;
  Monto cantidad;
  Monto precioBase;    // taxable unit price, 0 for an exempt line
  Monto precioExento;  // exempt unit price, 0 for a taxed line
  Monto baseLinea;
  Monto exentoLinea;
  Monto impuestoLinea;
  bool exento = false;
};

// One tax of the table with the document's accumulators.
struct ImpuestoDocumento {
  FilaImpuesto fila;
  bool predeterminado = false;
  qint32 casosExentos = 0;
  Monto totalBaseImponible;
  Monto totalExento;
  Monto totalImpuesto;
  Monto redBI, redExento, redImpuesto;
  // The customer's or supplier's withholding of this tax: the tax rounded to
  // the currency's decimals, the fraction withheld and the amount withheld.
  Monto totalBaseRetencion;
  TasaImpuesto alicuotaRetencion;
  Monto montoRetencion;
  std::vector<DetalleImpuesto> detalles;
  // Only a tax whose lines changed is computed again; totals loaded from a
  // stored document stay as stored.
  bool pendiente = false;
  // Occurrences without line details (a stored document's totals).
  bool sinDetalles = false;

  qint32 ocurrencias() const { return sinDetalles ? 1 : static_cast<qint32>(detalles.size()); }
};

// The one tax that covers a whole document.
struct ImpuestoUnico {
  QString idImpuesto;
  TasaImpuesto alicuota;
  bool exento = false;
  QString siglas;
};

// What a line gets back from the engine.
struct ResultadoRenglonImpuesto {
  Monto impuesto;
  TasaImpuesto alicuota;
};

// The tax engine of one document: the installation's rate table, the tax of
// each line under the current tax of its rate class, and the document's
// totals per tax. Failures are results (no value, false) with the reason in
// UltimoError(), never exceptions.
class clsImpuesto {
 public:
  static constexpr int kClases = 3;

  // Loads the rate table from its rows, in the order the query gives them.
  // The last active row of each class becomes the class's current tax. False
  // for an active row whose class is outside -1..2 (the rows before it stay).
  bool Inicializar(const std::vector<FilaImpuesto>& filas);

  static QString NombreClase(qint32 clase);
  static QString DenominacionDesgloseAdicional(qint32 clase, TasaImpuesto* alicuota = nullptr);

  qint32 NumeroImpuestos() const { return static_cast<qint32>(tabla_.size()); }
  const ImpuestoDocumento* Posicion(qint32 posicion) const;  // 1-based
  qint32 UbicarIndiceImpuestoPorID(const QString& id) const;

  // A tax by id, or with an empty id the current tax of the class (-1 meaning
  // class 0), whose id is then written back. Null when there is none.
  const FilaImpuesto* ValoresImpuesto(QString& idImpuesto, qint32 clase = -1) const;

  QString ImpuestoPredeterminado() const { return idPorClase_[0]; }
  void EstablecerImpuestoPredeterminado(const QString& id);
  QString SiglasPredeterminadas() const;
  TasaImpuesto AlicuotaPredeterminada(qint32 clase = 0) const;

  // Starts a new document: lines, totals, rounding adjustments, the
  // document-level mode and amounts, the withholding scheme and its party
  // are cleared; class 0 returns to its active tax.
  void ResetearRenglones();

  // Empties every tax of the document (occurrences, totals, withholding,
  // lines) and keeps everything else: the document's amount and mode, its
  // withholding scheme and the current tax chosen for it, which last the
  // whole document.
  void VaciarImpuestos();

  // A line's share of the current tax of its class. soloCantidad: only the
  // quantity changed, the first price stays (no result then).
  std::optional<ResultadoRenglonImpuesto> AgregarEditarDatos_Item(bool soloCantidad, const Monto& precioSinImpuesto,
                                                                  const Monto& cantidad, qint32 renglon,
                                                                  bool esExento, qint32 claseI);
  // Stored line amounts of one tax, taken as they are.
  bool CargarDetalleGuardado(qint32 renglon, const QString& idImpuesto, const Monto& cantidad,
                             const Monto& baseImponible, const Monto& exento, const Monto& impuesto);
  void EliminarDetalle_Renglon(qint32 renglon);
  void CambiarDetalleRenglon(qint32 viejo, qint32 nuevo);

  Monto TotalImpuestoPorRenglon(qint32 renglon) const;
  TasaImpuesto AlicuotaCompuesta(qint32 renglon) const;
  std::vector<const DetalleImpuesto*> DetallesRenglon(qint32 renglon, std::vector<qint32>* posiciones = nullptr) const;

  void EstablecerOtroDescuento(const Monto& descuento);
  void EstablecerModoGlobal(bool v) { modoGlobal_ = v; }
  // Totals of one stored tax row (no lines): kept as stored.
  bool EstablecerTotalesGuardados(const QString& idImpuesto, const TasaImpuesto& alicuota, const Monto& base,
                                  const Monto& exento, const Monto& impuesto, const Monto& redBI,
                                  const Monto& redExento, const Monto& redImpuesto);

  // The stored withholding of one tax (by id; false when it is not in the table).
  bool EstablecerRetencionGuardada(const QString& idImpuesto, const Monto& base, const TasaImpuesto& alicuota,
                                   const Monto& monto);

  // Recomputes the taxes whose lines changed. False on overflow.
  bool Totalizar();

  Monto TotalImpuestoGlobal(bool incluirRedondeo = false) const;
  Monto TotalExentoGlobal(bool incluirRedondeo = false) const;
  Monto TotalBaseImponibleGlobal(bool incluirRedondeo = false) const;
  Monto TotalImpuestoClase(qint32 clase, bool incluirRedondeo = false) const;
  Monto TotalBaseImponibleClase(qint32 clase, bool incluirRedondeo = false) const;
  Monto MontoTotalConImpuestosAplicados(bool incluirRedondeo = true) const;
  qint32 AlicuotasAplicadas() const;
  bool TieneDatos() const { return AlicuotasAplicadas() > 0; }

  // Negates the document's amounts (returns).
  bool InvertirSigno();

  // ---- document-level amounts (a document taxed as a whole, without lines)
  // Sets (or, with limpiar or both amounts 0, clears) the totals of the tax
  // at 1-based position; its lines are not touched. False for a position
  // outside the table or on overflow.
  bool EstablecerImpuestoGlobal(qint32 posicion, bool limpiar, const Monto& base, const Monto& exento);
  // The whole amount as the base of the current tax of class 0.
  bool EstablecerMontoGlobal(const Monto& valor, bool resetear = true);
  bool EstablecerMontoBIExento(const Monto& base, const Monto& exento, bool resetear = true);
  Monto MontoBaseGlobal() const { return montoBaseGlobal_; }
  // Bases of the three classes (the exempt amount goes with class 0); the
  // withholding scheme is applied again afterwards.
  bool EstablecerBaseImponibleClases(const Monto& exento, const Monto& general, const Monto& reducida,
                                     const Monto& adicional);
  // The tax that covers every line, when one does (exempt lines left aside
  // with ignorarCasosExentos).
  std::optional<ImpuestoUnico> UnicoImpuestoUnicaAlicuota(bool ignorarCasosExentos = false);

  // ---- withholding of the tax by the customer or supplier
  // "DEF" when no scheme applies; setting "DEF" applies none. Setting it
  // forgets the party it was read for and recomputes nothing.
  QString EsquemaRetencionActual() const;
  void EstablecerEsquemaRetencionActual(const QString& esquema);
  // Applies a scheme (the fraction withheld of each tax id; a tax not
  // listed withholds nothing) to the current totals and keeps it.
  void AplicarEsquemaRetencion(const QString& esquema, const std::map<QString, TasaImpuesto>& porcentajes);
  // Applies the kept scheme again to the current totals.
  void RefrescarEsquemaRetencionCache();
  // The party (card, code) whose scheme is applied; card -1 for none.
  void RecordarParteRetencion(qint32 ficha, const QString& codigo);
  bool ParteRetencionEnCache(qint32 ficha, const QString& codigo) const;
  Monto TotalRetenciones() const;
  Monto TotalRetencionClase(qint32 clase) const;
  // Decimals of the currency the withholding base is rounded to.
  void EstablecerDecimalesMoneda(int decimales) { decimalesMoneda_ = decimales; }
  // Grand total less the VAT withheld (when asked) and an income-tax withholding.
  Monto MontoTotalConImpuestosAplicados(bool incluirRedondeo, bool incluirRetencion,
                                        const Monto& retencionISLR = Monto()) const;

  // ---- free zone (the IVAZL setting): only kept and reported here
  bool ZonaLibre() const { return zonaLibre_; }
  void EstablecerZonaLibre(bool v) { zonaLibre_ = v; }

  const QString& UltimoError() const { return error_; }

 private:
  bool fallar(const QString& mensaje);
  // Empties the lines and totals of the document (class 0 back to its active
  // tax); the document-level mode, scheme and adjustments stay.
  void limpiarAcumulados();
  qint32 ubicarDetalle(const ImpuestoDocumento& i, qint32 renglon) const;
  // The tax from its lines, less its share of the document discount (on
  // the taxable base and on the exempt amount).
  bool totalizar(ImpuestoDocumento& i, const Monto& descuentoBase, const Monto& descuentoExento);
  void marcarTodos();
  void retener(ImpuestoDocumento& i, bool conRedondeo) const;
  void aplicarRetenciones(bool conRedondeo);

  std::vector<ImpuestoDocumento> tabla_;
  QString idActivoPorClase_[kClases];
  QString idPorClase_[kClases];
  qint32 indicePorClase_[kClases] = {0, 0, 0};
  bool modoGlobal_ = false;
  Monto otroDescuento_;
  Monto montoBaseGlobal_;
  bool zonaLibre_ = false;
  QString esquemaRetencion_;
  std::map<QString, TasaImpuesto> porcentajesRetencion_;
  QString codigoRetencionCache_;
  qint32 fichaRetencionCache_ = -1;
  int decimalesMoneda_ = 2;
  QString error_;
};
