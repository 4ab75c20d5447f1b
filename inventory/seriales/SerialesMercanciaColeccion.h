#pragma once
#include <memory>

#include "mercancia/SerialesMercancia.h"

class clsRenglonSeriales;

// The serial lines of a goods or transfer line collection over the line
// serial collection (clsRenglonSeriales) of their kind: the collection
// checks and keeps the serials (entry window, states, the stored rows a
// transfer's entry takes over), and the lines the goods documents read
// (RenglonSerial, SerialesPorRenglon) follow it after every change.
class SerialesMercanciaColeccion : public SerialesMercancia {
 public:
  SerialesMercanciaColeccion();
  ~SerialesMercanciaColeccion() override;

  // What the serials module installs for the goods documents.
  class Fabrica : public SerialesMercancia::Fabrica {
   public:
    std::shared_ptr<SerialesMercancia> Crear() const override;
  };

  std::shared_ptr<SerialesMercancia> Nuevo() const override;
  bool AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion, qint32 cantidad,
                      const QString& deposito, const QString& serial, bool esComponente) override;
  void QuitarRenglon(qint32 renglon) override;
  void CorrerRenglones(qint32 renglon) override;
  bool EditarCantidad(qint32 renglon, qint32 cantidad, const QString& deposito) override;
  void InsertarSerial(qint32 renglon, const QString& serial, const QString& deposito) override;
  bool LoopSerialesValidados(bool noCorregirSerialesErroneos) override;
  bool MostrarFormSeriales(bool avisarSiVacio, qint32 renglon, const QString& serial, bool soloVerificar) override;
  void SoloLectura(bool v) override;
  bool RecuperarSerialTransporte(qint32 renglon, qint32 idMovimientoInventario, clsDB& db,
                                 const QString& deposito) override;
  void LimpiarCodigoCiclo() override;
  void SetOrigenFormulario(qint32 origen) override;
  void Limpiar() override;

  clsRenglonSeriales& Coleccion() { return *coleccion_; }

 private:
  // The line's serials as the collection holds them, at most its count.
  void reflejar(qint32 renglon);
  void reflejarTodos();

  std::unique_ptr<clsRenglonSeriales> coleccion_;
};
