#pragma once
#include <memory>

#include "renglones/clsRenglonServicio.h"
#include "servicios/IEditorRenglonServicio.h"

class clsDB;

// The service lines of one sale: a sale line of a service item opens the
// line editor and keeps the index of the service line it made. When the
// sale is posted they become its service orders, one per patient, saved
// and issued inside the sale's transaction on the sale's connection.
class ServiciosVentaRenglones : public IEditorRenglonServicio {
 public:
  explicit ServiciosVentaRenglones(clsDB& db, std::shared_ptr<EntornoRenglonServicio> entorno = nullptr);

  clsRenglonServicio& Coleccion() { return coleccion_; }
  const clsRenglonServicio& Coleccion() const { return coleccion_; }

  bool Disponible() const override;
  qint32 Agregar(const LineaVenta& linea, const QString& servidorPredeterminado) override;
  void Editar(qint32 indice, const LineaVenta& linea) override;
  void Quitar(qint32 indice) override;
  bool EsCambioUnidad(qint32 indice) const override;
  QString DescripcionRenglonVenta(qint32 indice) const override;
  QString TextoGuardadoRenglonVenta(qint32 indice) const override;
  void Limpiar() override { coleccion_.Limpiar(); }
  void PacienteVenta(const QString& idPaciente) override;
  QString PacienteVenta() const override { return pacienteVenta_; }
  QString PacienteServido() const override;
  void ServidorVenta(const QString& idPersonal) override { servidorVenta_ = idPersonal.trimmed(); }

  qint32 Renglones() const override { return coleccion_.Renglones(); }
  void EstablecerCliente(const QString& idCliente) override;
  bool PrepararValidacionDesdeVenta(QString& razon) override;
  bool ValidarServicios(clsDB& db, QString& razon) override;
  InfoCuotaServicio OrdenGuardada(qint32 indice) const override;
  bool MarcarVentaServiciosSalida(clsDB& db, qint32 idVenta, QString& razon) override;
  QString DatosGuardados(qint32 indice) const override;
  qint32 RecuperarGuardado(const QString& datos) override;
  void ServiciosConfirmados() override { coleccion_.ServiciosConfirmados(); }
  void ServiciosDescartados() override { coleccion_.ServiciosDescartados(); }

 private:
  clsDB& db_;
  clsRenglonServicio coleccion_;
  QString pacienteVenta_;
  QString servidorVenta_;
};
