#pragma once
#include <memory>

#include "seriales/clsRenglonSeriales.h"
#include "servicios/IEntradaSerialesRenglon.h"
#include "servicios/IRenglonSeriales.h"

// The line serial collection as a sale's line collection holds it: the
// collection itself, seen through the sale's two seams. The sale knows its
// lines by number and expects the later lines' entries to move down when
// one is removed, which the collection leaves to its owner: this is where
// that is done. Whoever stores the sale reaches the collection with
// dynamic_cast<clsRenglonSeriales*>(&seriales).
class ColeccionSerialesVenta : public clsRenglonSeriales, public IRenglonSeriales, public IEntradaSerialesRenglon {
 public:
  ColeccionSerialesVenta();
  explicit ColeccionSerialesVenta(std::unique_ptr<IVentanaSeriales> ventana);
  ~ColeccionSerialesVenta() override;

  // IRenglonSeriales
  bool Disponible() const override { return true; }
  void SetSoloLectura(bool v) override { clsRenglonSeriales::SoloLectura(v); }
  bool SoloLectura() const override { return clsRenglonSeriales::SoloLectura(); }
  void SetModoEdicion(bool v) override { clsRenglonSeriales::ModoEdicion(v); }
  bool ModoEdicion() const override { return clsRenglonSeriales::ModoEdicion(); }
  void SetOrigenFormulario(qint32 origen) override { clsRenglonSeriales::OrigenFormulario(origen); }
  qint32 OrigenFormulario() const override { return clsRenglonSeriales::OrigenFormulario(); }
  bool MostrarFormSeriales(bool AvisarSiVacio) override { return clsRenglonSeriales::MostrarFormSeriales(AvisarSiVacio); }
  bool LoopSerialesValidados(bool NoCorregirSeriales) override {
    return clsRenglonSeriales::LoopSerialesValidados(NoCorregirSeriales);
  }
  QString DescripcionSeriales(qint32 renglon, qint32 soloIndice) const override {
    return clsRenglonSeriales::DescripcionSeriales(renglon, soloIndice);
  }
  QString Serial(qint32 renglon, qint32 indice) const override { return clsRenglonSeriales::Serial(renglon, indice); }
  qint32 NumeroRenglones() const override { return clsRenglonSeriales::NumeroRenglones(); }
  bool EditarRenglon(qint32 renglon, qint32 cantidad, const QString& deposito, bool quitarNumeroMI) override;
  // Removes the line's entries and gives every later line the number one
  // less.
  void QuitarRenglon(qint32 renglon) override;
  void BlanquearSeriales() override { clsRenglonSeriales::BlanquearSeriales(); }
  QString CategoriaSerial(const QString& serial) const override;

  // IEntradaSerialesRenglon
  bool AgregarRenglon(const QString& idItem, qint32 renglon, const QString& descripcion, qint32 cantidad,
                      const QString& deposito, const QString& serial, bool esComponente) override {
    return clsRenglonSeriales::AgregarRenglon(idItem, renglon, descripcion, cantidad, deposito, serial, esComponente);
  }
  bool EditarRenglonSerial(qint32 renglon, qint32 cantidad, const QString& deposito, const QString& serial,
                           bool quitarNumeroMI, const QString& idItemComponente) override;
};
