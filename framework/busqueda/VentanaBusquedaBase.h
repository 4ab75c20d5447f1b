#pragma once
#include <memory>

#include "busqueda/ConsultaBusqueda.h"
#include "busqueda/IVentanaBusqueda.h"
#include "reportes/ModeloReport.h"

// The plain values of a search-capable window, its grid and its query
// object, as the generic search window and the record cards' browse list
// both keep them. The window adds what acts on its controls.
//
// When a query completes the rows go to the grid through
// basVentanaBusqueda::LlenarReportBusqueda, with the automatic choice of a
// single row when SeleccionAutomatica says so.
class VentanaBusquedaBase : public IVentanaBusqueda {
 public:
  static constexpr qint32 kLimiteInicial = 50000;

  explicit VentanaBusquedaBase(bool seleccionAutomatica);
  ~VentanaBusquedaBase() override;

  qint32 CantidadCamposClaves() const override { return cantidadCamposClaves_; }
  void CantidadCamposClaves(qint32 v) override { cantidadCamposClaves_ = v; }
  QString SQLSalida() const override { return sqlSalida_; }
  void SQLSalida(const QString& v) override { sqlSalida_ = v; }
  QString SQLSalidaL() const override { return sqlSalidaL_; }
  void SQLSalidaL(const QString& v) override { sqlSalidaL_ = v; }
  ConsultaBusqueda* Recordset() override { return rs_.get(); }
  ModeloReport& ReportBusqueda() override { return grid_; }
  qint32 LimiteRegistro() const override { return limiteRegistro_; }
  void LimiteRegistro(qint32 v) override { limiteRegistro_ = v; }
  bool SalvarForm() const override { return salvarForm_; }
  void SalvarForm(bool v) override { salvarForm_ = v; }
  QString Resultado() const override { return resultado_; }
  bool NoAvisarSiNoSeEncontro() const override { return noAvisar_; }
  void NoAvisarSiNoSeEncontro(bool v) override { noAvisar_ = v; }
  bool MostrarOK() const override { return mostrarOK_; }
  void MostrarOK(bool v) override { mostrarOK_ = v; }
  qint32 TotalRegistros() const override { return totalRegistros_; }
  void TotalRegistros(qint32 v) override { totalRegistros_ = v; }
  bool MostrarSiempre() const override { return mostrarSiempre_; }
  void MostrarSiempre(bool v) override { mostrarSiempre_ = v; }
  void CrearRecordset() override;
  void DestruirRecordset() override;
  void AcomodarColumnas() override;
  qint32 ColumnasOcultar() const override { return columnasOcultar_; }
  void ColumnasOcultar(qint32 v) override { columnasOcultar_ = v; }
  qint32 Ficha() const override { return ficha_; }
  void Ficha(qint32 v) override { ficha_ = v; }
  qint32 CacheReportFila() const override { return cacheReportFila_; }
  void CacheReportFila(qint32 v) override { cacheReportFila_ = v; }
  clsDB* BaseDatos() const override { return db_; }
  void BaseDatos(clsDB* db) override { db_ = db; }
  void ConsultaFallida() override {}
  bool FalloAlAbrir() const override { return falloAlAbrir_; }

  bool SeleccionAutomatica() const { return seleccionAutomatica_; }

 protected:
  void EstablecerResultado(const QString& v) { resultado_ = v; }
  // Runs when the window's query completes, successfully or not.
  virtual void AlCompletarConsulta();

 private:
  const bool seleccionAutomatica_;
  ModeloReport grid_;
  std::unique_ptr<ConsultaBusqueda> rs_;
  clsDB* db_ = nullptr;
  qint32 cantidadCamposClaves_ = 0;
  QString sqlSalida_;
  QString sqlSalidaL_;
  qint32 limiteRegistro_ = kLimiteInicial;
  bool salvarForm_ = false;
  QString resultado_;
  bool noAvisar_ = false;
  bool mostrarOK_ = true;
  qint32 totalRegistros_ = 0;
  bool mostrarSiempre_ = false;
  qint32 columnasOcultar_ = -1;
  qint32 ficha_ = 0;
  qint32 cacheReportFila_ = -1;
  int consultasListadas_ = 0;
  bool falloAlAbrir_ = false;
};
