#pragma once
#include <functional>
#include <memory>

#include "ServiciosEtiquetas.h"

class IConectorModulos;
class clsEtiquetas;
class clsZelReportes;

// The label printing the program's windows reach through ServiciosEtiquetas:
// the library's shared label engine, held through a report service object
// made over a new connector when a job starts and released when it ends
// (after printing, or when the print dialog was cancelled). Each job starts
// with an empty queue, whoever else holds the engine meanwhile.
class ServiciosEtiquetasZel : public ServiciosEtiquetas {
 public:
  using FabricaConector = std::function<std::shared_ptr<IConectorModulos>()>;
  explicit ServiciosEtiquetasZel(FabricaConector fabrica);
  ~ServiciosEtiquetasZel() override;

  void EstablecerNaturaleza(Naturaleza n) override;
  void FormConfigurar(QWidget* dueno) override;
  void ControlBarcode(QObject* control) override;
  bool VentanaImprimirEtiquetas(QWidget* dueno, Opciones& opciones, qint32 predeterminado, bool soloNativo) override;
  bool CompletarCamposEtiqueta(typeEtiquetasAImprimir& solicitud, const QString& prefijo) override;
  void Cola_AgregarEtiqueta(const typeEtiquetasAImprimir& solicitud) override;
  bool IniciarImpresion() override;
  void ImprimirSimpleItem(QWidget* dueno, const QString& item, const QString& unidad, const QString& capa,
                          qint32 celda) override;
  QImage VistaPrevia(const QSize& tamano, const QString& titulo, const QString& codigo, const QString& codigoOriginal,
                     const QString& talla) override;

  // The engine of the job under way; null between jobs.
  clsEtiquetas* MotorEnCurso() const { return motor_; }

 private:
  // The job's engine, the job begun when none was (its nature item labels);
  // null when the program cannot be reached.
  clsEtiquetas* Motor();
  void Terminar();

  FabricaConector fabrica_;
  std::unique_ptr<clsZelReportes> reportes_;
  clsEtiquetas* motor_ = nullptr;
};
